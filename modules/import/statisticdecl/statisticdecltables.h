#pragma once

#include "db/tabledef.h"

#include <QStringList>

namespace dvl::statisticdecl {

/// The header table `H_0415`: warehouse keeper, accounting period, the count
/// of items, the signature line and the summaries of the continuation sheet.
/// Money is exact (currency fields).
const db::TableDef &headerTable();
/// The item table `P_0415`, keyed (`BelegNr`, `Pos`) and linked to the header.
/// Its amounts are exact; the quantity and the three rates stay floating point.
const db::TableDef &itemTable();

/// The four amounts carried from item to item, in column order (4, 6, 8, 10).
const QStringList &carriedAmounts();
/// The item field that holds the statistical value (a text).
inline QString statisticalValue() {
    return QStringLiteral("Z33_1");
}
/// The header field that holds the number of items.
inline QString itemCountField() {
    return QStringLiteral("Z4_1");
}
/// Items on one sheet.
constexpr int ItemsPerSheet = 4;
/// The most items a document holds: the five characters of `Z4_1`.
constexpr int MaxItems = 99999;

} // namespace dvl::statisticdecl
