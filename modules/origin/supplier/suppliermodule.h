#pragma once

#include "module/moduledef.h"
#include "supplierdef.h"

namespace dvl::supplier {

/// The module definition of one of the two programs.
module::ModuleDef moduleFor(const SupplierVariant &v);

const module::ModuleDef &longTermModule();
const module::ModuleDef &singleModule();

} // namespace dvl::supplier
