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

/// Checks every window of the program as it is shown (once its layout has
/// settled) and reports a clipped text as a failure of the running test, so
/// every test that shows a window of a module checks its captions too.
void checkCaptionsOfShownWindows();

} // namespace dvltest
