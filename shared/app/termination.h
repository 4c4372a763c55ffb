#pragma once

#include <QObject>

class QSocketNotifier;

namespace dvl {

/// Turns SIGTERM and SIGINT into a Qt signal delivered by the event loop, so
/// that a program asked to end (by the session, by a test) stores its pending
/// work and ends through its own code rather than being cut off.
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    /// Installs the signal handlers once and returns the watcher.
    static TerminationWatcher &install();
    ~TerminationWatcher() override;

    /// Whether an end was asked for.
    bool requested() const { return m_requested; }

Q_SIGNALS:
    void terminationRequested();

private:
    TerminationWatcher();
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};

} // namespace dvl
