#pragma once

class QScrollArea;

namespace dvl::ui {

/// Scrolls the area so that a control inside it that gets the focus is in
/// view, however the focus got there (Tab, Enter, a hop from another page).
void keepFocusInView(QScrollArea *area);

} // namespace dvl::ui
