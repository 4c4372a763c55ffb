#pragma once

#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

#include <memory>
#include <QVariantMap>

namespace dvltest {

/// A module's document table in a temporary database of its own, for tests of
/// page routines.
class DocumentFixture : public SuiteFixture {
protected:
    /// Makes the database file in the data folder with the table and opens the table.
    void openDocumentTable(const dvl::db::TableDef &def, const QString &databaseFile);
    /// Stores document `nr` with these values (and a "Datum" where the table has
    /// one) and leaves the table on it.
    void storeDocument(const QVariantMap &values, int nr = 1);

    dvl::db::Database documentDb;
    std::unique_ptr<dvl::db::Table> doc;
};

} // namespace dvltest
