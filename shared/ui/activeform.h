#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace dvl::ui {

/// Follows which window of the program is its active form: the window that
/// last had the focus. Switching to another program and back leaves the active
/// form as it was, so only a change between the program's own windows (or the
/// first window getting the focus) reports an activation; pop-ups never count.
class ActiveFormWatcher : public QObject {
    Q_OBJECT
public:
    static ActiveFormWatcher &instance();

    QWindow *activeForm() const { return m_active; }

    /// Takes note of the window that now has the focus (nullptr: another
    /// program has it). Called for every focus change of the program.
    void focusWindowChanged(QWindow *window);

Q_SIGNALS:
    /// The window became the program's active form.
    void formActivated(QWindow *window);

private:
    ActiveFormWatcher();
    QPointer<QWindow> m_active;
};

} // namespace dvl::ui
