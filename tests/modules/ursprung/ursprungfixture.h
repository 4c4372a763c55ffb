#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "module/modulesession.h"
#include "testenv.h"
#include "tfrmurspr.h"
#include "ursprungmodule.h"
#include "ursprungtable.h"

#include <memory>
#include <QApplication>
#include <QTest>

/// A program folder as the launcher leaves it (registry paths, Data/ with the
/// shared database), the launcher's sign held, and the certificate module's
/// entry window started on a command line as the module program starts it.
class UrsprungModuleFixture : public dvltest::SuiteFixture {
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
    }
    void TearDown() override {
        m_window.reset();
        m_session.reset();
        m_db.close();
        m_sign.release();
        SuiteFixture::TearDown();
    }

    Result start(const QStringList &arguments) {
        m_window.reset();
        m_session = std::make_unique<dvl::module::ModuleSession>(dvl::ursprung::ursprungModule());
        m_window = std::make_unique<dvl::ursprung::Tfrmurspr>(m_session->context());
        return m_window->FormCreate(arguments);
    }
    dvl::ursprung::Tfrmurspr &window() { return *m_window; }
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    /// The module's database through a connection of the test's own.
    dvl::db::Database &moduleDb() {
        if (!m_db.isOpen()) {
            EXPECT_TRUE(m_db.open(dataPath() + dvl::ursprung::databaseFile(),
                                  dvl::db::Database::Mode::CreateIfMissing));
            EXPECT_TRUE(m_db.ensureTable(dvl::ursprung::ursprungTable()));
        }
        return m_db;
    }
    void addDocument(int nr, QVariantMap values) {
        values.insert(QStringLiteral("Belegnr"), nr);
        ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::ursprung::ursprungTable(), values))
            << moduleDb().lastError().toStdString();
    }
    /// The stored document, empty when missing.
    QVariantMap document(int nr) {
        dvl::db::Table t(moduleDb(), dvl::ursprung::ursprungTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    QList<int> documentNumbers() {
        dvl::db::Table t(moduleDb(), dvl::ursprung::ursprungTable());
        t.setOrder(dvl::db::Table::Order::Key);
        QList<int> numbers;
        if (t.open())
            for (t.first(); !t.eof(); t.next())
                numbers << t.value(QStringLiteral("Belegnr")).toInt();
        return numbers;
    }

    /// A certificate with every field filled: each text holds its field's
    /// name, the memo two lines.
    static QVariantMap fullCertificate() {
        QVariantMap values;
        for (const dvl::db::Field &f : dvl::ursprung::ursprungTable().fields)
            if (f.type == dvl::db::FieldType::String) values.insert(f.name, f.name);
        values.insert(QStringLiteral("Datum"), QDate(2024, 5, 17));
        values.insert(QStringLiteral("We9"), QStringLiteral("Rückseite Zeile 1\nRückseite Zeile 2"));
        return values;
    }

    dvl::LauncherSign m_sign;
    std::unique_ptr<dvl::module::ModuleSession> m_session;
    std::unique_ptr<dvl::ursprung::Tfrmurspr> m_window;
    dvl::db::Database m_db;
};
