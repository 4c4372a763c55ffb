#pragma once

#include <QString>
#include <memory>

class QLocalServer;

namespace dvl {

/// The sign that the launcher runs: a local socket in Linux's abstract
/// namespace, named after the user and the user's session folder. A second
/// listener fails while the first lives, and the kernel frees the name when the
/// launcher ends in any way, so no left-over file can fake it.
class LauncherSign {
public:
    LauncherSign();
    ~LauncherSign();

    /// Takes the sign; false when another launcher holds it.
    bool acquire();
    void release();
    bool isHeld() const;

    /// Whether a launcher of this user session holds the sign.
    static bool isRunning();
    /// The socket name of the current user session.
    static QString socketName();

private:
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace dvl
