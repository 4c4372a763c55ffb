/*
 * Listens to the application's focus changes and scrolls an area whenever the newly focused widget
 * lies inside its content widget.
 */
#include "ui/scrollfocus.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>

namespace dvl::ui {

void keepFocusInView(QScrollArea *area) {
    QPointer<QScrollArea> watched(area);
    QObject::connect(qApp, &QApplication::focusChanged, area, [watched](QWidget *, QWidget *now) {
        if (watched && now && watched->widget() && watched->widget()->isAncestorOf(now))
            watched->ensureWidgetVisible(now);
    });
}

} // namespace dvl::ui
