/*
 * Creates the main window, asks for a login against its ABSDatabase2 and enters the event loop
 * only once that login has succeeded.
 */
#include "launcher.h"

#include "app/application.h"
#include "tfrmmain.h"
#include "tpassworddlg.h"
#include "ui/messages.h"

#include <exception>
#include <QApplication>

bool launcherLogin(TfrmMain &main) {
    TPasswordDlg dialog(main.ABSDatabase2());
    if (!dialog.isReady()) {
        // Without the users table nobody can be checked, so nobody gets in.
        dvl::showMessage(dvl::MsgKind::Error, dialog.lastError());
        return false;
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    main.setLoggedInUser(dialog.userName(), dialog.userFunktion());
    dvl::setApplicationTitle(QStringLiteral("Dovaris light"));
    return true;
}

int runLauncher(QApplication &app) {
    try {
        TfrmMain main;
        // A program that is already running ends this one with 1, while a cancelled or impossible
        // login counts as a normal end with 0.
        if (main.FormCreate() == TfrmMain::CreateResult::AlreadyRunning) return 1;
        if (!launcherLogin(main)) return 0;
        main.show();
        return app.exec();
    } catch (const std::exception &e) {
        dvl::showMessage(dvl::MsgKind::Error, QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
