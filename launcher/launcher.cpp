#include "launcher.h"

#include "app/application.h"
#include "tfrmmain.h"
#include "ui/messages.h"

#include <QApplication>
#include <exception>

int runLauncher(QApplication &app) {
    try {
        TfrmMain main;
        if (main.FormCreate() == TfrmMain::CreateResult::AlreadyRunning)
            return 1;
        dvl::setApplicationTitle(QStringLiteral("Dovaris light"));
        main.show();
        return app.exec();
    } catch (const std::exception &e) {
        dvl::showMessage(dvl::MsgKind::Error, QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
