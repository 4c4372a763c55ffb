#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

namespace dvl::db {
class Table;
}

namespace dvl::medmovecert {

using print::Progress;

/// The print font of both pages: "Courier New" 3.5 mm, bold when the user
/// asked for bold fields.
print::FontSpec pageFont(bool bold, int height = 35);

/// Front page: boxes 1 to 12 of the EUR-MED, in sheet positions.
void seite1(print::Canvas &canvas, const db::Table &doc, bool bold, const Progress &progress = {});
/// Back page: the exporter's explanations.
void seite2(print::Canvas &canvas, const db::Table &doc, bool bold, const Progress &progress = {});

} // namespace dvl::medmovecert
