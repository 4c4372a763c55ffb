#include "print/pagefields.h"

#include "db/table.h"

namespace dvl::print {

void drawField(Canvas &canvas, const db::Table &doc, int x, int y, const QString &field, Align align) {
    const QString text = doc.text(field);
    if (!text.isEmpty()) canvas.drawText(x, y, text, align);
}

void drawFields(Canvas &canvas, const db::Table &doc, int x, int y, int step, const QStringList &fields) {
    for (const QString &field : fields) {
        drawField(canvas, doc, x, y, field);
        y += step;
    }
}

} // namespace dvl::print
