#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

namespace dvl::db {
class Table;
}

namespace dvl::movecertone {

using print::Progress;

/// "Courier New", regular, at this height.
print::FontSpec pageFont(int height);
/// The narrow font of the export document in box 11: a 3.5 mm character cell, each
/// character 1.2 mm wide.
print::FontSpec narrowFont();

/// Front page: boxes 1 to 12 of the EUR.1, in sheet positions.
void seite1(print::Canvas &canvas, const db::Table &doc, const Progress &progress = {});
/// Back page: the exporter's declaration.
void seite2(print::Canvas &canvas, const db::Table &doc, const Progress &progress = {});

} // namespace dvl::movecertone
