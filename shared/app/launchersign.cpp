/*
 * Marks a running launcher by listening on a local socket whose name is derived from the user and
 * session. acquire takes the name, release or the destructor gives it up, and isRunning probes it
 * by connecting. No data passes over a connection.
 */
#include "app/launchersign.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace dvl {

LauncherSign::LauncherSign() = default;
LauncherSign::~LauncherSign() { release(); }

QString LauncherSign::socketName() {
    const QByteArray session = qgetenv("XDG_RUNTIME_DIR");
    const QString sessionHash =
        QString::fromLatin1(QCryptographicHash::hash(session, QCryptographicHash::Sha1).toHex().left(12));
    // Twelve hex digits stand for the folder path, which keeps the name short and free of slashes.
    return QStringLiteral("DovarisLight.%1.%2").arg(::getuid()).arg(sessionHash);
}

bool LauncherSign::acquire() {
    if (isHeld())
        return true;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!m_server->listen(socketName())) {
        // Dropping the server keeps isHeld false and lets a later acquire try again.
        m_server.reset();
        return false;
    }
    // Modules only look whether the name answers; connections are dropped.
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [server = m_server.get()] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
        }
    });
    return true;
}

void LauncherSign::release() {
    if (m_server) {
        m_server->close();
        m_server.reset();
    }
}

bool LauncherSign::isHeld() const { return m_server && m_server->isListening(); }

bool LauncherSign::isRunning() {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(socketName());
    // Waits one second at most, so the caller can block that long.
    const bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

} // namespace dvl
