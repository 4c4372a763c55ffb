#pragma once

#include "module/moduledef.h"

namespace dvl::dgd {

/// The dangerous-goods declaration as a module program.
const module::ModuleDef &dgdModule();

} // namespace dvl::dgd
