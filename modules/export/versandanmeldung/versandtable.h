#pragma once

#include "db/tabledef.h"
#include "declaration/countboxes.h"

#include <QString>

namespace dvl::versand {

/// The master table `AUSFUHR`: one row per transit declaration, the boxes of its first sheet.
const db::TableDef &ausfuhrTable();
/// The item table `Ausfolg`: one row per goods item, keyed (belegnr, pos).
const db::TableDef &ausfolgTable();

/// Printer-settings rows: the first sheet (the main row) and the continuation sheets.
inline QString firstSheetRow() {
    return QStringLiteral("Versandanmeldung");
}
inline QString continuationRow() {
    return QStringLiteral("Versandanmeldung Ergänz");
}

/// The most items a declaration takes: three digits in boxes 3, 5 and 32.
inline constexpr int maxItems = 999;

/// Boxes 3 (this sheet, sheets) and 5 (items), kept with the items, and the most items.
declaration::CountBoxes countBoxes();

} // namespace dvl::versand
