#pragma once

#include "db/tabledef.h"

#include <QString>
#include <QStringList>

namespace dvl::ata {

/// The master table `B_ATA`: one row per carnet, the boxes of all seven pages.
const db::TableDef &ataTable();
/// The goods table `B_ATA1`: one row per goods line, keyed (belegnr, nr).
const db::TableDef &ata1Table();

/// Printer-settings rows: the cover and the five vouchers, and every reverse side.
inline QString frontRow() {
    return QStringLiteral("ATA-CARNET");
}
inline QString reverseRow() {
    return QStringLiteral("ATA RÜCKSEITE");
}

/// The description lines of a goods row after the first, in their order.
QStringList extraLines();

} // namespace dvl::ata
