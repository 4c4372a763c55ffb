#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "module/modulesession.h"
#include "movecertonemodule.h"
#include "movecertonetable.h"
#include "settings/registry.h"
#include "testenv.h"
#include "tfrmmovecertone.h"

#include <memory>
#include <QDate>
#include <QDir>

/// A program folder as the launcher leaves it, the launcher's sign held, and
/// the EUR.1 module started on a command line in this process.
class EurFixture : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        writeRegistryPaths();
        QDir().mkpath(dataPath());
        pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
        dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);
        ASSERT_TRUE(
            dvl::db::openSharedDatabase(m_shared, dataPath(), dvl::db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(m_db.open(dataPath() + dvl::movecertone::names::database,
                              dvl::db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(m_db.ensureTable(dvl::movecertone::movecertoneTable()));
        ASSERT_TRUE(m_sign.acquire());
    }
    void TearDown() override {
        window.reset();
        session.reset();
        m_sign.release();
        SuiteFixture::TearDown();
    }

    /// Stores a document as an earlier run of the module left it.
    void addDocument(int nr, const QVariantMap &values) {
        QVariantMap row = values;
        row.insert(QStringLiteral("Belegnr"), nr);
        row.insert(QStringLiteral("Datum"), QDate(2024, 3, 1));
        ASSERT_TRUE(m_db.insertOrIgnore(dvl::movecertone::movecertoneTable(), row));
    }
    /// Stores a settings row as the launcher's calibration window left it.
    void addSettingsRow(const QString &name, int kopien, int zeile = 0, int spalte = 0, int schnittst = 0) {
        ASSERT_TRUE(m_shared.insertOrIgnore(dvl::db::sBenutzTable(), {{"name", name},
                                                                      {"schnittst", schnittst},
                                                                      {"zeile", zeile},
                                                                      {"spalte", spalte},
                                                                      {"Anzahl_Kopien", kopien},
                                                                      {"Orientation", "Hochformat"}}));
    }
    /// The stored document, empty when missing.
    QVariantMap document(int nr) {
        dvl::db::Table t(m_db, dvl::movecertone::movecertoneTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }

    /// Starts the module on the command line; the entry window is made but not shown.
    dvl::module::EntryWindow::StartResult start(const QStringList &arguments) {
        window.reset();
        session = std::make_unique<dvl::module::ModuleSession>(dvl::movecertone::movecertoneModule());
        window = std::make_unique<dvl::movecertone::Tfrmmovecertone>(session->context());
        return window->FormCreate(arguments);
    }

    dvl::db::Database m_db;
    dvl::db::Database m_shared;
    dvl::LauncherSign m_sign;
    QString pdfFolder;
    std::unique_ptr<dvl::module::ModuleSession> session;
    std::unique_ptr<dvl::movecertone::Tfrmmovecertone> window;
};
