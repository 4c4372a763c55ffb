#pragma once

#include "module/moduledef.h"

namespace dvl::lfb {

/// The air waybill as a module program.
const module::ModuleDef &lfbModule();

} // namespace dvl::lfb
