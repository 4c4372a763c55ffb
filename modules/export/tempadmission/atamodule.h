#pragma once

#include "module/moduledef.h"

namespace dvl::ata {

/// The program tempadmission: the ATA carnet with its goods list.
const module::ModuleDef &ataModule();

} // namespace dvl::ata
