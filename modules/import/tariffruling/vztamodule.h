#pragma once

#include "module/moduledef.h"

namespace dvl::tariffruling {

/// The module program `tariffruling`: constants, table, settings rows and windows.
const module::ModuleDef &tariffrulingModule();

} // namespace dvl::tariffruling
