#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

namespace dvl::db {
class Table;
}

namespace dvl::tariffruling {

/// Characters of a boxed item stand this far apart, the first at the item's x.
constexpr int BoxPitch = 40;

/// The front sheet: the customs office's box and boxes 1 to 8, in sheet
/// positions. The progress goes up by 10 after each box and ends at 100.
void Seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress = {});
/// The back sheet: boxes 9 to 14.
void Seite2(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress = {});

} // namespace dvl::tariffruling
