/*
 * Draws the two pages of the certificate at fixed sheet positions. The front is a list of blocks,
 * each with its fields, font height and progress value, which seite1 works through in order. The
 * back prints the memo line by line and counts the lines as progress.
 */
#include "ursprungpages.h"

#include "print/memolines.h"
#include "print/placedfields.h"
#include "ursprungtable.h"

namespace dvl::ursprung {

namespace {

using print::column;
using print::PlacedFields;

/// A run of fields printed in one font, after which the progress moves on.
struct Block {
    PlacedFields items;
    int fontHeight = 40;
    int progressAfter = 0;
};

// Both the row step and the font height of the goods blocks, smaller than the 40 used for the
// boxes.
constexpr int goodsRowHeight = 35;
constexpr int goodsTop = 1285;
constexpr int goodsQuantityX = 1660;
/// The progress marks a step after this goods row.
constexpr int goodsProgressRow = 12;

// y counts from the first goods row, not from `from`, so separately printed runs join up: row 12
// is at 1565, row 13 at 1600 and row 30 at 2195.
PlacedFields goodsRows(int from, int to) {
    PlacedFields items;
    for (int row = from; row <= to; ++row) {
        const int y = goodsTop + goodsRowHeight * (row - firstGoodsRow);
        items.append({goodsText(row), 280, y});
        items.append({goodsQuantity(row), goodsQuantityX, y});
    }
    return items;
}

// The list is put together once and reused for later prints; it holds field names and positions,
// never document values.
const QVector<Block> &frontBlocks() {
    static const QVector<Block> blocks = [] {
        PlacedFields sender{{QStringLiteral("Nummer"), 1150, 235}};
        sender += column(boxLines(QStringLiteral("We1_"), 5), 280, 180, 40);
        PlacedFields box2and3 = column(boxLines(QStringLiteral("We2_"), 8), 280, 470, 40);
        box2and3 +=
            column({QStringLiteral("We3"), QStringLiteral("We3_2"), QStringLiteral("We3_3")}, 1200, 690, 40);
        PlacedFields box4and5 = column(boxLines(QStringLiteral("We4_"), 6), 280, 860, 40);
        box4and5 += column(boxLines(QStringLiteral("We5_"), 6), 1200, 860, 40);
        return QVector<Block>{
            {.items = sender, .progressAfter = 10},
            {.items = box2and3, .progressAfter = 30},
            {.items = box4and5, .progressAfter = 50},
            {.items = goodsRows(firstGoodsRow, goodsProgressRow),
             .fontHeight = goodsRowHeight,
             .progressAfter = 70},
            {.items = goodsRows(goodsProgressRow + 1, lastGoodsRow),
             .fontHeight = goodsRowHeight,
             .progressAfter = 100},
        };
    }();
    return blocks;
}

// The callback is optional, and calling an empty std::function would throw.
void report(const PageProgress &progress, int value, int maximum) {
    if (progress) progress(value, maximum);
}

} // namespace

void seite1(print::Canvas &canvas, const db::Table &doc, const PageProgress &progress) {
    const print::FontSpec normal;
    for (const Block &block : frontBlocks()) {
        // Starts again from the normal font, so a block's height does not carry over to the next.
        print::FontSpec font = normal;
        font.height = block.fontHeight;
        canvas.setFont(font);
        print::drawPlaced(canvas, doc, block.items);
        report(progress, block.progressAfter, 100);
    }
    canvas.setFont(normal);
}

void seite2(print::Canvas &canvas, const db::Table &doc, const PageProgress &progress) {
    canvas.setFont(print::FontSpec{});
    const QStringList lines = print::memoLines(doc.text(QStringLiteral("We9")));
    const int count = int(lines.size());
    report(progress, 0, count);
    for (int d = 0; d < count; ++d) {
        // y comes from the line's index, so a blank line keeps its space: the third line is at 280
        // even if the second is empty.
        print::drawNonEmpty(canvas, 120, 200 + 40 * d, lines[d]);
        report(progress, d + 1, count);
    }
}

} // namespace dvl::ursprung
