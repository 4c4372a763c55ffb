#pragma once

#include "print/canvas.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace dvl::db {
class Table;
}

namespace dvl::print {

/// A field of the document printed as its text at a sheet position.
struct PlacedField {
    QString field;
    int x;
    int y;
};

/// A form's fields as a table of sheet positions.
using PlacedFields = QVector<PlacedField>;

/// Fields one under another from (x, y), `step` apart.
PlacedFields placedColumn(const QStringList &fields, int x, int y, int step);
/// Fields side by side on one line, at the given x each.
PlacedFields placedLine(const QStringList &fields, const QVector<int> &xs, int y);
/// A grid of fields: column c of row r at (xs[c], y + r * step); `field(c, r)`
/// names it (both counted from 0).
template <class Name> PlacedFields placedGrid(const QVector<int> &xs, int rows, int y, int step, Name field) {
    PlacedFields out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < xs.size(); ++c)
            out.append({field(c, r), xs[c], y + r * step});
    return out;
}

/// Draws every field as its text in the canvas's current font; an empty
/// field draws nothing.
void drawPlaced(Canvas &canvas, const db::Table &doc, const PlacedFields &fields);

} // namespace dvl::print
