#pragma once

#include "module/printwindowbase.h"

namespace dvl::dgd {

/// The print window "Dgd - DRUCK" as data: after the prompt, one job of the
/// one sheet per copy of the settings row, without a print dialog.
const print::PrintWindowDef &printDef();

using TfrmDgd_d = print::DeclaredPrintWindow<printDef>;

} // namespace dvl::dgd
