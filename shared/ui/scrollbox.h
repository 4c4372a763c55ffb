#pragma once

class QMainWindow;
class QScrollArea;
class QWidget;

namespace dvl::ui {

/// Makes the scroll area bring every control of its form into view when the
/// control gets the focus (by Tab, by Enter, by a click or from code), as the
/// forms' scroll boxes do. Changes the form makes to the scroll position on
/// entering a control come first and stand when the control is in view. The
/// margin around the control is that of the Tab key in a scroll area. The
/// focus a window gives back to its control on becoming active again (after
/// a dialog, another program or a popup) moves nothing: the form stays where
/// the user left it.
void keepFocusInView(QScrollArea *area, int margin = 50);

/// Gives `control` the focus and leaves every scroll area around it where it is.
void focusKeepingScroll(QWidget *control);

/// The scroll box of an entry window whose form scrolls only up and down:
/// "ScrollBox1", the window's central widget, no horizontal bar, no focus.
QScrollArea *addVerticalScrollBox(QMainWindow *window);

/// The scroll box of an entry window whose form scrolls both ways:
/// "ScrollBox1", the window's central widget, bringing each focused control
/// into view.
QScrollArea *addScrollBox(QMainWindow *window);

} // namespace dvl::ui
