#pragma once

#include "module/moduledef.h"

namespace dvl::einfuhr {

/// The program Einfuhranmeldung: the import declaration on the single administrative document.
const module::ModuleDef &einfuhrModule();

} // namespace dvl::einfuhr
