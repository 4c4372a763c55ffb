#include "ui/scrollbox.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>

namespace dvl::ui {

void keepFocusInView(QScrollArea *area, int margin) {
    // While the area is being destroyed its children go and the focus moves,
    // but it is no scroll area any more: the checked cast says so, and then
    // there is nothing to keep in view.
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [guard = QPointer<QWidget>(area), margin](QWidget *, QWidget *now) {
                         QScrollArea *area = qobject_cast<QScrollArea *>(guard.data());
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

QScrollArea *addScrollBox(QMainWindow *window) {
    auto *area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("ScrollBox1"));
    window->setCentralWidget(area);
    keepFocusInView(area);
    return area;
}

} // namespace dvl::ui
