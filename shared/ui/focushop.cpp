#include "ui/focushop.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace dvl::ui {
namespace {

// Set while a hop moves the focus. Showing a page hands the focus for a moment
// to the edit that last had it there; that edit was not left by the user, so
// its own hop must not run as well.
bool hopping = false;

} // namespace

void onFocusLeave(QWidget *control, std::function<void()> handler) {
    QPointer<QWidget> watched(control);
    QObject::connect(qApp, &QApplication::focusChanged, control,
                     [watched, handler = std::move(handler)](QWidget *old, QWidget *now) {
                         if (hopping || !watched || old != watched || !now || now == watched) return;
                         if (now->window() != watched->window()) return;
                         // Alt gives the menu bar the keyboard until its menu closes; the
                         // control has not been left for another one.
                         if (qobject_cast<QMenuBar *>(now)) return;
                         handler();
                     });
}

namespace {

class FocusEnterFilter : public QObject {
public:
    FocusEnterFilter(QWidget *control, std::function<void()> handler)
        : QObject(control), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onFocusEnter(QWidget *control, std::function<void()> handler) {
    // The filter is a child of the control and goes with it.
    control->installEventFilter(new FocusEnterFilter(control, std::move(handler)));
}

void focusOnNextPage(QTabWidget *pages, QWidget *from, QWidget *target) {
    if (!pages || pages->count() == 0) return;
    const QScopedValueRollback<bool> hop(hopping, true);
    int index = pages->currentIndex();
    for (int i = 0; i < pages->count(); ++i)
        if (from && pages->widget(i)->isAncestorOf(from)) index = i;
    pages->setCurrentIndex((index + 1) % pages->count());
    if (target) target->setFocus(Qt::OtherFocusReason);
}

} // namespace dvl::ui
