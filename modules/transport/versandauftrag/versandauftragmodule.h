#pragma once

#include "module/moduledef.h"

namespace dvl::versandauftrag {

/// The program Versandauftrag: shipping orders with their positions.
const module::ModuleDef &versandModule();

} // namespace dvl::versandauftrag
