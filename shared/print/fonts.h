#pragma once

#include "print/canvas.h"

#include <QFont>

namespace dvl::print {

/// The Qt font for a print font, sized in canvas units (0.1 mm): pixel size =
/// em height, a narrow width applied as horizontal stretch. "Courier New" and
/// "Arial" resolve to the metric-compatible Liberation fonts.
QFont qtFont(const FontSpec &spec);

/// Width of a text in 0.1 mm in that font.
int measureText(const FontSpec &spec, const QString &text);

} // namespace dvl::print
