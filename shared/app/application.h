#pragma once

#include <QString>

class QApplication;

namespace dvl {

/// Sets up a program of the suite: the German locale whatever the system's,
/// Qt's own German texts (buttons "Ja", "Nein", "Abbrechen"), and the font
/// names the forms use mapped to the fonts installed here. SIGXFSZ is ignored,
/// so a write past the file-size limit fails like any other write.
void initApplication(QApplication &app, const QString &applicationTitle);

/// The application title: message boxes and input boxes carry it as caption.
/// (Qt's display name is left alone, as Qt would append it to every window title.)
void setApplicationTitle(const QString &title);
QString applicationTitle();

/// The folder of the running program, ending in "/".
QString programFolder();

/// Adds a trailing "/" when missing.
QString withTrailingSlash(const QString &path);

/// The suite's date format, "dd.MM.yyyy".
inline QString dateFormat() { return QStringLiteral("dd.MM.yyyy"); }

} // namespace dvl
