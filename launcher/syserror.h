#pragma once

#include <QString>

namespace dvl {

/// The German words for a failed system call's errno ("Keine Berechtigung.",
/// "Der Datenträger ist voll." ...), never empty.
QString germanSystemError(int error);

/// Why the folder cannot be made (or used): the German reason, empty when it
/// exists as a folder or was made now.
QString makeFolder(const QString &path);

} // namespace dvl
