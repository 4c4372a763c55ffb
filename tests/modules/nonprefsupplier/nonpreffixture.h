#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "module/modulesession.h"
#include "nonprefsupplierdata.h"
#include "print/printers.h"
#include "print/printwindowbase.h"
#include "settings/registry.h"
#include "testenv.h"
#include "tfrmnonprefsupplier.h"

#include <memory>
#include <QDate>
#include <QDir>
#include <QTest>

/// A program folder as the launcher leaves it (registry paths, Data/ with the
/// shared database, the launcher's sign held), documents written through a
/// connection of the test's own, and the module's entry window on demand.
class NonprefFixture : public dvltest::SuiteFixture {
protected:
    using Result = dvl::module::EntryWindow::StartResult;

    void SetUp() override {
        SuiteFixture::SetUp();
        writeRegistryPaths();
        QDir().mkpath(dataPath());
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
        dvl::print::PrintWindowBase::setDefaultJobSinkForTest(nullptr);
        dvl::print::Printers::setSystemPrintersForTest(std::nullopt);
        dvl::print::PrintWindowBase::justieren = &dvl::print::PrintWindowBase::defaultJustieren;
        m_sign.release();
        SuiteFixture::TearDown();
    }

    QString moduleFile() const { return dataPath() + QStringLiteral("nonprefsupplier.abs"); }
    dvl::db::Database &moduleDb() {
        if (!m_db.isOpen()) {
            EXPECT_TRUE(m_db.open(moduleFile(), dvl::db::Database::Mode::CreateIfMissing));
            EXPECT_TRUE(m_db.ensureTable(dvl::nonprefsupplier::nonprefsupplierTable()));
        }
        return m_db;
    }
    void addDocument(int nr, QVariantMap values) {
        values.insert(QStringLiteral("BelegNr"), nr);
        if (!values.contains(QStringLiteral("Datum")))
            values.insert(QStringLiteral("Datum"), QDate(2024, 3, 1));
        ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::nonprefsupplier::nonprefsupplierTable(), values))
            << moduleDb().lastError().toStdString();
    }
    /// The stored document, empty when missing.
    QVariantMap document(int nr) {
        dvl::db::Table t(moduleDb(), dvl::nonprefsupplier::nonprefsupplierTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    /// The settings row of that name as stored, empty when missing.
    QVariantMap settingsRow(const QString &name) {
        dvl::db::Database shared;
        if (!dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::OpenExisting))
            return {};
        dvl::db::Table t(shared, dvl::db::sBenutzTable());
        if (!t.open() || !t.findKey({name})) return {};
        return t.record();
    }
    void setCopies(int copies) {
        dvl::db::Database shared;
        ASSERT_TRUE(dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::OpenExisting));
        ASSERT_TRUE(
            shared.exec(QStringLiteral("UPDATE \"S_benutz\" SET \"Anzahl_Kopien\" = ? WHERE \"name\" = ?"),
                        {copies, dvl::nonprefsupplier::SettingsRow}));
    }

    /// Creates the entry window and runs the start-up with the command line.
    Result start(const QStringList &arguments) {
        m_window.reset();
        m_session =
            std::make_unique<dvl::module::ModuleSession>(dvl::nonprefsupplier::nonprefsupplierModule());
        m_window = std::make_unique<dvl::nonprefsupplier::Tfrmnonprefsupplier>(m_session->context());
        return m_window->FormCreate(arguments);
    }
    dvl::nonprefsupplier::Tfrmnonprefsupplier &window() { return *m_window; }
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    dvl::LauncherSign m_sign;
    dvl::db::Database m_db;
    std::unique_ptr<dvl::module::ModuleSession> m_session;
    std::unique_ptr<dvl::nonprefsupplier::Tfrmnonprefsupplier> m_window;
};
