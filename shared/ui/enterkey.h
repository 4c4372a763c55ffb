#pragma once

class QWidget;

namespace dvl::ui {

/// Makes the Enter key of `window` move the focus to the next control in tab
/// order, as the forms of the suite do. Multi-line text controls (memos) and
/// controls marked with setKeepsEnter keep their Enter. With swallow false the
/// key still reaches the control after the focus has moved.
void installEnterNavigation(QWidget *window, bool swallow = true);

/// Marks a control (and the controls inside it) to keep Enter for itself.
void setKeepsEnter(QWidget *control, bool keeps = true);

/// Moves the focus from `from` to the next control of its window that takes
/// the focus by Tab; false when there is none.
bool focusNextControl(QWidget *from);

} // namespace dvl::ui
