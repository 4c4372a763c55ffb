#include "ui/scrollbox.h"

#include <QApplication>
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

} // namespace dvl::ui
