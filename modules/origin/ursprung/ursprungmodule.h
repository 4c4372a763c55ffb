#pragma once

#include "module/moduledef.h"

namespace dvl::ursprung {

/// The certificate of origin as a module program.
const module::ModuleDef &ursprungModule();

} // namespace dvl::ursprung
