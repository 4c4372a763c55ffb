#include "ui/statushints.h"

#include <QApplication>
#include <QWidget>

namespace dvl::ui {

StatusHints::StatusHints(QWidget *window, std::function<void(const QString &)> show)
    : QObject(window), m_window(window), m_show(std::move(show)) {
    connect(qApp, &QApplication::focusChanged, this, &StatusHints::focusMoved);
}

void StatusHints::add(QWidget *control, const QString &hint) {
    m_hints.insert(control, hint);
    // A control that goes away takes its hint along, so no other widget at
    // its address inherits it.
    connect(control, &QObject::destroyed, this, [this, control] { m_hints.remove(control); });
}

void StatusHints::focusMoved(QWidget *old, QWidget *now) {
    if (!m_window || !now || now->window() != m_window->window()) return;
    if (const auto it = m_hints.constFind(now); it != m_hints.constEnd())
        m_show(it.value());
    else if (old && m_hints.contains(old))
        m_show(QString());
}

} // namespace dvl::ui
