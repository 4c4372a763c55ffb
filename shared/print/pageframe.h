#pragma once

#include <QPointF>

namespace dvl::print {

/// An upright A4 sheet in 0.1 mm; a sideways sheet swaps them.
constexpr int SheetWidth = 2100;
constexpr int SheetHeight = 2970;

/// The page frame: where sheet positions land on a printer's printable area.
/// The sheet is centred on the printable area (its size in whole millimetres)
/// and moved by the calibration of the page's settings row: a positive
/// `spalte` moves the print to the left, a positive `zeile` moves it down. A
/// sheet position (x, y) lands at (x - xOffset, y + yOffset), measured in
/// 0.1 mm from the printable area's top-left corner with y downward.
struct PageFrame {
    int xOffset = 0; ///< `XOffSet`
    int yOffset = 0; ///< `YOffSet`

    static PageFrame centred(int printableWidthMm, int printableHeightMm, int spalte, int zeile,
                             bool sideways = false) noexcept;

    QPointF toPrintable(double x, double y) const noexcept { return {x - xOffset, y + yOffset}; }
    friend bool operator==(const PageFrame &, const PageFrame &) = default;
};

/// A printer's printable length in the whole millimetres the page frame
/// centres on (the nearest whole millimetre).
int wholeMillimetres(double mm) noexcept;

} // namespace dvl::print
