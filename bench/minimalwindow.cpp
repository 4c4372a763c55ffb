// Opens one window and ends as soon as it is shown: the yardstick against
// which a module's start-up is measured. With DVL_REPORT_SHOWN set it reports
// its first frame as the modules do. With --form the window is a bare entry
// window of the modules' kind without any data: a main window with the menu
// "&Schließen" / "&Drucken", a status bar and a label and an edit in the
// forms' fonts, which shows what Qt itself costs such a window.
#include "app/firstframe.h"

#include <memory>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (QCoreApplication::arguments().contains(QStringLiteral("--form"))) {
        auto form = std::make_unique<QMainWindow>();
        form->menuBar()->addAction(QStringLiteral("&Schließen"));
        form->menuBar()->addAction(QStringLiteral("&Drucken"));
        form->statusBar()->addWidget(new QLabel(QStringLiteral("Beleg-Nr. : 1")));
        auto *central = new QWidget(form.get());
        auto *label = new QLabel(QStringLiteral("Empfänger"), central);
        label->setGeometry(20, 20, 100, 21);
        auto *edit = new QLineEdit(QStringLiteral("Müller GmbH"), central);
        QFont courier(QStringLiteral("Liberation Mono"));
        courier.setPixelSize(13);
        edit->setFont(courier);
        edit->setGeometry(130, 20, 250, 21);
        form->setCentralWidget(central);
        window = std::move(form);
    } else {
        window = std::make_unique<QWidget>();
    }
    window->resize(848, 530);
    window->show();
    if (!dvl::reportFirstFrameWhenAsked(window.get(), [] { QCoreApplication::quit(); }))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
