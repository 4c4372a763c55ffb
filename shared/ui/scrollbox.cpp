#include "ui/scrollbox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace dvl::ui {
namespace {

// Notes the reason of each focus change: the application announces the change
// after the focus event that carries it, and without it.
class FocusReasonNote : public QObject {
public:
    using QObject::QObject;
    Qt::FocusReason last = Qt::OtherFocusReason;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn) last = static_cast<QFocusEvent *>(event)->reason();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepFocusInView(QScrollArea *area, int margin) {
    auto *reason = new FocusReasonNote(area);
    qApp->installEventFilter(reason);
    // While the area is being destroyed its children go and the focus moves,
    // but it is no scroll area any more: the checked cast says so, and then
    // there is nothing to keep in view.
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [guard = QPointer<QWidget>(area), reason, margin](QWidget *, QWidget *now) {
                         QScrollArea *area = qobject_cast<QScrollArea *>(guard.data());
                         if (!area || !now || !area->widget() || !area->widget()->isAncestorOf(now)) return;
                         if (reason->last == Qt::ActiveWindowFocusReason ||
                             reason->last == Qt::PopupFocusReason)
                             return;
                         area->ensureWidgetVisible(now, margin, margin);
                     });
}

void focusKeepingScroll(QWidget *control) {
    if (!control) return;
    QList<std::pair<QScrollBar *, int>> kept;
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                kept.append({bar, bar->value()});
    control->setFocus(Qt::OtherFocusReason);
    for (const auto &[bar, value] : kept)
        bar->setValue(value);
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
