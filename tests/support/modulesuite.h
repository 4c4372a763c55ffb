#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "module/entrywindow.h"
#include "module/moduledef.h"
#include "module/modulesession.h"
#include "module/printwindowbase.h"
#include "print/printers.h"
#include "settings/registry.h"
#include "testenv.h"
#include "ui/registryaccess.h"

#include <memory>
#include <QDate>
#include <QDir>
#include <QTest>

namespace dvltest {

/// A program folder as the launcher leaves it: the registry paths written,
/// Data/ with the shared database, and a connection of the test's own to it.
class LauncherFolderFixture : public SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        writeRegistryPaths();
        QDir().mkpath(dataPath());
        dvl::db::Database shared;
        ASSERT_TRUE(
            dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::CreateIfMissing));
    }

    dvl::db::Database &sharedDb() {
        if (!m_shared.isOpen())
            EXPECT_TRUE(
                dvl::db::openSharedDatabase(m_shared, dataPath(), dvl::db::Database::Mode::OpenExisting));
        return m_shared;
    }
    /// Stores a settings row as the launcher or an earlier run left it: a
    /// missing row is made with the values a new row starts with.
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
    /// A field of the settings row as stored, null when the row is missing.
    QVariant rowValue(const QString &name, const QString &field) {
        dvl::db::Table t(sharedDb(), dvl::db::sBenutzTable());
        if (!t.open() || !t.findKey({name})) return {};
        return t.value(field);
    }

    dvl::db::Database m_shared;
};

/// The tests of one module program: the launcher's folder and sign, the PDF
/// target as the only printer (writing into pdfFolder), no calibration window,
/// documents written through the test's own connection, and the module's
/// entry window started on a command line as the program starts it.
template <class Window> class ModuleSuiteFixture : public LauncherFolderFixture {
protected:
    using Result = dvl::module::EntryWindow::StartResult;

    /// The module under test.
    virtual const dvl::module::ModuleDef &moduleDef() const = 0;

    void SetUp() override {
        LauncherFolderFixture::SetUp();
        pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
        dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);
        ASSERT_TRUE(m_sign.acquire());
        dvl::print::Printers::setSystemPrintersForTest(QStringList{});
        dvl::print::PrintWindowBase::justieren = nullptr;
    }
    void TearDown() override {
        m_window.reset();
        m_session.reset();
        m_sign.release();
        dvl::print::PrintWindowBase::setDefaultJobSinkForTest(nullptr);
        dvl::print::PrintWindowBase::printDialog = nullptr;
        dvl::print::Printers::setSystemPrintersForTest(std::nullopt);
        dvl::print::PrintWindowBase::justieren = &dvl::print::PrintWindowBase::defaultJustieren;
        LauncherFolderFixture::TearDown();
    }

    QString moduleFile() const { return dataPath() + moduleDef().database; }
    /// The module's database, made with its tables when missing.
    dvl::db::Database &moduleDb() {
        if (!m_db.isOpen()) {
            EXPECT_TRUE(m_db.open(moduleFile(), dvl::db::Database::Mode::CreateIfMissing));
            EXPECT_TRUE(m_db.ensureTable(moduleDef().master));
            if (moduleDef().positions) EXPECT_TRUE(m_db.ensureTable(*moduleDef().positions));
        }
        return m_db;
    }
    /// Stores a document with these field values (dated 1 March 2024 unless they say otherwise).
    void addDocument(int nr, const QVariantMap &values) {
        QVariantMap row = values;
        row.insert(dvl::module::documentNumberField(moduleDef()), nr);
        const QString date = moduleDef().dateField;
        if (!date.isEmpty() && !row.contains(date)) row.insert(date, QDate(2024, 3, 1));
        ASSERT_TRUE(moduleDb().insertOrIgnore(moduleDef().master, row))
            << moduleDb().lastError().toStdString();
    }
    /// Stores a document and its positions (each a row of values, numbered
    /// 1, 2, 3 ... unless the row gives its own number), in one transaction.
    void addDocument(int nr, const QVariantMap &values, const QVector<QVariantMap> &positions) {
        addDocument(nr, values);
        const dvl::db::TableDef &def = *moduleDef().positions;
        const QStringList key = def.keyFields();
        const QString number = def.linkFields.value(0, key.value(0));
        const QString position = key.value(0) == number ? key.value(1) : key.value(0);
        dvl::db::Transaction tx(moduleDb());
        int pos = 0;
        for (QVariantMap row : positions) {
            ++pos;
            row.insert(number, nr);
            if (!row.contains(position)) row.insert(position, pos);
            ASSERT_TRUE(moduleDb().insertOrIgnore(def, row)) << moduleDb().lastError().toStdString();
        }
        ASSERT_TRUE(tx.commit());
    }
    /// Started without the launcher's sign: the manual-start message with its
    /// last line, no document, and the settings rows made all the same.
    void expectManualStartRefused(const QString &lastLine, const QStringList &settingsRows) {
        m_sign.release();
        MessageRecorder messages;
        EXPECT_EQ(start({"NEW", "1"}), Result::EndWithError);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("Sie haben dieses Programm manuell gestartet. Aus technischen Gründen\r\n"
                                             "funktioniert dies leider nicht. Starten Sie bitte das Grundprogramm um\r\n") +
                              lastLine});
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].kind, dvl::MsgKind::Error);
        EXPECT_TRUE(document(1).isEmpty());
        for (const QString &row : settingsRows)
            EXPECT_EQ(rowValue(row, "Anzahl_Kopien").toInt(), 1) << row.toStdString();
    }
    /// The stored document, empty when missing.
    QVariantMap document(int nr) {
        dvl::db::Table t(moduleDb(), moduleDef().master);
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }

    /// Numbers of the stored documents in key order.
    QList<int> documentNumbers() {
        dvl::db::Table t(moduleDb(), moduleDef().master);
        t.setOrder(dvl::db::Table::Order::Key);
        QList<int> numbers;
        if (t.open())
            for (t.first(); !t.eof(); t.next())
                numbers << t.value(dvl::module::documentNumberField(moduleDef())).toInt();
        return numbers;
    }

    /// Creates the entry window as the program does and runs its start-up with the line.
    Result start(const QStringList &arguments) {
        m_window.reset();
        m_session = std::make_unique<dvl::module::ModuleSession>(moduleDef());
        m_window = std::make_unique<Window>(m_session->context());
        return m_window->FormCreate(arguments);
    }
    Window &window() { return *m_window; }
    dvl::module::ModuleContext &context() { return m_session->context(); }
    /// Shows the entry window as the program's active window.
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    dvl::LauncherSign m_sign;
    dvl::db::Database m_db;
    std::unique_ptr<dvl::module::ModuleSession> m_session;
    std::unique_ptr<Window> m_window;
    QString pdfFolder;
};

} // namespace dvltest
