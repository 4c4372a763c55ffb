/*
 * Keeps the application title in one process-wide string, with the application's name as fallback
 * while it is empty, and builds folder paths.
 */
#include "app/application.h"

#include <QCoreApplication>

namespace dvl {

QString withTrailingSlash(const QString &path) {
    // An empty path stays empty, as a lone "/" would mean the root folder.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

namespace {
QString &titleSlot() {
    static QString title;
    return title;
}
} // namespace

void setApplicationTitle(const QString &title) { titleSlot() = title; }

QString applicationTitle() {
    return titleSlot().isEmpty() ? QCoreApplication::applicationName() : titleSlot();
}

QString programFolder() { return withTrailingSlash(QCoreApplication::applicationDirPath()); }

} // namespace dvl
