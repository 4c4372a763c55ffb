#include "ui/scrollbox.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>

namespace dvl::ui {

void keepFocusInView(QScrollArea *area, int margin) {
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [area = QPointer<QScrollArea>(area), margin](QWidget *, QWidget *now) {
                         if (!area || !now || !area->widget() || !area->widget()->isAncestorOf(now)) return;
                         area->ensureWidgetVisible(now, margin, margin);
                     });
}

QScrollArea *addVerticalScrollBox(QMainWindow *window) {
    auto *area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("ScrollBox1"));
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->setCentralWidget(area);
    return area;
}

} // namespace dvl::ui
