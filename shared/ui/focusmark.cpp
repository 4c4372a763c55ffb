/*
 * Colours widgets while a control has the focus. markFocus() attaches a FocusMark to the control,
 * which remembers each target's palette, paints the targets on FocusIn, and on FocusOut paints the
 * leave colours or puts the remembered palette back.
 */
#include "ui/focusmark.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace dvl::ui {

void paintMark(QWidget *w, const MarkColors &colors) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colors.background);
    p.setColor(QPalette::Button, colors.background);
    p.setColor(QPalette::WindowText, colors.text);
    p.setColor(QPalette::ButtonText, colors.text);
    w->setPalette(p);
    // Without this, a plain child such as a label would not fill its background with the new
    // colour.
    w->setAutoFillBackground(true);
}

namespace {

void paint(QWidget *w, const MarkColors &colors) {
    paintMark(w, colors);
}

class FocusMark : public QObject {
public:
    FocusMark(QWidget *control, QList<QWidget *> targets, std::optional<MarkColors> leave, MarkColors marked)
        : QObject(control), m_leave(leave), m_marked(marked) {
        // The colours are remembered at this moment, so a palette set on a target later is lost at
        // the next FocusOut without leave colours.
        for (QWidget *t : targets)
            m_targets.append({t, t->palette(), t->autoFillBackground()});
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusIn) {
            for (const Target &t : std::as_const(m_targets))
                if (t.widget) paint(t.widget, m_marked);
        } else if (event->type() == QEvent::FocusOut) {
            for (const Target &t : std::as_const(m_targets)) {
                // A target may be destroyed before the control.
                if (!t.widget) continue;
                if (m_leave) {
                    paint(t.widget, *m_leave);
                } else {
                    t.widget->setPalette(t.palette);
                    t.widget->setAutoFillBackground(t.autoFill);
                }
            }
        }
        // The control still handles its own focus events.
        return false;
    }

private:
    struct Target {
        QPointer<QWidget> widget;
        QPalette palette;
        bool autoFill;
    };
    QList<Target> m_targets;
    std::optional<MarkColors> m_leave;
    MarkColors m_marked;
};

} // namespace

void markFocus(QWidget *control, QList<QWidget *> targets, std::optional<MarkColors> leave,
               MarkColors marked) {
    if (targets.isEmpty()) targets << control;
    // Owned by the control, so nothing has to delete it.
    new FocusMark(control, targets, leave, marked);
}

} // namespace dvl::ui
