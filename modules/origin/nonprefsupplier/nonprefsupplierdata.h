#pragma once

#include "db/tabledef.h"
#include "module/moduledef.h"

#include <QString>

/// The supplier declaration without preferential origin: one document table,
/// one printed page.
namespace dvl::nonprefsupplier {

/// The printer-settings row of the printed declaration.
inline const QString SettingsRow = QStringLiteral("LL-Erklärung ohne Präferenz");

/// Goods lines of box 1; each line has four fields, of which only the first is
/// entered and printed.
constexpr int GoodsLines = 5;
/// Field `F1_<line>_<column>` of a goods line (both from 1).
QString goodsField(int line, int column);

/// Table `nonprefsupplier`: 38 fields keyed by `BelegNr`.
const db::TableDef &nonprefsupplierTable();

/// The module program `nonprefsupplier`.
const module::ModuleDef &nonprefsupplierModule();

} // namespace dvl::nonprefsupplier
