#pragma once

#include "db/table.h"
#include "print/canvas.h"
#include "print/pagefields.h"

namespace dvl::dgd {

/// The print window's progress bar runs from 0 to this maximum, one step
/// after each group of the sheet.
inline constexpr int progressMaximum = 21;

/// The one sheet of the declaration in sheet positions (0.1 mm from the
/// sheet's top-left corner), Courier New in three heights: every field as
/// stored, the gross masses of lines 1 to 5 unless one is exactly "0", the
/// place with the date as "dd.MM.yyyy" when there is one.
void seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress = {});

} // namespace dvl::dgd
