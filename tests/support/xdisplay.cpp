/*
 * Runs a private X server and drives the windows on it with xdotool, one short-lived process for
 * each command. A successful start sets the display name, which every later command receives
 * through its environment, so start has to come first. Windows are addressed by a pattern for
 * their title. Input first focuses a matching window and then sends the keys to whatever has the
 * focus. The free functions at the end read and await lines in a text file.
 */
#include "xdisplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace dvltest {

VirtualDisplay::VirtualDisplay() = default;

VirtualDisplay::~VirtualDisplay() {
    // The server is first asked to end and killed only if it is still there after 3 s. This also
    // covers a start that returned false with the server running.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

bool VirtualDisplay::start(int timeoutMs) {
    // -displayfd: the server takes the first free display and writes its number
    // to the descriptor once it accepts connections.
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
    // Standard output carries the display number, so error output must not be mixed into it.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start();
    if (!m_server.waitForStarted(timeoutMs)) return false;
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    // Waits for the line break because output may arrive in pieces: "1" could be the beginning of
    // "12". A server that exits ends the wait early.
    while (!out.contains('\n') && timer.elapsed() < timeoutMs && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(100);
        out += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!out.contains('\n') || !ok) return false;
    // The output "7\n" gives the display name ":7".
    m_name = QStringLiteral(":%1").arg(number);
    return true;
}

QProcessEnvironment VirtualDisplay::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_name);
    // Replaces an inherited value such as "offscreen", with which a program would show no window
    // on this display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

// True only when the tool ran to its end with exit code 0. The channels are merged so that the
// warning below includes the tool's error text.
bool VirtualDisplay::xdotool(const QStringList &arguments, int timeoutMs) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(5000)) return false;
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(3000);
        qWarning("xdotool %s: no answer within %d ms", qPrintable(arguments.join(' ')), timeoutMs);
        return false;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("xdotool %s: %s", qPrintable(arguments.join(' ')), tool.readAll().constData());
        return false;
    }
    return true;
}

bool VirtualDisplay::waitForWindow(const QString &titleRegex, int timeoutMs) const {
    // With --sync the search blocks until a window matches, so the time limit is kept by xdotool()
    // killing the tool.
    return xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), titleRegex},
                   timeoutMs);
}

bool VirtualDisplay::focusWindow(const QString &titleRegex, int timeoutMs) const {
    // A window found may still be replaced while it is being shown (BadWindow):
    // tried again until the time is up.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // Each try gets the time that is left, but at least 100 ms: after 4950 of 5000 ms it is
        // 100, not 50. The whole call can therefore run slightly over its limit.
        const int left = qMax(int(timeoutMs - timer.elapsed()), 100);
        if (xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), titleRegex, QStringLiteral("windowfocus"),
                     QStringLiteral("--sync")},
                    left))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Keys go through XTEST to the focused window: a key sent to the window
// itself fails when the program closes that window at once.
bool VirtualDisplay::pressKey(const QString &titleRegex, const QString &key, int timeoutMs) const {
    // timeoutMs covers only the focusing; the key press has its own 5 s. No key is sent when
    // focusing fails, as it would reach some other window.
    return focusWindow(titleRegex, timeoutMs) &&
           xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key}, 5000);
}

bool VirtualDisplay::typeText(const QString &titleRegex, const QString &text, int timeoutMs) const {
    // At 20 ms a key, a text of about 500 characters would use up the 10 s by itself.
    return focusWindow(titleRegex, timeoutMs) &&
           xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}, 10000);
}

int VirtualDisplay::visibleWindows(const QString &titleRegex) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titleRegex});
    if (!tool.waitForFinished(5000)) {
        tool.kill();
        tool.waitForFinished(3000);
        // Not 0, so a search that failed is not taken for "no window" by a caller waiting for the
        // last one to vanish.
        return -1;
    }
    // Without --sync a search that finds nothing ends at once and lists nothing;
    // otherwise one window id a line.
    int count = 0;
    // "41\n42\n" splits into three pieces, the last one empty, and counts as 2.
    for (const QByteArray &line : tool.readAllStandardOutput().split('\n'))
        count += line.trimmed().isEmpty() ? 0 : 1;
    return count;
}

bool VirtualDisplay::waitForVisibleWindows(const QString &titleRegex, int count, int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    // Asks for exactly this number and looks once before checking the time. The limit is tested
    // only between searches, each of which may take up to 5 s or more.
    while (visibleWindows(titleRegex) != count) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(50);
    }
    return true;
}

bool VirtualDisplay::closeWindow(const QString &titleRegex, const QString &key, int timeoutMs) const {
    // The key press uses its own default time limit; timeoutMs applies to the disappearance. Every
    // visible window matching the pattern must be gone, not just the one that got the key.
    return pressKey(titleRegex, key) && waitForVisibleWindows(titleRegex, 0, timeoutMs);
}

QStringList readLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Drops the empty piece behind a final line break: "a\nb\n" gives two lines, and "a\n\n" keeps
    // its empty second one. An empty file gives no lines, just like one that cannot be opened.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool waitForLines(const QString &path, int count, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // A file that does not exist yet counts as zero lines, so the wait may begin before it is
    // created. A last line without its line break already counts.
    while (readLines(path).size() < count) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace dvltest
