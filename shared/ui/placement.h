#pragma once

class QWidget;

namespace dvl::ui {

/// Places a window (frame included) in the middle of its screen's work area.
void centreOnScreen(QWidget *window);

} // namespace dvl::ui
