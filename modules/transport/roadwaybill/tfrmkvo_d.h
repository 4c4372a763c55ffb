#pragma once

#include "module/printwindowbase.h"

namespace dvl::roadwaybill {

/// The print window "KVO - Druck" as data: after the prompt, one job of the
/// one sheet per copy of the settings row, without a print dialog.
const print::PrintWindowDef &printDef();

using TfrmKVO_D = print::DeclaredPrintWindow<printDef>;

} // namespace dvl::roadwaybill
