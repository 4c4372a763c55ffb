#pragma once

#include <QString>

namespace dvl::db {
class Database;
class Table;
} // namespace dvl::db

namespace dvl::module {

struct ModuleDef;
class ModuleSession;

/// What the windows of a running module share: its definition, its folders,
/// its databases and the entry window's tables.
struct ModuleContext {
    const ModuleDef *def = nullptr;
    QString appPath;                   ///< program folder ("Programm-Pfad"), ending in "/"
    QString dbPath;                    ///< data folder ("Datenbank-Pfad"), ending in "/"
    db::Database *moduleDb = nullptr;  ///< the module's own database
    db::Database *sharedDb = nullptr;  ///< the shared database "DovarisLight.abs"
    db::Table *master = nullptr;       ///< the entry window's document table
    db::Table *positions = nullptr;    ///< the entry window's position table; nullptr without one
    db::Table *tbbenutz = nullptr;     ///< `S_benutz` ordered by name: the printer-settings rows
    ModuleSession *session = nullptr;  ///< the running module's data (commands, copy, deletion)
};

} // namespace dvl::module
