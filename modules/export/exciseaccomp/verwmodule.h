#pragma once

#include "module/moduledef.h"

namespace dvl::exciseaccomp {

/// The program exciseaccomp: the accompanying administrative document.
const module::ModuleDef &verwModule();

} // namespace dvl::exciseaccomp
