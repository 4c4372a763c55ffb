#pragma once

#include "module/printwindowbase.h"

namespace dvl::rcn1 {

/// The print window "CMR - Druck" as data: after one prompt every copy prints
/// the whole note, one job a sheet, eleven positions to a sheet, every sheet
/// with all header boxes.
const print::PrintWindowDef &printDef();

using TfrmRcn1_d = print::DeclaredPrintWindow<printDef>;

} // namespace dvl::rcn1
