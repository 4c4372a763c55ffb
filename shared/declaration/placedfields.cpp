/*
 * Places and draws the text fields of a sheet. A block lists positions only; fieldsOf supplies the
 * texts from a table or an item, so drawBlock serves both.
 */
#include "declaration/placedfields.h"

#include "declaration/sheets.h"

namespace dvl::declaration {

// From y = 100 with step 40, fields 1 to 3 lie at 100, 140 and 180; with last below first the list
// is empty.
QVector<Placed> column(const QString &base, int first, int last, int x, int y, int step, int height) {
    QVector<Placed> list;
    for (int i = first; i <= last; ++i)
        list.append({base + QString::number(i), x, y + (i - first) * step, height});
    return list;
}

FieldText fieldsOf(const db::Table &doc) {
    return [&doc](const QString &field) { return doc.text(field); };
}

// The map is held by reference and must outlive the returned function, so do not pass a temporary
// that ends before the drawing.
FieldText fieldsOf(const QVariantMap &item) {
    return [&item](const QString &field) { return printedText(item.value(field)); };
}

void drawBlock(print::Canvas &canvas, const QVector<Placed> &block, const FieldText &text, int dy) {
    for (const Placed &p : block) {
        const QString t = text(p.field);
        if (t.isEmpty()) continue;
        // The font is set only when the height changes.
        if (canvas.font().height != p.height) canvas.setFont(print::FontSpec{.height = p.height});
        canvas.drawText(p.x, p.y + dy, t);
    }
    if (canvas.font().height != normalHeight) canvas.setFont(print::FontSpec{});
}

} // namespace dvl::declaration
