/*
 * Sets up the Qt application and returns runLauncher()'s result as exit code.
 */
#include "launcher.h"
#include "ui/programsetup.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    dvl::initApplication(app, QStringLiteral("Dovaris Light"));
    return runLauncher(app);
}
