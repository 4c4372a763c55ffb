#pragma once

#include "db/tabledef.h"
#include "declaration/countboxes.h"

#include <QString>

namespace dvl::einfuhr {

/// The master table "Einfuhr": one row per import declaration.
const db::TableDef &einfuhrTable();
/// The item table "EinfuhrAnl": one row per goods item, keyed (BELEGNR, POS).
const db::TableDef &einfuhrAnlTable();

/// Printer-settings rows: the main sheet (the main row) and every continuation sheet.
inline QString mainSheetRow() {
    return QStringLiteral("EINFUHRANMELDUNG");
}
inline QString continuationRow() {
    return QStringLiteral("EINFUHRANMELDUNG - POSITIONEN");
}

/// The most items a declaration takes: three digits in boxes 3, 5 and 32.
inline constexpr int maxItems = 999;

/// Boxes 3 (this sheet, sheets) and 5 (items), kept with the items, and the most items.
declaration::CountBoxes countBoxes();

} // namespace dvl::einfuhr
