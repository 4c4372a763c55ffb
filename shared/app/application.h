#pragma once

#include <QString>

namespace dvl {

/// The application title: message boxes and input boxes carry it as caption.
/// (Qt's display name is left alone, as Qt would append it to every window title.)
void setApplicationTitle(const QString &title);
QString applicationTitle();

/// The folder of the running program, ending in "/".
QString programFolder();

/// Adds a trailing "/" when missing.
QString withTrailingSlash(const QString &path);

} // namespace dvl
