#pragma once

#include "db/database.h"
#include "db/table.h"
#include "module/modulecontext.h"
#include "module/printwindowbase.h"
#include "print/printers.h"
#include "print/printjob.h"
#include "testenv.h"

#include <memory>

namespace printtest {

/// The front and back rows of the test module.
inline const QString FrontRow = QStringLiteral("TEST VORNE");
inline const QString BackRow = QStringLiteral("TEST RUECKSEITE");

/// A module as its print window sees it: a document table "Testbeleg"
/// (Belegnr, Datum, Feld1, Feld2, Memo) holding document 1, an item table,
/// and the shared database's `S_benutz` with the two rows of the module.
class PrintFixture : public dvltest::SuiteFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static dvl::db::TableDef documentTable();
    static dvl::db::TableDef itemTable();

    /// Adds a document (Belegnr and field values).
    void addDocument(int belegNr, const QVariantMap &values);
    void addItem(int belegNr, int pos, const QString &text);
    /// Changes fields of a settings row.
    void setRow(const QString &name, const QVariantMap &values);
    QVariant rowValue(const QString &name, const QString &field);

    dvl::db::Database moduleDb;
    dvl::db::Database sharedDb;
    std::unique_ptr<dvl::db::Table> master;
    std::unique_ptr<dvl::db::Table> items;
    std::unique_ptr<dvl::db::Table> benutz;
    dvl::module::ModuleContext context;
    QString pdfFolder;
};

} // namespace printtest
