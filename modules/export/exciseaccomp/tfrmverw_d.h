#pragma once

#include "module/printwindowbase.h"

namespace dvl::exciseaccomp {

/// The print window "Verwaltungsdokument - Druck" as data: after one prompt,
/// every copy prints the whole document, one job a sheet, three items to a sheet.
const print::PrintWindowDef &printDef();

using TfrmVerw_d = print::DeclaredPrintWindow<printDef>;

} // namespace dvl::exciseaccomp
