#pragma once

#include "module/moduledef.h"

namespace dvl::movecertone {

/// The EUR.1 movement certificate module as the framework runs it.
const module::ModuleDef &movecertoneModule();

} // namespace dvl::movecertone
