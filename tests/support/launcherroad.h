#pragma once

// The road a clerk takes through one module: the launcher's main window runs
// in the test's process (its own code, holding the launcher's sign) over a
// program folder that holds only that module; each command starts the real
// module program in its own process on a private X display, where xdotool
// types and closes as the clerk would. Tests that include this link dvllauncher.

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
#include <QTimer>

namespace dvltest {

/// Ends every child process of this test program but the X server (a module
/// that did not end in time), so that a failing step cannot hang the
/// launcher's wait and the later steps still have their display.
inline void killChildProcesses() {
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile children(tasks.next() + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &text : children.readAll().split(' ')) {
            const int pid = text.trimmed().toInt();
            if (pid <= 0) continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Xvfb") continue;
            ::kill(pid, SIGKILL);
        }
    }
}

/// Copies a built program so that it can run from another folder.
inline bool copyExecutable(const QString &from, const QString &to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) return false;
    return QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class LauncherRoadFixture : public SuiteFixture {
protected:
    /// The module program (its name in the built PlugIn/ folder) and its descriptor file.
    virtual QString program() const = 0;
    virtual QString descriptor() const = 0;

    void SetUp() override {
        SuiteFixture::SetUp();
        const QString suite = builtSuiteDir();
        ASSERT_FALSE(suite.isEmpty());
        ASSERT_TRUE(copyExecutable(suite + QStringLiteral("PlugIn/") + program(), plugInPath() + program()));
        ASSERT_TRUE(
            QFile::copy(suite + QStringLiteral("PlugIn/") + descriptor(), plugInPath() + descriptor()));
        ASSERT_TRUE(m_display.start());
        m_trace = m_temp.path() + QStringLiteral("/messages.txt");
        pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
        // The programs this test starts show their windows on the private display.
        for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "DVL_MESSAGE_TRACE"})
            m_savedEnv.append({name, qgetenv(name)});
        qputenv("DISPLAY", m_display.name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DVL_MESSAGE_TRACE", QFile::encodeName(m_trace));
        dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);
    }
    void TearDown() override {
        m_main.reset();
        for (const auto &[name, value] : m_savedEnv)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        SuiteFixture::TearDown();
    }

    /// The launcher's main window over this program folder, the module selected.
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
    /// The texts of a column of the launcher's document list.
    QStringList listColumn(int c) const {
        QStringList texts;
        const TDocListModel *model = m_main->listModel();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->text(row, c);
        return texts;
    }
    int rowOf(const QString &number) const { return int(listColumn(0).indexOf(number)); }
    /// To look at the display: DVL_SCREENSHOT=<file.png> saves it there.
    void screenshotWhenAsked(const QString &suffix = {}) const {
        if (const QString shot = qEnvironmentVariable("DVL_SCREENSHOT"); !shot.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-display"), m_display.name(), QStringLiteral("-window"),
                               QStringLiteral("root"), shot + suffix + QStringLiteral(".png")});
    }

    VirtualDisplay m_display;
    std::unique_ptr<TfrmMain> m_main;
    QList<std::optional<QString>> m_answers;
    QString m_trace;
    QString pdfFolder;
    QList<QPair<const char *, QByteArray>> m_savedEnv;
};

} // namespace dvltest
