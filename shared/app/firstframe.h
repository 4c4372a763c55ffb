#pragma once

// Kept to this header and to Qt Widgets, so that the smallest yardstick
// program can report its first frame exactly the way the modules do.

#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace dvl {

/// The environment variable that makes a program report its first frame
/// (off while unset or empty).
inline const char *firstFrameVariable() {
    return "DVL_REPORT_SHOWN";
}

namespace detail {

// Waits for the first paint of any widget of one window. The whole frame is
// painted and flushed in one go, so a call queued from its first paint event
// runs once the frame is on the screen.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget *window, std::function<void()> done)
        : QObject(window), m_window(window), m_done(std::move(done)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::function<void()> done = std::move(m_done);
                deleteLater();
                done();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_done;
    bool m_seen = false;
};

} // namespace detail

/// Calls done once, after the window's first frame has been painted (the
/// window must be shown for that to happen).
inline void afterFirstFrame(QWidget *window, std::function<void()> done) {
    new detail::FirstFrameWatch(window, std::move(done));
}

/// When DVL_REPORT_SHOWN is set: after the window's first frame, writes the
/// line "shown" to standard output and calls end (the program ends there).
/// Benchmarks time a program's start-up to that line. False when not asked.
inline bool reportFirstFrameWhenAsked(QWidget *window, std::function<void()> end) {
    if (qEnvironmentVariableIsEmpty(firstFrameVariable())) return false;
    afterFirstFrame(window, [end = std::move(end)] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        end();
    });
    return true;
}

} // namespace dvl
