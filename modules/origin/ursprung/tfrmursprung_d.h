#pragma once

#include "module/printwindowbase.h"

namespace dvl::ursprung {

/// Print window of the certificate of origin as data: the front page and,
/// when the memo holds text, the back page, each after the system print dialog.
const print::PrintWindowDef &printWindowDef();

using TfrmUrsprung_d = print::DeclaredPrintWindow<printWindowDef>;

} // namespace dvl::ursprung
