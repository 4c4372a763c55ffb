/*
 * Turns errno values into German sentences and creates folder paths, giving a readable reason on
 * failure. makeFolder() walks the path one component at a time and has germanSystemError() word
 * the failing step. An empty string means success.
 */
#include "syserror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace dvl {

QString germanSystemError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung.");
    case ENOENT:
        return QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden.");
    case EEXIST:
        return QStringLiteral("An seiner Stelle liegt bereits eine Datei.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("An seiner Stelle liegt ein Ordner.");
    case ELOOP:
        return QStringLiteral("Der Pfad enthält einen Verweis, der im Kreis führt.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Pfad ist zu lang.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Der Datenträger ist voll.");
    case EIO:
        return QStringLiteral("Beim Lesen oder Schreiben ist ein Ein-/Ausgabefehler aufgetreten.");
    case ENOMEM:
        return QStringLiteral("Es ist nicht genügend Arbeitsspeicher vorhanden.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt.");
    // Unlisted codes keep their number, so 22 gives "Systemfehler 22."
    default:
        return QStringLiteral("Systemfehler %1.").arg(error);
    }
}

QString makeFolder(const QString &path) {
    // Cleaning removes "..", doubled and trailing slashes, so at equals clean only on the last
    // part. "/a/b/../c/" becomes "/a/c" and is walked as "/a", then "/a/c".
    QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Every missing folder from the top down, so that the failing one tells why.
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString at;
    for (const QString &part : parts) {
        at += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(at);
        struct stat st {};
        if (::stat(name.constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            // When "/a/b" is wanted, a file at "/a/b" gives EEXIST and a file at "/a" gives
            // ENOTDIR.
            return germanSystemError(at == clean ? EEXIST : ENOTDIR);
        }
        if (errno != ENOENT) return germanSystemError(errno);
        // stat() follows links, so a dangling one looks missing. mkdir() would then fail with
        // EEXIST, which the next step accepts, and the failure would go unreported.
        if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return QStringLiteral("An seiner Stelle liegt ein Verweis, der ins Leere führt.");
        // EEXIST is accepted because another process may have created the folder since stat().
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST) return germanSystemError(errno);
    }
    return {};
}

} // namespace dvl
