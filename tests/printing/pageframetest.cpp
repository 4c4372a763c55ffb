/*
 * Checks how a sheet position becomes a position on the printable area, and how wide and high the
 * print fonts come out. One table of frames serves two tests: the first compares the offsets that
 * PageFrame computes, the second draws lines through a PrinterCanvas and looks for them in the
 * pixels. The font tests compare fontGeometry(), textAdvance() and measureText() with the fonts'
 * known proportions, and the two kinds of canvas with each other.
 */
#include "print/pageframe.h"
#include "print/fonts.h"
#include "print/printercanvas.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

using namespace dvl::print;

namespace {

// Sizes are in mm, all other numbers in 0.1 mm. A 200 x 287 area on a 210 x 297 sheet leaves
// margins of 50 on each side, so xOffset is 50 + spalte and yOffset is -50 + zeile. The device
// position is sheetX - xOffset and sheetY + yOffset: with spalte 15 and zeile 25, (280, 120)
// becomes (215, 95).
struct FrameCase {
    int widthMm, heightMm, spalte, zeile;
    bool sideways;
    int xOffset, yOffset;
    int sheetX, sheetY;
    int deviceX, deviceY; // from the printable area's corner, y downward
};

// GoogleTest finds this by argument-dependent lookup when it names a failed case, so it must stay
// in the namespace of FrameCase.
void PrintTo(const FrameCase &c, std::ostream *os) {
    *os << c.widthMm << "x" << c.heightMm << (c.sideways ? " sideways" : "") << " spalte " << c.spalte
        << " zeile " << c.zeile;
}

const FrameCase frameCases[] = {
    {200, 287, 0, 0, false, 50, -50, 280, 120, 230, 70},
    {200, 287, 15, 25, false, 65, -25, 280, 120, 215, 95},   // positive spalte left, zeile down
    {200, 287, -20, -10, false, 30, -60, 280, 120, 250, 60}, // negative: right and up
    {216, 287, 0, 0, false, -30, -50, 280, 120, 310, 70},    // wider than A4
    {216, 287, 12, 0, false, -18, -50, 280, 120, 298, 70},
    {202, 293, 0, 0, false, 40, -20, 280, 120, 240, 100},
    {210, 297, 0, 0, false, 0, 0, 280, 120, 280, 120},     // no margins at all
    {287, 200, 0, 0, true, 50, -50, 2800, 150, 2750, 100}, // sideways sheet 2970 x 2100
    {287, 200, 10, 20, true, 60, -30, 2800, 150, 2740, 120},
};

class PageFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PageFrameTest, centresTheSheetAndAppliesTheCalibration) {
    const FrameCase &c = GetParam();
    const PageFrame frame = PageFrame::centred(c.widthMm, c.heightMm, c.spalte, c.zeile, c.sideways);
    EXPECT_EQ(frame.xOffset, c.xOffset);
    EXPECT_EQ(frame.yOffset, c.yOffset);
    EXPECT_EQ(frame.toPrintable(c.sheetX, c.sheetY), QPointF(c.deviceX, c.deviceY));
}

// The printer canvas puts sheet positions where the frame says: lines drawn
// on an image of the printable area, one pixel per 0.1 mm.
TEST_P(PageFrameTest, printerCanvasDrawsAtTheFramedPosition) {
    const FrameCase &c = GetParam();
    const PageFrame frame = PageFrame::centred(c.widthMm, c.heightMm, c.spalte, c.zeile, c.sideways);
    QImage image(c.widthMm * 10, c.heightMm * 10, QImage::Format_Grayscale8);
    // A new QImage has undefined contents, so the search for dark pixels needs a white ground.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        PrinterCanvas canvas(painter, nullptr, frame);
        canvas.drawLine(c.sheetX, c.sheetY, c.sheetX, c.sheetY + 300);
        canvas.drawLine(c.sheetX, c.sheetY, c.sheetX + 300, c.sheetY);
    }
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int left = -1;
    // The search runs 100 below the corner, where only the vertical line can be met, and the one
    // for the top edge runs 100 to the right of it. If no line is found the result stays -1 and
    // the comparison fails.
    for (int x = 0; x < image.width() && left < 0; ++x)
        if (dark(x, c.deviceY + 100)) left = x;
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        if (dark(c.deviceX + 100, y)) top = y;
    EXPECT_NEAR(left, c.deviceX, 1);
    EXPECT_NEAR(top, c.deviceY, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PageFrameTest, ::testing::ValuesIn(frameCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(PageFrame, printableSizeGoesToTheNearestWholeMillimetre) {
    // Rounding and not truncation is needed: 199.99999 is a 200 mm area with a floating point
    // error, and cutting it off would give 199.
    EXPECT_EQ(wholeMillimetres(200.0), 200);
    EXPECT_EQ(wholeMillimetres(202.94), 203);
    EXPECT_EQ(wholeMillimetres(289.94), 290);
    EXPECT_EQ(wholeMillimetres(199.99999), 200);
}

TEST(PrintFonts, windowsFacesComeOutAsTheMetricCompatibleLiberationFonts) {
    // QFontInfo tells which font was really picked, while QFont::family() would only repeat the
    // name that was asked for.
    EXPECT_EQ(QFontInfo(fontGeometry(FontSpec{.family = "Courier New"}).font).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(fontGeometry(FontSpec{.family = "Arial", .bold = true}).font).family(),
              "Liberation Sans");
}

TEST(PrintFonts, heightIsTheEmHeight) {
    // Courier New's cell is 2320 / 2048 em with 1705 / 2048 above the baseline.
    const FontGeometry g = fontGeometry(FontSpec{.height = 40});
    EXPECT_NEAR(g.ascent, 40.0 * 1705 / 2048, 0.05);
    EXPECT_NEAR(g.cellHeight, 40.0 * 2320 / 2048, 0.05);
    // Every character of the monospaced face advances 0.6 em.
    EXPECT_EQ(measureText(FontSpec{.height = 40}, QString(10, 'W')), 240);
}

// The text is 18 characters repeated four times, 72 in all, which is enough for the longest case
// of 65. Since each character advances 12, the width of 65 characters is 780 with no rounding
// error adding up along the line.
TEST(PrintFonts, narrowFontAdvancesExactlyItsWidthPerCharacter) {
    const FontSpec narrow{.family = "Courier New", .height = 35, .width = 12, .cellHeight = true};
    for (int n : {1, 2, 7, 20, 65}) {
        const QString text = QString("Ausfuhr 12/345-AB.").repeated(4).left(n);
        EXPECT_NEAR(textAdvance(narrow, text), 12.0 * n, 1e-6) << n;
        EXPECT_EQ(measureText(narrow, text), 12 * n) << n;
    }
    const FontGeometry g = fontGeometry(narrow);
    // A positive height asks for the character cell: 3.5 mm from top to bottom.
    EXPECT_NEAR(g.cellHeight, 35.0, 1e-6);
    EXPECT_NEAR(g.ascent, 35.0 * 1705 / 2320, 0.01);
    // Only the width shrinks: the narrow glyphs keep the cell's height.
    EXPECT_LT(g.scaleX, g.scaleY);
}

// Here the height of 40 is the em and not the cell, so the cell stays about 45.3 high although ten
// characters are narrowed to 150.
TEST(PrintFonts, narrowWidthAlsoAppliesToAnEmHeightFont) {
    const FontSpec narrow{.height = 40, .width = 15};
    EXPECT_NEAR(textAdvance(narrow, "ABCDEFGHIJ"), 150.0, 1e-6);
    EXPECT_NEAR(fontGeometry(narrow).cellHeight, 40.0 * 2320 / 2048, 0.05);
}

TEST(PrintFonts, printerCanvasMeasuresLikeTheRecordingCanvas) {
    // The image only gives the painter a device to work on; the test measures and draws nothing.
    QImage image(10, 10, QImage::Format_Grayscale8);
    QPainter painter(&image);
    PrinterCanvas printer(painter, nullptr, PageFrame{});
    RecordingCanvas recorder;
    const QString text = QStringLiteral("Lieferantenerklärung BelegNr.: 4711");
    for (const FontSpec &font : {FontSpec{}, FontSpec{.family = "Arial", .height = 35, .bold = true},
                                 FontSpec{.height = 35, .width = 12, .cellHeight = true}}) {
        printer.setFont(font);
        recorder.setFont(font);
        EXPECT_EQ(printer.textWidth(text), recorder.textWidth(text)) << font.family.toStdString();
    }
}

} // namespace
