#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/table.h"
#include "module/entrywindow.h"
#include "module/moduledef.h"
#include "module/modulesession.h"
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

/// A program folder as the launcher leaves it (registry paths, Data/ with the
/// shared database, a PDF folder of the test's own), the launcher's sign held,
/// the PDF target as the only printer and no calibration window, for running a
/// module's windows in the test's process. Documents and settings rows are
/// written through connections of the test's own.
class ModuleRunFixture : public SuiteFixture {
protected:
    explicit ModuleRunFixture(const dvl::module::ModuleDef &def) : m_def(def) {}
    void SetUp() override;
    void TearDown() override;

    dvl::db::Database &moduleDb();
    dvl::db::Database &sharedDb();
    /// Stores a document as an earlier run of the module left it (dated 1.3.2024 unless given).
    void addDocument(int nr, const QVariantMap &values);
    /// The stored document, empty when missing.
    QVariantMap document(int nr);
    /// Stores a settings row as the launcher's calibration window left it.
    void setRow(const QString &name, const QVariantMap &values);
    QVariant rowValue(const QString &name, const QString &field);

    using Result = dvl::module::EntryWindow::StartResult;
    /// Creates the entry window as the program does and runs its start-up with the line.
    Result start(const QStringList &arguments);
    dvl::module::ModuleContext &context() { return session->context(); }

    const dvl::module::ModuleDef &m_def;
    QString pdfFolder;
    std::unique_ptr<dvl::module::ModuleSession> session;
    std::unique_ptr<dvl::module::EntryWindow> entry;

private:
    dvl::LauncherSign m_sign;
    dvl::db::Database m_db;
    dvl::db::Database m_shared;
};

} // namespace dvltest
