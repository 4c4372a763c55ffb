#pragma once

#include "module/printwindowbase.h"

namespace dvl::lfb {

/// The print window "Air Waybill - Druck" as data: after the prompt, one job
/// of the one sheet per copy of the settings row, on the row's printer without
/// a print dialog. "&Justieren" selects the row's printer again.
const print::PrintWindowDef &printDef();

using TfrmLfb_d = print::DeclaredPrintWindow<printDef>;

} // namespace dvl::lfb
