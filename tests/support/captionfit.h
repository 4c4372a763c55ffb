#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace dvltest {

/// The texts of a window that do not fit their controls at the fonts in use:
/// labels, check boxes, radio buttons, push and tool buttons, group box
/// titles and the titles of grids and lists. Each entry names the control,
/// its text, the width it needs and the width it has. Hidden controls are
/// passed over. With `columnsWithinGrids`, a grid column that runs past its
/// grid's edge counts as clipped too (for windows sized to show every column).
QStringList clippedCaptions(QWidget *window, bool columnsWithinGrids = false);

/// What covers what among the controls of a window: for every two controls
/// of one parent (and the controls inside such a control's child widgets),
/// the part the lower one must show (a caption's text as drawn, a check
/// box's box and text, an edit, a memo, a frame's lines) against the part
/// the upper one paints or takes clicks on (an opaque control whole, a
/// caption only its text). Each entry names the window, both controls and
/// their rectangles in the parent's coordinates. Hidden controls are passed
/// over; the pages of a page control all count. Two frames sharing a line,
/// anything within a frame's lines, and two controls one layout places side
/// by side are no finding.
QStringList coveredControls(QWidget *window);

/// Lays the controls of a test's bare form out one under another (in the
/// order they were made, which Tab keeps), so that none lies on another.
void stackControls(QWidget *form);

/// Checks every window of the program as it is shown (once its layout has
/// settled) and reports a clipped or covered text or control as a failure of
/// the running test, so every test that shows a window of a module checks
/// its captions too.
void checkCaptionsOfShownWindows();

} // namespace dvltest
