#pragma once

#include "module/moduledef.h"
#include "supplierdef.h"

namespace dvl::supplier {

/// The module definition of one of the two programs.
module::ModuleDef moduleFor(const SupplierVariant &v);

const module::ModuleDef &longTermModule();
const module::ModuleDef &singleModule();
/// The program a module definition belongs to.
const SupplierVariant &variantOf(const module::ModuleDef &def);

} // namespace dvl::supplier
