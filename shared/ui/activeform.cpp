/*
 * Turns Qt's focus-window changes into formActivated, emitting only for a window that differs from
 * the one remembered.
 */
#include "ui/activeform.h"

#include <QGuiApplication>

namespace dvl::ui {

ActiveFormWatcher &ActiveFormWatcher::instance() {
    static ActiveFormWatcher *watcher = new ActiveFormWatcher;
    return *watcher;
}

ActiveFormWatcher::ActiveFormWatcher() : QObject(qApp) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActiveFormWatcher::focusWindowChanged);
}

void ActiveFormWatcher::focusWindowChanged(QWindow *window) {
    if (!window || window == m_active) return;
    if (window->type() == Qt::Popup || window->type() == Qt::ToolTip) return;
    // Set before the signal, so a slot that calls activeForm() already gets the new window.
    m_active = window;
    Q_EMIT formActivated(window);
}

} // namespace dvl::ui
