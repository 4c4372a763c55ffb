#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "module/entrywindow.h"
#include "module/moduledef.h"
#include "module/modulesession.h"
#include "testenv.h"

#include <memory>
#include <QTest>

namespace dvltest {

/// A module's entry window started in the test's own process as the module
/// program starts it: the program folder as the launcher leaves it, the
/// launcher's sign held, the module's session and its entry window `Window`
/// (created by the module's own factory) running the start-up on a command
/// line. `moduleDef` gives the module's definition. Helpers read and write
/// the module's documents through a connection of the test's own.
template <class Window, const dvl::module::ModuleDef &(*moduleDef)()>
class ModuleWindowFixture : public SuiteFixture {
protected:
    using Result = dvl::module::EntryWindow::StartResult;

    void SetUp() override {
        SuiteFixture::SetUp();
        prepareLauncherFolder();
        ASSERT_TRUE(m_sign.acquire());
    }
    void TearDown() override {
        m_window.reset();
        m_session.reset();
        m_db.close();
        m_sign.release();
        SuiteFixture::TearDown();
    }

    static const dvl::module::ModuleDef &def() { return moduleDef(); }

    /// A fresh session and entry window, started on the command line.
    Result start(const QStringList &arguments) {
        m_window.reset();
        m_session = std::make_unique<dvl::module::ModuleSession>(def());
        std::unique_ptr<dvl::module::EntryWindow> window = def().makeEntryWindow(m_session->context());
        m_window.reset(static_cast<Window *>(window.release()));
        return m_window->FormCreate(arguments);
    }
    Window &window() { return *m_window; }
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    /// The module's database, made with its tables when missing.
    dvl::db::Database &moduleDb() {
        if (!m_db.isOpen()) {
            EXPECT_TRUE(m_db.open(dataPath() + def().database, dvl::db::Database::Mode::CreateIfMissing));
            EXPECT_TRUE(m_db.ensureTable(def().master));
            if (def().positions) EXPECT_TRUE(m_db.ensureTable(*def().positions));
        }
        return m_db;
    }
    /// Stores a document with these values under the number.
    void addDocument(int nr, QVariantMap values) {
        values.insert(dvl::module::documentNumberField(def()), nr);
        ASSERT_TRUE(moduleDb().insertOrIgnore(def().master, values)) << moduleDb().lastError().toStdString();
    }
    /// The stored document, empty when missing.
    QVariantMap document(int nr) {
        dvl::db::Table t(moduleDb(), def().master);
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    /// Numbers of the stored documents in key order.
    QList<int> documentNumbers() {
        dvl::db::Table t(moduleDb(), def().master);
        t.setOrder(dvl::db::Table::Order::Key);
        QList<int> numbers;
        if (t.open())
            for (t.first(); !t.eof(); t.next())
                numbers << t.value(dvl::module::documentNumberField(def())).toInt();
        return numbers;
    }

    /// A printer-settings row of the shared database, empty when missing.
    QVariantMap settingsRow(const QString &name) {
        dvl::db::Database shared;
        EXPECT_TRUE(dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::OpenExisting));
        dvl::db::Table t(shared, dvl::db::sBenutzTable());
        if (!t.open() || !t.findKey({name})) return {};
        return t.record();
    }
    /// Changes fields of a settings row; the running module sees the change.
    void setSettingsRow(const QString &name, const QVariantMap &values) {
        dvl::db::Database shared;
        ASSERT_TRUE(dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::OpenExisting));
        dvl::db::Table t(shared, dvl::db::sBenutzTable());
        ASSERT_TRUE(t.open());
        ASSERT_TRUE(t.findKey({name})) << name.toStdString();
        for (auto it = values.begin(); it != values.end(); ++it)
            t.setValue(it.key(), it.value());
        ASSERT_TRUE(t.post()) << t.lastError().toStdString();
        if (m_session) m_session->tbbenutz().refresh();
    }

    dvl::LauncherSign m_sign;
    std::unique_ptr<dvl::module::ModuleSession> m_session;
    std::unique_ptr<Window> m_window;
    dvl::db::Database m_db;
};

} // namespace dvltest
