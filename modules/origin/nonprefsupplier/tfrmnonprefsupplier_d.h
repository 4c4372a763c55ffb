#pragma once

#include "module/printwindowbase.h"

#include <functional>

namespace dvl::db {
class Table;
}

namespace dvl::nonprefsupplier {

/// The spooler's name of a printed declaration.
inline const QString JobTitle = QStringLiteral("Lieferantenerklärung ohne Präferenzursprung");

/// The declaration onto the pre-printed form, in sheet positions. The
/// progress goes 0, 10, ..., 100 while the page is drawn.
void Seite1(print::Canvas &canvas, const db::Table &doc, const std::function<void(int)> &progress = {});

/// The print window as data: one page without check box and without prompt,
/// one job per copy of its settings row.
const print::PrintWindowDef &printWindowDef();

/// Print window of the declaration ("Langzeitlieferantenerklärung - DRUCK").
using Tfrmnonprefsupplier_D = print::DeclaredPrintWindow<printWindowDef>;

} // namespace dvl::nonprefsupplier
