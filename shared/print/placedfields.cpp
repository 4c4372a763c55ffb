/*
 * Builds tables of field positions and draws them on a canvas. The drawing looks up each text
 * through a function, so one table of positions serves a database row as well as a map of values.
 */
#include "print/placedfields.h"

#include "db/fieldnames.h"
#include "db/table.h"

namespace dvl::print {

PlacedFields column(const QStringList &fields, int x, int y, int step, int height) {
    PlacedFields out;
    for (const QString &field : fields) {
        out.append({field, x, y, height});
        y += step;
    }
    return out;
}

PlacedFields column(const QString &base, int first, int last, int x, int y, int step, int height) {
    return column(db::fieldRun(base, first, last), x, y, step, height);
}

PlacedFields line(const QStringList &fields, const QVector<int> &xs, int y) {
    PlacedFields out;
    // The shorter list decides: three fields with two x positions give two entries.
    for (qsizetype i = 0; i < fields.size() && i < xs.size(); ++i)
        out.append({fields[i], xs[i], y});
    return out;
}

FieldText fieldsOf(const db::Table &doc) {
    // The function refers to the table and reads it when called, so the table must outlive it.
    return [&doc](const QString &field) { return doc.text(field); };
}

FieldText fieldsOf(const QVariantMap &item) {
    return [&item](const QString &field) { return printedText(item.value(field)); };
}

QString printedText(const QVariant &value) {
    // A null variant of a number type would otherwise print as 0.
    if (value.isNull()) return {};
    return value.toString();
}

void drawPlaced(Canvas &canvas, const PlacedFields &fields, const FieldText &text, int dy) {
    const FontSpec start = canvas.font();
    for (const Placed &p : fields) {
        const QString t = text(p.field);
        if (t.isEmpty()) continue;
        const int height = p.height > 0 ? p.height : start.height;
        // Compares with the font now set, not the starting one: after a field of height 30, a
        // field of height 0 switches back.
        if (canvas.font().height != height) {
            FontSpec font = start;
            font.height = height;
            canvas.setFont(font);
        }
        canvas.drawText(p.x, p.y + dy, t, p.align);
    }
    if (canvas.font() != start) canvas.setFont(start);
}

void drawPlaced(Canvas &canvas, const db::Table &doc, const PlacedFields &fields) {
    drawPlaced(canvas, fields, fieldsOf(doc));
}

} // namespace dvl::print
