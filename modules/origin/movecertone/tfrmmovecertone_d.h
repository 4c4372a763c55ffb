#pragma once

#include "module/printwindowbase.h"

namespace dvl::movecertone {

/// The print window of the EUR.1 as data: the front page (copies from its
/// settings row) and the exporter's declaration on the back (always once,
/// offered when the back holds anything).
const print::PrintWindowDef &movecertonePrint();

using Tfrmmovecertone_d = print::DeclaredPrintWindow<movecertonePrint>;

} // namespace dvl::movecertone
