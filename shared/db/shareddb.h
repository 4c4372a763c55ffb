#pragma once

#include "db/database.h"
#include "db/tabledef.h"

namespace dvl::db {

/// File name of the shared database in the data folder.
inline QString sharedDatabaseName() { return QStringLiteral("DovarisLight.abs"); }

/// The users table `S_bearb` of the shared database.
const TableDef &sBearbTable();
/// The printer-settings table `S_benutz` of the shared database: one row per printed page kind.
const TableDef &sBenutzTable();

/// Opens the shared database of a data folder (ending in "/"); with
/// CreateIfMissing the file and its tables are made when missing.
bool openSharedDatabase(Database &db, const QString &dataFolder, Database::Mode mode);

} // namespace dvl::db
