#pragma once

#include "db/table.h"
#include "print/canvas.h"
#include "print/pagefields.h"

namespace dvl::roadwaybill {

/// The print window's progress bar runs from 0 to this maximum, 10 after
/// each group of boxes.
inline constexpr int progressMaximum = 150;
inline constexpr int progressStep = 10;

/// The one sheet of the consignment note in sheet positions (0.1 mm from
/// the sheet's top-left corner), Courier New 40 throughout: every text field
/// as typed, "X" for a true `E5` or `E6`. `BelegNr` and `Datum` are not
/// printed.
void seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress = {});

} // namespace dvl::roadwaybill
