/*
 * Builds the QApplication first, because initApplication and runLauncher both need it.
 */
#include "app/application.h"
#include "launcher.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    dvl::initApplication(app, QStringLiteral("Dovaris Light"));
    return runLauncher(app);
}
