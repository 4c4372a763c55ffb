#pragma once

#include "db/tabledef.h"

#include <QStringList>

namespace dvl::supplementdecl {

/// The header table `B_Zoll1`: declarant, procedure, signature block and the
/// summaries of the continuation sheet. Money is exact (currency fields).
const db::TableDef &headerTable();
/// The item table `B_zoll2`, keyed (`BelegNr`, `Pos`) and linked to the header.
const db::TableDef &itemTable();

/// The three duty amounts carried from item to item, in column order.
const QStringList &dutyAmounts();
/// The item field that holds the statistical value (a text).
inline QString statisticalValue() {
    return QStringLiteral("S32_1");
}
/// Items on one sheet.
constexpr int ItemsPerSheet = 4;

} // namespace dvl::supplementdecl
