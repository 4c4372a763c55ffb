#pragma once

class QApplication;
class TfrmMain;

/// The launcher's start-up: main window, single-instance rule, login, message loop.
int runLauncher(QApplication &app);

/// The login step: the login dialog, then the application title "Dovaris light"
/// and the user kept for the main window. False when the launcher must end.
bool launcherLogin(TfrmMain &main);
