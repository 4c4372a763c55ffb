/*
 * Draws the fields of a document onto the two sides of a form at fixed positions, with the
 * captions left out since only field contents are placed. Both routines work down the sheet box by
 * box, take the field lists from the table module and report progress in between. The canvas keeps
 * the font last set, so the order of font changes and draw calls matters.
 */
#include "movecertonepages.h"

#include "db/table.h"
#include "movecertonetable.h"

namespace dvl::movecertone {

using print::Canvas;
using print::drawField;
using print::drawFields;

namespace {

int goodsLineY(int line) {
    return 1250 + 40 * (line - firstGoodsLine);
}

} // namespace

print::FontSpec pageFont(int height) {
    return print::FontSpec{.height = height};
}

print::FontSpec narrowFont() {
    // A 3.5 mm character cell as the Windows font call asks for, not an em height.
    return print::FontSpec{.height = 35, .width = 12, .cellHeight = true};
}

void seite1(Canvas &canvas, const db::Table &doc, const Progress &progress) {
    canvas.setFont(pageFont(35));

    drawFields(canvas, doc, 220, 140, 35, fieldRun(QStringLiteral("we1_"), 1, 5));
    drawField(canvas, doc, 1150, 350, QStringLiteral("we2_1"));
    drawField(canvas, doc, 1150, 480, QStringLiteral("We2_2"));
    print::reportProgress(progress, 10);

    drawFields(canvas, doc, 220, 430, 35, fieldRun(QStringLiteral("we3_"), 1, 8));
    drawFields(canvas, doc, 1150, 670, 40, fieldRun(QStringLiteral("we4_"), 1, 2, 2));
    drawFields(canvas, doc, 1600, 670, 40, fieldRun(QStringLiteral("we5_"), 1, 2, 2));
    print::reportProgress(progress, 30);

    drawFields(canvas, doc, 220, 820, 35, box6Fields());
    drawFields(canvas, doc, 1150, 820, 35, box7Fields());
    print::reportProgress(progress, 50);

    // Box 8 first, all the way down; then boxes 9 and 10 line by line.
    drawField(canvas, doc, 220, 1170, QStringLiteral("Eintrag1"));
    drawField(canvas, doc, 220, 1210, QStringLiteral("Eintrag2"));
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line)
        drawField(canvas, doc, 220, goodsLineY(line), goodsField(line, 1));
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line) {
        // Boxes 9 and 10 use the same y as column 1, which keeps the three columns of a goods line
        // level although they are drawn in separate loops.
        drawField(canvas, doc, 1580, goodsLineY(line), goodsField(line, 2));
        drawField(canvas, doc, 1810, goodsLineY(line), goodsField(line, 3));
        if (line == 13) print::reportProgress(progress, 70);
    }
    print::reportProgress(progress, 90);

    // The export document's kind and number only fit their boxes in the narrow font.
    canvas.setFont(narrowFont());
    drawField(canvas, doc, 380, 2500, QStringLiteral("we11_1"));
    drawField(canvas, doc, 720, 2500, QStringLiteral("we11_2"));
    // The normal font has to come back here, or the date and box 12 would be drawn in the narrow
    // one.
    canvas.setFont(pageFont(35));
    drawField(canvas, doc, 300, 2540, QStringLiteral("we11_3"));
    drawField(canvas, doc, 1380, 2590, QStringLiteral("we12_1"));
    drawField(canvas, doc, 1380, 2780, QStringLiteral("we12_2"));
    print::reportProgress(progress, 100);
}

void seite2(Canvas &canvas, const db::Table &doc, const Progress &progress) {
    // The back page uses a larger font than the front, so it sets its own and does not rely on
    // what seite1() left behind.
    canvas.setFont(pageFont(40));
    print::reportProgress(progress, 0);

    drawFields(canvas, doc, 420, 540, 40, declarationFields());
    drawFields(canvas, doc, 420, 710, 40, factFields());
    drawFields(canvas, doc, 420, 1150, 40, documentFields());
    print::reportProgress(progress, 50);

    drawField(canvas, doc, 1050, 1970, QStringLiteral("we15_1"));
    drawField(canvas, doc, 1050, 2220, QStringLiteral("we15_2"));
    print::reportProgress(progress, 100);
}

} // namespace dvl::movecertone
