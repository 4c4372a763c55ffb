#pragma once

// The road a clerk takes from the launcher into a module program: the
// launcher's main window runs in the test's process (its own code, holding the
// launcher's sign) over a program folder with the module installed, and each
// command starts the real module in its own process on a private X display,
// where xdotool types and closes as the clerk would. Only for tests that link
// the launcher's code.

#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "print/printers.h"
#include "settings/registry.h"
#include "tdoclistmodel.h"
#include "testenv.h"
#include "tfrmmain.h"
#include "ui/registryaccess.h"
#include "xdisplay.h"

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTimer>

namespace dvltest {

class LauncherRoadFixture : public SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        ASSERT_FALSE(builtSuiteDir().isEmpty());
        ASSERT_TRUE(m_display.start());
        m_trace = m_temp.path() + QStringLiteral("/messages.txt");
        // The programs this test starts show their windows on the private display.
        for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "DVL_MESSAGE_TRACE"})
            m_savedEnv.append({name, qgetenv(name)});
        qputenv("DISPLAY", m_display.name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DVL_MESSAGE_TRACE", QFile::encodeName(m_trace));
        dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder());
    }
    void TearDown() override {
        m_main.reset();
        for (const auto &[name, value] : m_savedEnv)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        SuiteFixture::TearDown();
    }

    /// Copies a built program into the program folder, runnable.
    static void copyExecutable(const QString &from, const QString &to) {
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    /// Installs a built module program with its descriptor file in PlugIn/.
    void installModule(const QString &program, const QString &descriptor) {
        const QString built = builtSuiteDir() + QStringLiteral("PlugIn/");
        copyExecutable(built + program, plugInPath() + program);
        QFile::remove(plugInPath() + descriptor);
        ASSERT_TRUE(QFile::copy(built + descriptor, plugInPath() + descriptor));
    }

    /// Ends every child process of this test program but its X server (a
    /// module that did not end in time), so that a failing step cannot hang
    /// the launcher's wait.
    static void killChildProcesses() {
        QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (tasks.hasNext()) {
            QFile children(tasks.next() + QStringLiteral("/children"));
            if (!children.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray &text : children.readAll().split(' ')) {
                const int pid = text.trimmed().toInt();
                if (pid <= 0) continue;
                // The test's own X server stays: the later steps need its display.
                QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
                if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Xvfb") continue;
                ::kill(pid, SIGKILL);
            }
        }
    }

    /// The launcher's main window over this program folder, its first module selected.
    TfrmMain &launcher() {
        m_main = std::make_unique<TfrmMain>(appPath());
        EXPECT_EQ(m_main->FormCreate(), TfrmMain::CreateResult::Ok);
        m_main->InputQuery = [this](const QString &, const QString &,
                                    const QString &) -> std::optional<QString> {
            if (m_answers.isEmpty()) return std::nullopt;
            return m_answers.takeFirst();
        };
        EXPECT_EQ(m_main->AnzahlFormulare, 1);
        m_main->ModulClick(0);
        return *m_main;
    }
    /// Runs a launcher command; meanwhile the clerk's steps run against the
    /// module's windows. A module still running after the time is killed.
    void command(const std::function<void()> &run, const std::function<void()> &clerk) {
        bool done = false;
        QTimer::singleShot(0, [&] {
            clerk();
            done = true;
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { killChildProcesses(); });
        watchdog.start(40000);
        run();
        watchdog.stop();
        // The clerk's steps always finish before the module can end.
        EXPECT_TRUE(done);
    }
    // The launcher's commands on the document list, the clerk's steps meanwhile.

    /// "Neu" with the number the clerk gives.
    void newDocument(const QString &number, const std::function<void()> &clerk) {
        m_answers = {number};
        command([this] { m_main->BtnNewClick(); }, clerk);
        m_answers.clear();
    }
    void editListed(const QString &number, const std::function<void()> &clerk) {
        m_main->selectRow(rowOf(number));
        command([this] { m_main->btnEditClick(); }, clerk);
    }
    void copyListed(const QString &number, const QString &to, const std::function<void()> &clerk) {
        m_main->selectRow(rowOf(number));
        m_answers = {to};
        command([this] { m_main->btnCopyClick(); }, clerk);
        m_answers.clear();
    }
    /// "Drucken": only the print window shows; Escape closes it and the module ends.
    void printListed(const QString &number, const QString &printWindow) {
        m_main->selectRow(rowOf(number));
        command([this] { m_main->btnPrintClick(); },
                [this, printWindow] {
                    ASSERT_TRUE(m_display.waitForWindow(printWindow, 20000));
                    screenshotWhenAsked();
                    ASSERT_TRUE(m_display.pressKey(printWindow, QStringLiteral("Escape")));
                });
    }
    /// "Drucken" onto the PDF target: the settings row is set to it, the clerk
    /// clicks "OK" (it takes no focus) at `ok` in the print window and
    /// answers the prompt, a message box under `appTitle`, with Return.
    void printListedToPdf(const QString &number, const QString &settingsRow, const QString &printWindow,
                          const QString &appTitle, QPoint ok) {
        {
            dvl::db::Database shared;
            ASSERT_TRUE(dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::OpenExisting));
            dvl::db::Table row(shared, dvl::db::sBenutzTable());
            ASSERT_TRUE(row.open());
            ASSERT_TRUE(row.findKey({settingsRow}));
            ASSERT_TRUE(row.edit());
            row.setValue(QStringLiteral("schnittst"), dvl::print::Printers::pdfTargetIndex());
            ASSERT_TRUE(row.post());
        }
        m_main->selectRow(rowOf(number));
        command([this] { m_main->btnPrintClick(); },
                [this, printWindow, appTitle, ok] {
                    ASSERT_TRUE(m_display.waitForWindow(printWindow, 20000));
                    screenshotWhenAsked();
                    ASSERT_TRUE(m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", printWindow,
                                                   "windowfocus", "--sync", "mousemove", "--window", "%1",
                                                   QString::number(ok.x()), QString::number(ok.y()), "click",
                                                   "1"}));
                    ASSERT_TRUE(m_display.pressKey(appTitle, QStringLiteral("Return"), 20000));
                });
    }
    /// "Löschen" after the launcher's question, answered with Yes.
    void deleteListed(const QString &number) {
        m_main->selectRow(rowOf(number));
        MessageRecorder messages(dvl::MsgButton::Yes);
        command([this] { m_main->btnDeleteClick(); }, [] {});
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Datensatz Löschen?")});
    }

    /// A copy holds every field of its source but its own number and today's date.
    static void expectCopyOf(QVariantMap source, QVariantMap copy, const QString &numberField, int number,
                             const QString &dateField = QStringLiteral("Datum")) {
        ASSERT_FALSE(copy.isEmpty());
        EXPECT_EQ(copy.value(numberField).toInt(), number);
        EXPECT_EQ(copy.value(dateField).toDate(), QDate::currentDate());
        for (const QString &field : {numberField, dateField}) {
            source.remove(field);
            copy.remove(field);
        }
        EXPECT_EQ(copy, source);
    }
    /// The module showed no message on the whole road; the launcher asked once, before deleting.
    void expectOnlyTheDeleteQuestion() const {
        EXPECT_EQ(readLines(m_trace), QStringList{QStringLiteral("information\tDatensatz Löschen?")});
    }

    /// The clerk presses the keys and types into the window, then closes it with "&Schließen".
    std::function<void()> typeAndClose(const QString &window, const QStringList &keys, const QString &text) {
        return [this, window, keys, text] {
            ASSERT_TRUE(m_display.waitForWindow(window, 20000));
            for (const QString &key : keys)
                ASSERT_TRUE(m_display.pressKey(window, key));
            if (!text.isEmpty()) ASSERT_TRUE(m_display.typeText(window, text));
            screenshotWhenAsked();
            ASSERT_TRUE(m_display.pressKey(window, QStringLiteral("alt+s")));
        };
    }
    /// To look at a window: DVL_SCREENSHOT=<file.png> saves the display there
    /// ("%1" in the name numbers the shots of one test).
    void screenshotWhenAsked() {
        QString shot = qEnvironmentVariable("DVL_SCREENSHOT");
        if (shot.contains(QLatin1String("%1"))) shot = shot.arg(++m_shots);
        if (!shot.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-display"), m_display.name(), QStringLiteral("-window"),
                               QStringLiteral("root"), shot});
    }

    /// The folder the PDF target writes into.
    QString pdfFolder() const { return m_temp.path() + QStringLiteral("/pdf/"); }
    /// A document as the module stored it in its database file in Data/, empty when missing.
    QVariantMap storedDocument(const QString &databaseFile, const dvl::db::TableDef &def, int nr) {
        dvl::db::Database db;
        if (!db.open(dataPath() + databaseFile, dvl::db::Database::Mode::OpenExisting)) return {};
        dvl::db::Table t(db, def);
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }

    /// "position:value" of a field of a document's stored items (the item
    /// table's first two fields are the document and the position), in
    /// position order; none when the database file is missing.
    QStringList storedItemValues(const QString &databaseFile, const dvl::db::TableDef &items, const QString &field,
                                 int nr) {
        return storedItemValues(databaseFile, items, QStringList{field}, nr);
    }
    /// The same with several fields: "position:value1:value2 ...".
    QStringList storedItemValues(const QString &databaseFile, const dvl::db::TableDef &items,
                                 const QStringList &fields, int nr) {
        dvl::db::Database db;
        QStringList rows;
        if (!db.open(dataPath() + databaseFile, dvl::db::Database::Mode::OpenExisting)) return rows;
        const QString doc = items.fields.at(0).name, pos = items.fields.at(1).name;
        QStringList columns;
        for (const QString &f : fields)
            columns << QStringLiteral("\"%1\"").arg(f);
        QSqlQuery q;
        if (db.exec(QStringLiteral("SELECT \"%1\", %2 FROM \"%3\" WHERE \"%4\" = ? ORDER BY \"%1\"")
                        .arg(pos, columns.join(QLatin1String(", ")), items.name, doc),
                    {nr}, &q))
            while (q.next()) {
                QString row = QString::number(q.value(0).toInt());
                for (int i = 1; i <= fields.size(); ++i)
                    row += QLatin1Char(':') + q.value(i).toString();
                rows << row;
            }
        return rows;
    }
    /// Presses the keys into the focused window, one after another.
    void pressKeys(const QStringList &keys) {
        ASSERT_TRUE(m_display.xdotool(QStringList{"key", "--clearmodifiers", "--delay", "30"} + keys));
    }
    /// Clicks at a place of the client area of the visible window with that title.
    void clickAt(const QString &titleRegex, int x, int y) {
        ASSERT_TRUE(m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", titleRegex, "windowfocus",
                                       "--sync", "mousemove", "--window", "%1", QString::number(x),
                                       QString::number(y), "click", "1"}));
    }

    /// The texts of one column of the launcher's document list.
    QStringList listColumn(int c) const {
        QStringList texts;
        const TDocListModel *model = m_main->listModel();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->text(row, c);
        return texts;
    }
    int rowOf(const QString &number) const { return int(listColumn(0).indexOf(number)); }

    VirtualDisplay m_display;
    std::unique_ptr<TfrmMain> m_main;
    QList<std::optional<QString>> m_answers;
    QString m_trace;
    QList<QPair<const char *, QByteArray>> m_savedEnv;
    int m_shots = 0;
};

} // namespace dvltest
