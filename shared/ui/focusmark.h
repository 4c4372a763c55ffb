#pragma once

#include <optional>
#include <QColor>
#include <QList>

class QWidget;

namespace dvl::ui {

/// Colours of a focus mark.
struct MarkColors {
    QColor background;
    QColor text;
};

/// Navy background with white text: the mark of the focused check box.
inline MarkColors focusMarkColors() {
    return {QColor(0, 0, 128), QColor(255, 255, 255)};
}
/// Button face with blue text: what several forms give a check box on leaving.
inline MarkColors buttonFaceBlue() {
    return {QColor(240, 240, 240), QColor(0, 0, 255)};
}

/// Gives a widget the colours of a mark (background and text) at once, for
/// example the colours a mark leaves behind, before it is first focused.
void paintMark(QWidget *widget, const MarkColors &colors);

/// While `control` has the focus, `targets` (by default the control itself,
/// for example its caption labels) show `marked` colours. On leaving they get
/// `leave` colours, or without them their own colours back.
void markFocus(QWidget *control, QList<QWidget *> targets = {},
               std::optional<MarkColors> leave = std::nullopt, MarkColors marked = focusMarkColors());

} // namespace dvl::ui
