/*
 * Prepares tests in which the launcher starts real module programs on a separate X display. Setup
 * starts the display and points the environment at it, so that programs started later inherit it;
 * teardown restores the former values. Modules are copied into the program folder before a
 * launcher command runs, and the clerk's steps run from the event loop during that command, under
 * a time limit.
 */
#include "launcherroad.h"

#include "settings/registry.h"

#include <csignal>
#include <QDirIterator>
#include <QFile>
#include <QTimer>

namespace dvltest {

void killChildProcesses() {
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile children(tasks.next() + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &pid : children.readAll().split(' '))
            if (pid.trimmed().toInt() > 0) ::kill(pid.trimmed().toInt(), SIGKILL);
    }
}

bool copyExecutable(const QString &from, const QString &to) {
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to)) return false;
    return QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void LauncherRoadFixture::SetUp() {
    SuiteFixture::SetUp();
    ASSERT_FALSE(builtSuiteDir().isEmpty());
    ASSERT_TRUE(m_display.start());
    m_trace = m_temp.path() + QStringLiteral("/messages.txt");
    m_pdf = m_temp.path() + QStringLiteral("/pdf/");
    // The programs this test starts show their windows on the private display.
    for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "DVL_MESSAGE_TRACE"})
        m_savedEnv.append({name, qgetenv(name)});
    qputenv("DISPLAY", m_display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DVL_MESSAGE_TRACE", QFile::encodeName(m_trace));
    dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), m_pdf);
}

void LauncherRoadFixture::TearDown() {
    // qgetenv returned null for a variable that was not set, so that one is unset again, while an
    // empty value is restored as empty.
    for (const auto &[name, value] : m_savedEnv)
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    SuiteFixture::TearDown();
}

bool LauncherRoadFixture::installModule(const QString &program) {
    const QString from = builtSuiteDir() + QStringLiteral("PlugIn/");
    const QString descriptor = program + QStringLiteral(".png");
    // The old descriptor goes first, and the new one follows only after the program was copied, so
    // a failed program copy leaves no descriptor behind.
    QFile::remove(plugInPath() + descriptor);
    return copyExecutable(from + program, plugInPath() + program) &&
           QFile::copy(from + descriptor, plugInPath() + descriptor);
}

bool LauncherRoadFixture::command(const std::function<void()> &run, const std::function<void()> &clerk,
                                  int timeoutMs) {
    bool done = false;
    QTimer::singleShot(0, [&] {
        clerk();
        done = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { killChildProcesses(); });
    watchdog.start(timeoutMs);
    run();
    watchdog.stop();
    // The clerk's steps always finish before the module can end.
    return done;
}

} // namespace dvltest
