/*
 * Runs a blocking command while queued steps operate the program it waits for. Both the steps and
 * the watchdog depend on the command processing events; on timeout the watchdog kills the child
 * processes so that the command's wait can end.
 */
#include "clerkroad.h"

#include <csignal>
#include <QDirIterator>
#include <QFile>
#include <QTimer>

namespace dvltest {

void killChildProcesses() {
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        // The kernel lists children under the thread that started them, so each thread's list is
        // read.
        QFile children(tasks.next() + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &pid : children.readAll().split(' '))
            if (pid.trimmed().toInt() > 0) ::kill(pid.trimmed().toInt(), SIGKILL);
    }
}

bool runWithClerk(const std::function<void()> &command, const std::function<void()> &clerk, int timeoutMs) {
    bool done = false;
    QTimer::singleShot(0, [&] {
        clerk();
        done = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { killChildProcesses(); });
    watchdog.start(timeoutMs);
    command();
    watchdog.stop();
    return done;
}

} // namespace dvltest
