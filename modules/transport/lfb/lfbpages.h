#pragma once

#include "db/table.h"
#include "print/canvas.h"
#include "print/pagefields.h"

namespace dvl::lfb {

/// The print window's progress bar runs from 0 to this maximum; a sheet
/// moves it on in this many steps.
inline constexpr int progressMaximum = 28;
inline constexpr int progressSteps = 27;

/// The one sheet of the air waybill in sheet positions (0.1 mm from the
/// sheet's top-left corner), Courier New 40 throughout: every field as
/// typed, the four Boolean boxes as "X" when set. `BelegNr` and `Datum` are
/// not printed. The progress gets 1, 2, ... 27 after each block.
void seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress = {});

} // namespace dvl::lfb
