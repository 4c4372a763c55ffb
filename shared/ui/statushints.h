#pragma once

#include <functional>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace dvl::ui {

/// Hints of a window's controls in its status bar: entering a control with a
/// hint shows it, entering one without a hint from a control with one clears
/// the panel. Focus moves to other windows change nothing.
class StatusHints : public QObject {
    Q_OBJECT
public:
    /// `window` owns the hints; `show` writes a panel of its status bar.
    StatusHints(QWidget *window, std::function<void(const QString &)> show);

    void add(QWidget *control, const QString &hint);
    /// The hint of a control, empty when it has none.
    QString hint(QWidget *control) const { return m_hints.value(control); }

private:
    void focusMoved(QWidget *old, QWidget *now);

    QPointer<QWidget> m_window;
    std::function<void(const QString &)> m_show;
    QHash<QWidget *, QString> m_hints;
};

} // namespace dvl::ui
