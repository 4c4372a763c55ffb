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

/// What covers what among the controls of a window. Of two controls of one
/// parent (a holder's controls taking part with it) the lower in the
/// stacking order is covered where the upper paints over what it must show,
/// or catches the clicks where it takes them. A caption must show its text
/// as drawn (font metrics, alignment, word wrap) and paints only that (its
/// whole place with a filled background); a check box its box and text; a
/// frame or group box its lines and title; an edit, memo, button or grid its
/// whole place, which it paints. Every control catches the clicks on its
/// whole place; edits, boxes and buttons take them. Passed over: hidden
/// controls (each page of a page control counts), two frames' lines, two
/// controls one layout places side by side. Each entry names the window,
/// the parent, both controls and their rectangles in the parent's
/// coordinates.
QStringList coveredControls(QWidget *window);

/// Lays the controls of a test's bare form out one under another (in the
/// order they were made, which Tab keeps), so that none lies on another.
void stackControls(QWidget *form);

/// Checks every window of the program as it is shown (once its layout has
/// settled, or when it is hidden before that) and reports a clipped or
/// covered text or control as a failure of the running test, so every test
/// that shows a window of a module checks its captions too.
void checkCaptionsOfShownWindows();

} // namespace dvltest
