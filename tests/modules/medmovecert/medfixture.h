#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "medmovecertmodule.h"
#include "medmovecerttable.h"
#include "module/modulesession.h"
#include "print/printers.h"
#include "print/printwindowbase.h"
#include "settings/registry.h"
#include "testenv.h"
#include "tfrmmedmovecert.h"

#include <QDate>
#include <QDir>

/// A program folder as the launcher leaves it (registry paths, Data/ with the
/// shared database, the launcher's sign held, the PDF target as the only
/// printer), documents of the EUR-MED written through a connection of the
/// test's own, and the module's entry window started on a command line.
class MedFixture : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        writeRegistryPaths();
        QDir().mkpath(dataPath());
        pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
        dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);
        dvl::db::Database shared;
        ASSERT_TRUE(
            dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(m_sign.acquire());
        dvl::print::Printers::setSystemPrintersForTest(QStringList{});
        dvl::print::PrintWindowBase::justieren = nullptr;
    }
    void TearDown() override {
        m_window.reset();
        m_session.reset();
        m_sign.release();
        dvl::print::Printers::setSystemPrintersForTest(std::nullopt);
        dvl::print::PrintWindowBase::justieren = &dvl::print::PrintWindowBase::defaultJustieren;
        SuiteFixture::TearDown();
    }

    dvl::db::Database &moduleDb() {
        if (!m_db.isOpen()) {
            EXPECT_TRUE(m_db.open(dataPath() + dvl::medmovecert::names::database,
                                  dvl::db::Database::Mode::CreateIfMissing));
            EXPECT_TRUE(m_db.ensureTable(dvl::medmovecert::medmovecertTable()));
        }
        return m_db;
    }
    dvl::db::Database &sharedDb() {
        if (!m_shared.isOpen())
            EXPECT_TRUE(
                dvl::db::openSharedDatabase(m_shared, dataPath(), dvl::db::Database::Mode::OpenExisting));
        return m_shared;
    }
    /// Stores a document with these field values.
    void addDocument(int nr, const QVariantMap &values) {
        QVariantMap row = values;
        row.insert(QStringLiteral("Belegnr"), nr);
        if (!row.contains(QStringLiteral("Datum"))) row.insert(QStringLiteral("Datum"), QDate(2024, 3, 1));
        ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::medmovecert::medmovecertTable(), row));
    }
    /// The stored document, empty when missing.
    QVariantMap document(int nr) {
        dvl::db::Table t(moduleDb(), dvl::medmovecert::medmovecertTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    /// Stores a settings row as the launcher or an earlier run left it.
    void setRow(const QString &name, const QVariantMap &values) {
        dvl::db::Table t(sharedDb(), dvl::db::sBenutzTable());
        ASSERT_TRUE(t.open());
        if (!t.findKey({name})) {
            ASSERT_TRUE(t.append());
            t.setValue("name", name);
            t.setValue("schnittst", 0);
            t.setValue("zeile", 0);
            t.setValue("spalte", 0);
            t.setValue("Anzahl_Kopien", 1);
            t.setValue("Orientation", "Hochformat");
        } else {
            ASSERT_TRUE(t.edit());
        }
        for (auto it = values.begin(); it != values.end(); ++it)
            t.setValue(it.key(), it.value());
        ASSERT_TRUE(t.post()) << t.lastError().toStdString();
    }
    QVariant rowValue(const QString &name, const QString &field) {
        dvl::db::Table t(sharedDb(), dvl::db::sBenutzTable());
        if (!t.open() || !t.findKey({name})) return {};
        return t.value(field);
    }

    using Result = dvl::module::EntryWindow::StartResult;
    /// Creates the entry window as the program does and runs its start-up with the line.
    Result start(const QStringList &arguments) {
        m_window.reset();
        m_session = std::make_unique<dvl::module::ModuleSession>(dvl::medmovecert::medmovecertModule());
        m_window = std::make_unique<dvl::medmovecert::Tfrmmedmovecert>(m_session->context());
        return m_window->FormCreate(arguments);
    }
    dvl::medmovecert::Tfrmmedmovecert &window() { return *m_window; }
    dvl::module::ModuleContext &context() { return m_session->context(); }

    dvl::LauncherSign m_sign;
    dvl::db::Database m_db;
    dvl::db::Database m_shared;
    std::unique_ptr<dvl::module::ModuleSession> m_session;
    std::unique_ptr<dvl::medmovecert::Tfrmmedmovecert> m_window;
    QString pdfFolder;
};
