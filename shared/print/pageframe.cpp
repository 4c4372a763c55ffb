#include "print/pageframe.h"

#include <cmath>

namespace dvl::print {

PageFrame PageFrame::centred(int printableWidthMm, int printableHeightMm, int spalte, int zeile,
                             bool sideways) noexcept {
    const int sheetWidth = sideways ? SheetHeight : SheetWidth;
    const int sheetHeight = sideways ? SheetWidth : SheetHeight;
    // Both differences are multiples of ten, so the halves are exact (and
    // integer division truncates towards zero as the offsets always did).
    return PageFrame{(sheetWidth - 10 * printableWidthMm) / 2 + spalte,
                     (10 * printableHeightMm - sheetHeight) / 2 + zeile};
}

int wholeMillimetres(double mm) noexcept {
    return int(std::lround(mm));
}

} // namespace dvl::print
