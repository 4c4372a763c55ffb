#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

#include <functional>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

namespace dvl::db {
class Table;
}

namespace dvl::print {

/// A field printed as its text at a sheet position, in a font height of its
/// own where it has one (0: the font the drawing starts with).
struct Placed {
    QString field;
    int x = 0;
    int y = 0;
    int height = 0;
    Align align = Align::Left;
};

/// A form's fields as a table of sheet positions.
using PlacedFields = QVector<Placed>;

/// Fields one under another from (x, y), `step` apart.
PlacedFields column(const QStringList &fields, int x, int y, int step = 40, int height = 0);
/// Fields base + first .. base + last one under another from (x, y), `step` apart.
PlacedFields column(const QString &base, int first, int last, int x, int y, int step = 40, int height = 0);
/// Fields side by side on one line, at the given x each.
PlacedFields line(const QStringList &fields, const QVector<int> &xs, int y);
/// A grid of fields: column c of row r at (xs[c], y + r * step); `field(c, r)`
/// names it (both counted from 0).
template <class Name> PlacedFields grid(const QVector<int> &xs, int rows, int y, int step, Name field) {
    PlacedFields out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < xs.size(); ++c)
            out.append({field(c, r), xs[c], y + r * step});
    return out;
}

/// The printed text of a field.
using FieldText = std::function<QString(const QString &field)>;
/// The texts of the document's current row.
FieldText fieldsOf(const db::Table &doc);
/// The texts of an item's values (see printedText).
FieldText fieldsOf(const QVariantMap &item);
/// The text of a value as a sheet prints it: numbers in decimal, a null value empty.
QString printedText(const QVariant &value);

/// Draws every field that has a text, `dy` lower. A field with a height of
/// its own draws in the starting font at that height; the canvas is back at
/// the starting font afterwards.
void drawPlaced(Canvas &canvas, const PlacedFields &fields, const FieldText &text, int dy = 0);
/// The same with the texts of the document's current row.
void drawPlaced(Canvas &canvas, const db::Table &doc, const PlacedFields &fields);

} // namespace dvl::print
