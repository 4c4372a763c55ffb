#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace dvl::db {
class Table;
}

namespace dvl::versandauftrag {

/// Positions on one sheet, and how far each row lies below the one before.
inline constexpr int PositionsPerSheet = 10;
inline constexpr int RowPitch = 40;
inline constexpr int FirstRowY = 1270;

/// One sheet of a shipping order on blank paper: the frame, the captions, the
/// order's header and footer, up to ten position rows (the sheet's, in order)
/// and on the last sheet the totals, on every other one "Folgeblatt".
void printSheet(print::Canvas &canvas, const db::Table &order, const QVector<QVariantMap> &rows,
                bool lastSheet, const print::Progress &progress = {});

} // namespace dvl::versandauftrag
