#pragma once

#include <QString>

class QApplication;

namespace dvl {

/// Sets up a program of the suite: the German locale whatever the system's,
/// Qt's own German texts (buttons "Ja", "Nein", "Abbrechen"), the font names
/// the forms use mapped to the fonts installed here, the application title
/// and the Alt-key settling of every window. SIGXFSZ is ignored, so a write
/// past the file-size limit fails like any other write.
void initApplication(QApplication &app, const QString &applicationTitle);

} // namespace dvl
