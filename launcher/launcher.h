#pragma once

class QApplication;

/// The launcher's start-up: main window, single-instance rule, login, message loop.
int runLauncher(QApplication &app);
