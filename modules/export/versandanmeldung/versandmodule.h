#pragma once

#include "module/moduledef.h"

namespace dvl::versand {

/// The program Versandanmeldung: the transit declaration (T1) on the single administrative document.
const module::ModuleDef &versandModule();

} // namespace dvl::versand
