#pragma once

#include "db/tabledef.h"

#include <QString>
#include <QStringList>

namespace dvl::ursprung {

/// Database file of the certificate of origin in the data folder.
inline QString databaseFile() {
    return QStringLiteral("Ursprung.abs");
}
/// Printer-settings row of the front page; it is the module's main row.
inline QString frontRow() {
    return QStringLiteral("URSPRUNGSZEUGNIS");
}
/// Printer-settings row of the back page.
inline QString backRow() {
    return QStringLiteral("URSPRUNG RUECKSEITE");
}

/// Goods rows kept in the table (1 to 30); rows 1 to 3 are neither entered
/// nor printed, only kept so that stored documents keep every field.
inline constexpr int firstGoodsRow = 4;
inline constexpr int lastGoodsRow = 30;
inline constexpr int storedGoodsRows = 30;

/// Field of goods row n: "_1" holds box 6 (marks, packages, description),
/// "_2" box 7 (quantity).
QString goodsText(int row);
QString goodsQuantity(int row);

/// Field names of the lines of a box, e.g. boxLines("We1_", 5) = We1_1 .. We1_5.
QStringList boxLines(const QString &prefix, int count);

/// The document table "Ursprung": fields in their stored order.
const db::TableDef &ursprungTable();

} // namespace dvl::ursprung
