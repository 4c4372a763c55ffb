#pragma once

#include "supplierdef.h"

namespace dvl::db {
class Database;
}

namespace dvl::supplier {

/// Creates the module's missing printer-settings rows in the shared database,
/// each stored at once with the module's printer index. A name longer than the
/// name field is stored cut to the field and found again under its full name,
/// so every row exists once however often the program starts.
bool ensureSettingsRows(db::Database &shared, const SupplierVariant &v);

} // namespace dvl::supplier
