#pragma once

#include "print/canvas.h"

#include <QFont>

namespace dvl::print {

/// How a print font is drawn: a Qt font at a whole pixel size and the painter
/// scale that gives it the em height (or cell height) and the character width
/// asked for, all in canvas units (0.1 mm).
struct FontGeometry {
    QFont font;
    double scaleX = 1.0;
    double scaleY = 1.0;
    /// From the top of the character cell down to the baseline.
    double ascent = 0.0;
    /// Ascent plus descent.
    double cellHeight = 0.0;
};

/// The geometry of a print font. "Courier New", "Arial" and "Times New Roman"
/// resolve to the metric-compatible Liberation fonts. A narrow width scales the
/// font horizontally so that each character of a monospaced font advances by
/// exactly that width (a proportional font: its average character width).
FontGeometry fontGeometry(const FontSpec &spec);

/// The Qt font of a print font at pixel size = em height, without a narrow
/// width (drawing code takes fontGeometry() for that).
QFont qtFont(const FontSpec &spec);

/// Advance width of a text in that font, in 0.1 mm, unrounded.
double textAdvance(const FontSpec &spec, const QString &text);

/// Width of a text in 0.1 mm in that font, rounded to whole units.
int measureText(const FontSpec &spec, const QString &text);

} // namespace dvl::print
