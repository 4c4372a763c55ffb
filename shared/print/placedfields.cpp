/*
 * Builds tables of field positions from lists of names and draws such a table through drawField,
 * in list order.
 */
#include "print/placedfields.h"

#include "print/pagefields.h"

namespace dvl::print {

PlacedFields placedColumn(const QStringList &fields, int x, int y, int step) {
    PlacedFields out;
    for (const QString &field : fields) {
        out.append({field, x, y});
        y += step;
    }
    return out;
}

PlacedFields placedLine(const QStringList &fields, const QVector<int> &xs, int y) {
    PlacedFields out;
    // Stops at the shorter list: three fields with two x values place two, and the third is left
    // out.
    for (qsizetype i = 0; i < fields.size() && i < xs.size(); ++i)
        out.append({fields[i], xs[i], y});
    return out;
}

void drawPlaced(Canvas &canvas, const db::Table &doc, const PlacedFields &fields) {
    for (const PlacedField &p : fields)
        drawField(canvas, doc, p.x, p.y, p.field);
}

} // namespace dvl::print
