#pragma once

#include "module/moduledef.h"

namespace dvl::roadwaybill {

/// The KVO consignment note as a module program.
const module::ModuleDef &kvoModule();

} // namespace dvl::roadwaybill
