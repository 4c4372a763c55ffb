#pragma once

#include "module/positions.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace dvl::declaration {

/// Items on each continuation sheet of a declaration; the first sheet holds one.
inline constexpr int itemsPerContinuationSheet = 3;

/// Sheets of a declaration with that many items: item 1 on the first sheet,
/// three further items on each continuation sheet; no items give one sheet.
int sheetCount(int items);

/// The places (counted from 1 in position order) of the items a sheet carries.
struct SheetPlaces {
    int first = 0; ///< 0: none
    int count = 0;
};
/// Sheet 1: place 1; sheet p >= 2: places 3p - 4 to 3p - 2. A sheet number
/// whose places lie beyond every possible item (or below 1) carries none.
SheetPlaces placesOfSheet(int sheet);

/// The stored items of sheet p of the list's document, in one query.
QVector<QVariantMap> itemsOfSheet(const module::PositionList &items, int sheet);

} // namespace dvl::declaration
