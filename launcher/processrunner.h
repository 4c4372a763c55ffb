#pragma once

#include <QString>
#include <QStringList>

namespace dvl {

/// Starts a program with an argument list (never through a shell) in the given
/// working folder and returns when it has ended. User input to this program's
/// windows is ignored meanwhile, but they keep repainting. False when the
/// program could not be started.
bool runProgramAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder);

} // namespace dvl
