/*
 * Draws texts and table fields at sheet positions on a canvas. The field variants only fetch the
 * text from the table and hand it to the text variants, which decide what is left blank.
 */
#include "print/pagefields.h"

#include "db/table.h"

namespace dvl::print {

void drawNonEmpty(Canvas &canvas, int x, int y, const QString &text, Align align) {
    if (!text.isEmpty()) canvas.drawText(x, y, text, align);
}

void drawField(Canvas &canvas, const db::Table &doc, int x, int y, const QString &field, Align align) {
    drawNonEmpty(canvas, x, y, doc.text(field), align);
}

void drawFields(Canvas &canvas, const db::Table &doc, int x, int y, int step, const QStringList &fields) {
    for (const QString &field : fields) {
        drawField(canvas, doc, x, y, field);
        y += step;
    }
}

void drawComb(Canvas &canvas, int x, int y, int pitch, const QString &text) {
    // By characters, not UTF-16 units, so a character outside the basic plane
    // takes one box.
    const QList<uint> chars = text.toUcs4();
    for (int i = 0; i < chars.size(); ++i) {
        // The index still advances over a blank: with x = 100 and pitch 50, "A B" draws A at 100
        // and B at 200.
        if (QChar::isSpace(chars[i])) continue;
        const char32_t c = chars[i];
        canvas.drawText(x + i * pitch, y, QString::fromUcs4(&c, 1));
    }
}

void drawCombField(Canvas &canvas, const db::Table &doc, int x, int y, int pitch, const QString &field) {
    drawComb(canvas, x, y, pitch, doc.text(field));
}

} // namespace dvl::print
