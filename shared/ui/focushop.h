#pragma once

#include <functional>

class QTabWidget;
class QWidget;

namespace dvl::ui {

/// Calls `handler` each time the focus moves from `control` to another
/// control of the same window, by any means (Tab, Enter, a click, a page
/// change). Focus that goes to another window or program does not count,
/// nor the menu bar taking the keyboard for a moment (Alt), nor the focus
/// that focusOnNextPage moves while it shows the next page.
void onFocusLeave(QWidget *control, std::function<void()> handler);

/// Calls `handler` each time `control` is entered: it gets the focus by Tab,
/// Enter, a click or from code. The focus that a window gives back to its
/// control when it becomes active again (or a popup closes) is no entering.
/// The handler runs before the focus change is announced to the application.
void onFocusEnter(QWidget *control, std::function<void()> handler);

/// Shows the page after the one that holds `from` (after the last page the
/// first) and puts the focus into `target`. The edit the page last had the
/// focus in gets it on the way for a moment; its leave handlers do not run.
void focusOnNextPage(QTabWidget *pages, QWidget *from, QWidget *target);

} // namespace dvl::ui
