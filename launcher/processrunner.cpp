/*
 * Starts a program through QProcess and waits for its end in a local event loop, while an
 * application-wide event filter drops user input. The path is checked first, then the signals are
 * connected, and the loop is entered only after a confirmed start. The program's exit code is not
 * looked at.
 */
#include "processrunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace dvl {
namespace {

// Swallows the user's input while a started program runs, so that clicks made
// meanwhile do not fire once it has ended.
class InputBlocker : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

bool runProgramAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder) {
    const QFileInfo info(program);
    if (!info.exists() || !info.isFile() || !info.isExecutable())
        return false;
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process](QProcess::ProcessError error) {
        // An error while the program still runs, such as a failed read, must not end the wait.
        if (error == QProcess::FailedToStart || process.state() == QProcess::NotRunning)
            loop.quit();
    });
    process.start();
    if (!process.waitForStarted(10000))
        return false;
    // A quit() sent before exec() has no effect, so entering the loop for a program that has
    // already ended could wait forever.
    if (process.state() != QProcess::NotRunning) {
        InputBlocker blocker;
        // Installed on the application object, the filter sees events before their receivers do.
        QCoreApplication::instance()->installEventFilter(&blocker);
        loop.exec();
        QCoreApplication::instance()->removeEventFilter(&blocker);
    }
    return true;
}

} // namespace dvl
