#pragma once

#include "module/printwindowbase.h"

namespace dvl::versandauftrag {

/// The print window "Versandauftrag - Druck" as data: after one prompt, every
/// copy prints the whole order, one job a sheet, ten positions to a sheet.
const print::PrintWindowDef &printDef();

using Tfrmvers_d = print::DeclaredPrintWindow<printDef>;

} // namespace dvl::versandauftrag
