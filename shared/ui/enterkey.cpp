#include "ui/enterkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace dvl::ui {
namespace {

constexpr const char *KeepsEnterProperty = "dvlKeepsEnter";

bool keepsEnter(QWidget *control, QWidget *window) {
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
            w->property(KeepsEnterProperty).toBool())
            return true;
        if (w == window) break;
    }
    return false;
}

// Watches the key presses of the whole program and acts on those that reach a
// control of its window, the way a form previews its keys.
class EnterNavigation : public QObject {
public:
    EnterNavigation(QWidget *window, bool swallow) : QObject(window), m_window(window), m_swallow(swallow) {
        qApp->installEventFilter(this);
    }
    ~EnterNavigation() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // Only the first delivery, to the focused control; a key passed on to
        // the parents is not a second Enter.
        auto *control = qobject_cast<QWidget *>(watched);
        if (!control || control != QApplication::focusWidget() || control->window() != m_window) return false;
        if (keepsEnter(control, m_window)) return false;
        focusNextControl(control);
        return m_swallow;
    }

private:
    QWidget *m_window;
    bool m_swallow;
};

} // namespace

void installEnterNavigation(QWidget *window, bool swallow) {
    new EnterNavigation(window, swallow);
}

void setKeepsEnter(QWidget *control, bool keeps) {
    control->setProperty(KeepsEnterProperty, keeps);
}

bool focusNextControl(QWidget *from) {
    QWidget *window = from->window();
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != window || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

} // namespace dvl::ui
