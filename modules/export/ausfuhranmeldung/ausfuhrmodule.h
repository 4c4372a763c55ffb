#pragma once

#include "module/moduledef.h"

namespace dvl::ausfuhr {

/// The program Ausfuhranmeldung: the export declaration on the single administrative document.
const module::ModuleDef &ausfuhrModule();

} // namespace dvl::ausfuhr
