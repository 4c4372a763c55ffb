// Opens one window and ends as soon as it is shown: the yardstick against
// which a module's start-up is measured.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(848, 530);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
