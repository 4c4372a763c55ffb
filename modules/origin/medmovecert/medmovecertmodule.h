#pragma once

#include "module/moduledef.h"

namespace dvl::medmovecert {

/// The EUR-MED module program: constants, table, settings rows and windows.
const module::ModuleDef &medmovecertModule();

} // namespace dvl::medmovecert
