#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace dvltest {

/// A private X server (Xvfb) for tests that run the suite's programs as real
/// processes with real windows. It picks a free display number itself, so
/// tests can run side by side. There is no window manager: a window gets the
/// focus only when xdotool gives it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    /// Starts the server; false when it is not ready within the time.
    bool start(int timeoutMs = 10000);
    /// The display name, for example ":3".
    QString name() const { return m_name; }
    /// The environment of a program shown on this display (the test's own
    /// environment plus DISPLAY and the xcb platform).
    QProcessEnvironment environment() const;

    /// Runs xdotool with the arguments on this display, killed after the time.
    bool xdotool(const QStringList &arguments, int timeoutMs = 10000) const;
    /// Waits until a visible window whose title matches the regular expression exists.
    bool waitForWindow(const QString &titleRegex, int timeoutMs = 10000) const;
    /// Waits for a visible window matching the title and gives it the focus.
    bool focusWindow(const QString &titleRegex, int timeoutMs = 10000) const;
    /// Gives the window the focus and presses the key there (as a user
    /// answering a message box would), for example "Return" or "Escape".
    bool pressKey(const QString &titleRegex, const QString &key = QStringLiteral("Return"),
                  int timeoutMs = 10000) const;
    /// Gives the window the focus and types the text into its focused control.
    bool typeText(const QString &titleRegex, const QString &text, int timeoutMs = 10000) const;
    /// How many visible windows have a title that matches.
    int visibleWindows(const QString &titleRegex) const;
    /// Waits until that many visible windows have a title that matches.
    bool waitForVisibleWindows(const QString &titleRegex, int count, int timeoutMs = 20000) const;
    /// Presses the key that closes the window ("&Schließen") and waits until
    /// no visible window has that title: the program takes its keys in turn,
    /// so keys meant for the next window would otherwise reach this one while
    /// it is still open.
    bool closeWindow(const QString &titleRegex, const QString &key = QStringLiteral("alt+s"),
                     int timeoutMs = 20000) const;

private:
    QProcess m_server;
    QString m_name;
};

/// The lines of a text file (none when it does not exist).
QStringList readLines(const QString &path);

/// Waits until the file has at least `count` lines; false after the time.
bool waitForLines(const QString &path, int count, int timeoutMs = 10000);

} // namespace dvltest
