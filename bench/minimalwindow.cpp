// Opens one window and ends as soon as it is shown: the yardstick against
// which a module's start-up is measured. With DVL_REPORT_SHOWN set it reports
// its first frame as the modules do.
#include "app/firstframe.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(848, 530);
    window.show();
    if (!dvl::reportFirstFrameWhenAsked(&window, [] { QCoreApplication::quit(); }))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
