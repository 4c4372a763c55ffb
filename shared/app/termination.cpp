/*
 * Carries SIGTERM and SIGINT from the signal handler into the event loop. The handler writes a
 * byte into a socket pair, a notifier wakes at the other end, and readSignal emits the Qt signal.
 */
#include "app/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dvl {
namespace {

// Global because a signal handler gets no object: it writes to the first end, and the notifier
// watches the second.
int g_pipe[2] = {-1, -1};

// Only an async-signal-safe write here; the event loop does the rest.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
}

} // namespace

TerminationWatcher &TerminationWatcher::install() {
    // The application object becomes the parent, so it must exist before the first call.
    static TerminationWatcher *watcher = new TerminationWatcher;
    return *watcher;
}

TerminationWatcher::TerminationWatcher() : QObject(QCoreApplication::instance()) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher() {
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
}

void TerminationWatcher::readSignal() {
    char buffer[16];
    // Emptying the socket keeps the notifier from firing again for the same bytes. Signals that
    // arrived together are reported once.
    while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
    }
    m_requested = true;
    Q_EMIT terminationRequested();
}

} // namespace dvl
