#pragma once

// The road a clerk takes through the launcher: its main window in this
// process (holding the launcher's sign) over a program folder with the real
// module programs, each command starting a module in its own process on a
// private X display, where xdotool types and closes as the clerk would.
// Header only: the tests that use it link the launcher's library.

#include "settings/registry.h"
#include "tdoclistmodel.h"
#include "testenv.h"
#include "tfrmmain.h"
#include "xdisplay.h"

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace dvltest {

/// Ends every child process of this test program (a module that did not end
/// in time), so that a failing step cannot hang the launcher's wait.
inline void killChildProcesses() {
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile children(tasks.next() + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &pid : children.readAll().split(' '))
            if (pid.trimmed().toInt() > 0) ::kill(pid.trimmed().toInt(), SIGKILL);
    }
}

inline void copyExecutable(const QString &from, const QString &to) {
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class LauncherRoadFixture : public SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        const QString suite = builtSuiteDir();
        ASSERT_FALSE(suite.isEmpty());
        m_launcherProgram = suite + QStringLiteral("DovarisLight");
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
        if (m_launcher.state() != QProcess::NotRunning) {
            m_launcher.kill();
            m_launcher.waitForFinished(5000);
        }
        for (const auto &[name, value] : m_savedEnv)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        SuiteFixture::TearDown();
    }

    /// Puts the built module program and its descriptor into the program folder.
    void installModule(const QString &program) {
        const QString suite = builtSuiteDir();
        copyExecutable(suite + QStringLiteral("PlugIn/") + program, plugInPath() + program);
        ASSERT_TRUE(QFile::copy(suite + QStringLiteral("PlugIn/") + program + QStringLiteral(".png"),
                                plugInPath() + program + QStringLiteral(".png")));
    }
    /// Where the PDF target writes.
    QString pdfFolder() const { return m_temp.path() + QStringLiteral("/pdf/"); }

    /// The launcher's main window over this program folder, its only module selected.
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
    /// The clerk presses the keys in the window, types the text and closes it with "&Schließen".
    std::function<void()> typeAndClose(const QString &title, const QStringList &keys, const QString &text) {
        return [this, title, keys, text] {
            ASSERT_TRUE(m_display.waitForWindow(title, 20000));
            for (const QString &key : keys)
                ASSERT_TRUE(m_display.pressKey(title, key));
            if (!text.isEmpty()) ASSERT_TRUE(m_display.typeText(title, text));
            ASSERT_TRUE(m_display.pressKey(title, QStringLiteral("alt+s")));
        };
    }
    /// To look at the windows: DVL_SCREENSHOT=<file.png> saves the display there.
    void screenshotWhenAsked() const {
        if (const QString shot = qEnvironmentVariable("DVL_SCREENSHOT"); !shot.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-display"), m_display.name(), QStringLiteral("-window"),
                               QStringLiteral("root"), shot});
    }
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
    QProcess m_launcher;
    QString m_launcherProgram;
    QList<std::optional<QString>> m_answers;
    QString m_trace;
    QList<QPair<const char *, QByteArray>> m_savedEnv;
};

} // namespace dvltest
