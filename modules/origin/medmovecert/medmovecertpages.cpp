/*
 * Prints the two pages of the EUR-MED form field by field at fixed sheet positions. Each page sets
 * its own font first, so neither depends on what was drawn before it, and then goes through its
 * boxes, reporting progress between them. The field names must be those the table declares;
 * goodsField() and fieldRun() serve both places.
 */
#include "medmovecertpages.h"

#include "db/table.h"
#include "medmovecerttable.h"

namespace dvl::medmovecert {

using print::Canvas;
using print::drawField;
using print::drawFields;
using print::reportProgress;

// Sets only height and weight; the rest of the font keeps the defaults of FontSpec. The height
// counts tenths of a millimetre, so 35 is 3.5 mm.
print::FontSpec pageFont(bool bold, int height) {
    print::FontSpec font;
    font.height = height;
    font.bold = bold;
    return font;
}

void seite1(Canvas &canvas, const db::Table &doc, bool bold, const Progress &progress) {
    canvas.setFont(pageFont(bold));

    // The arguments are x, the first y and the line step: the five lines stand at y = 150, 190,
    // 230, 270 and 310.
    drawFields(canvas, doc, 220, 150, 40, fieldRun(QStringLiteral("we1_"), 1, 5));
    drawField(canvas, doc, 1160, 410, QStringLiteral("we2_1"));
    drawField(canvas, doc, 1160, 540, QStringLiteral("We2_2"));
    reportProgress(progress, 10);

    drawFields(canvas, doc, 220, 420, 40, fieldRun(QStringLiteral("we3_"), 1, 8));
    drawField(canvas, doc, 1140, 740, QStringLiteral("we4_1"));
    drawField(canvas, doc, 1600, 740, QStringLiteral("we5_1"));
    reportProgress(progress, 30);

    drawFields(canvas, doc, 220, 840, 40, fieldRun(QStringLiteral("we6_"), 1, 6));
    // Box 7 holds one of two statements; where both are ticked the first wins.
    if (doc.value(QStringLiteral("we7_1")).toBool()) {
        canvas.drawText(1180, 880, QStringLiteral("X"));
        // we7_2 goes with the first statement only. When just we7_3 is ticked, it is left off the
        // page even if it holds text.
        drawField(canvas, doc, 1610, 870, QStringLiteral("we7_2"));
    } else if (doc.value(QStringLiteral("we7_3")).toBool()) {
        canvas.drawText(1180, 1010, QStringLiteral("X"));
    }
    reportProgress(progress, 50);

    drawField(canvas, doc, 220, 1180, QStringLiteral("Eintrag1"));
    drawField(canvas, doc, 220, 1220, QStringLiteral("Eintrag2"));
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line) {
        const int y = 1260 + 40 * (line - firstGoodsLine);
        drawField(canvas, doc, 220, y, goodsField(line, 1));
        drawField(canvas, doc, 1570, y, goodsField(line, 2));
        drawField(canvas, doc, 1800, y, goodsField(line, 3));
        if (line == 12) reportProgress(progress, 70);
    }
    reportProgress(progress, 90);

    drawField(canvas, doc, 390, 2490, QStringLiteral("we11_1"));
    // Only we11_2 is printed in the smaller 3 mm type. The font is set back right after it,
    // otherwise the rest of boxes 11 and 12 would come out small too.
    canvas.setFont(pageFont(bold, 30));
    drawField(canvas, doc, 700, 2490, QStringLiteral("we11_2"));
    canvas.setFont(pageFont(bold));
    drawField(canvas, doc, 320, 2535, QStringLiteral("we11_3"));
    drawField(canvas, doc, 400, 2575, QStringLiteral("We11_4"));
    drawField(canvas, doc, 250, 2655, QStringLiteral("We11_5"));
    drawField(canvas, doc, 250, 2705, QStringLiteral("We11_6"));
    drawField(canvas, doc, 250, 2825, QStringLiteral("We11_7"));
    drawField(canvas, doc, 1400, 2610, QStringLiteral("we12_1"));
    drawField(canvas, doc, 1400, 2820, QStringLiteral("we12_2"));
    reportProgress(progress, 100);
}

void seite2(Canvas &canvas, const db::Table &doc, bool bold, const Progress &progress) {
    canvas.setFont(pageFont(bold));
    reportProgress(progress, 0);

    const QStringList we13 = fieldRun(QStringLiteral("we13_"), 1, 10, 5);
    // The rows are unevenly spaced, so each has its own entry, paired with the names by index. The
    // loop counts the names, so this list must not be shorter than that run.
    const QList<int> we13Rows = {320, 360, 400, 500, 540, 580, 700, 780, 870, 950};
    for (int i = 0; i < we13.size(); ++i)
        drawField(canvas, doc, 260, we13Rows[i], we13[i]);

    const QStringList we14 = fieldRun(QStringLiteral("we14_"), 1, 4);
    const QList<int> we14Rows = {1160, 1250, 1340, 1420};
    for (int i = 0; i < we14.size(); ++i)
        drawField(canvas, doc, 260, we14Rows[i], we14[i]);
    reportProgress(progress, 50);

    drawField(canvas, doc, 1000, 1970, QStringLiteral("we15_1"));
    drawField(canvas, doc, 1000, 2220, QStringLiteral("we15_2"));
    reportProgress(progress, 100);
}

} // namespace dvl::medmovecert
