#pragma once

#include "module/moduledef.h"

namespace dvl::rcn1 {

/// The program Rcn1: CMR consignment notes with their goods positions.
const module::ModuleDef &cmrModule();

} // namespace dvl::rcn1
