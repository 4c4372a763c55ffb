#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

#include <QVariantMap>
#include <QVector>

namespace dvl::db {
class Table;
}

namespace dvl::rcn1 {

/// Goods rows on one sheet, where the first stands and how far each lies below the one before.
inline constexpr int PositionsPerSheet = 11;
inline constexpr int FirstRowY = 1140;
inline constexpr int RowPitch = 42;

/// One sheet of a consignment note on the pre-printed form: every header box,
/// the goods rows of that sheet (up to eleven, in position order), the
/// dangerous-goods line and the permit line with a cross for each permit
/// stored as exactly "J". Progress at 10, 30, 50, 80 and 100.
void seite1(print::Canvas &canvas, const db::Table &note, const QVector<QVariantMap> &rows,
            const print::Progress &progress = {});

} // namespace dvl::rcn1
