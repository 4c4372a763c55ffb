#pragma once

#include "db/tabledef.h"
#include "declaration/countboxes.h"

#include <QString>

namespace dvl::ausfuhr {

/// The master table `Einheit`: one row per declaration, the boxes of its first sheet.
const db::TableDef &einheitTable();
/// The item table `Einanl`: one row per goods item, keyed (BELEGNR, POS).
const db::TableDef &einanlTable();

/// Printer-settings rows: the first sheet (the main row) and the continuation sheets.
inline QString firstSheetRow() {
    return QStringLiteral("Ausfuhranmeldung");
}
inline QString continuationRow() {
    return QStringLiteral("Ausfuhranmeldung - Positionen");
}

/// The most items a declaration takes: three digits in boxes 3, 5 and 32.
inline constexpr int maxItems = 999;

/// Boxes 3 (this sheet, sheets) and 5 (items), kept with the items, and the most items.
declaration::CountBoxes countBoxes();

} // namespace dvl::ausfuhr
