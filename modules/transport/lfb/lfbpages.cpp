/*
 * Prints the air waybill from a fixed list of blocks, each holding field names with their sheet
 * positions. The list is independent of the document and is built once; seite1 walks it for each
 * sheet, fetches the texts through sheetTexts and reports progress after each block. The number of
 * blocks therefore also determines the number of progress steps, which must agree with
 * progressSteps in the header.
 */
#include "lfbpages.h"

#include "db/fieldnames.h"
#include "lfbtable.h"
#include "print/placedfields.h"

namespace dvl::lfb {

namespace {

using print::column;
using print::line;

/// Items after which the progress bar moves on by one.
using Block = print::PlacedFields;

/// A set Boolean prints as a cross, every other field as its text.
print::FieldText sheetTexts(const db::Table &doc) {
    // Captures the document by reference, so the returned function must not outlive it. seite1
    // uses it just during its own call.
    return [&doc](const QString &field) {
        // An unset box gives an empty string, so no text such as "false" reaches the form.
        if (booleanFields().contains(field))
            return doc.value(field).toBool() ? QStringLiteral("X") : QString();
        return doc.text(field);
    };
}

constexpr int goodsTop = 1380;
constexpr int goodsPitch = 40;

// Each entry appended to the list is one progress step: 10 before the goods, 12 goods lines and 5
// after them make 27. Splitting or joining entries changes that count even if the printed sheet
// stays the same.
QVector<Block> makeBlocks() {
    using db::fieldRun;
    QVector<Block> blocks;
    blocks << line(fieldList({"LfbNo1", "LfbNo2", "LfbNo3", "LfbNo"}), {200, 290, 400, 1460}, 60) +
                  Block{{QStringLiteral("F1_1"), 650, 140}} +
                  column(fieldRun(QStringLiteral("F1_"), 2, 5), 200, 200);
    blocks << Block{{QStringLiteral("F2_1"), 650, 380}} +
                  column(fieldRun(QStringLiteral("F2_"), 2, 5), 200, 440);
    blocks << column(fieldRun(QStringLiteral("F3_"), 1, 5), 1350, 110);
    blocks << column(fieldRun(QStringLiteral("F4_"), 1, 3), 200, 640);
    blocks << line(fieldList({"F5", "F6"}), {200, 650}, 810) + Block{{QStringLiteral("F7"), 200, 900}};
    blocks << column(fieldRun(QStringLiteral("F8_"), 1, 7), 1100, 640);
    blocks << line(fieldList({"F9", "F10", "F11", "F12", "F13", "F14", "F15"}),
                   {200, 300, 750, 850, 930, 1030, 1100}, 980) +
                  Block{{QStringLiteral("F16"), 1200, 1000}};
    Block crosses;
    // The boxes stand 50 units (5 mm) apart in the order of booleanFields(): 1260, 1310, 1360 and
    // 1410.
    for (int i = 0; i < booleanFields().size(); ++i)
        crosses.append({booleanFields()[i], 1260 + 50 * i, 1000});
    blocks << crosses + line(fieldList({"F21", "F22"}), {1460, 1780}, 980);
    blocks << line(fieldList({"F23", "F24", "F25", "F26"}), {200, 650, 870, 1100}, 1070);
    blocks << column(fieldRun(QStringLiteral("F27_"), 1, 3), 200, 1140);
    for (int n = 1; n <= goodsLines; ++n) {
        Block goods;
        for (const GoodsColumn &c : goodsColumns())
            goods.append({goodsField(c, n), c.x, goodsTop + goodsPitch * (n - 1)});
        blocks << goods;
    }
    blocks << line(fieldList({"F35_1", "F36_1", "F37_1"}), {190, 290, 1180}, 1880) +
                  line(fieldList({"F35_2", "F36_2", "F37_2"}), {190, 290, 1180}, 1920);
    // Shared left edges of the charge rows. Rows with two fields leave the third position, 900,
    // unused.
    const QVector<int> charges{200, 540, 900};
    blocks << line(fieldList({"F38", "F39", "F40"}), charges, 2000) +
                  line(fieldList({"F41", "F42", "F43"}), charges, 2080) +
                  line(fieldList({"F44", "F45", "F46"}), charges, 2160);
    blocks << line(fieldList({"F47", "F48"}), charges, 2240) +
                  line(fieldList({"F49", "F50"}), charges, 2330) +
                  line(fieldList({"F51", "F52"}), charges, 2380) + Block{{QStringLiteral("F53"), 920, 2370}};
    blocks << line(fieldList({"F54", "F55"}), charges, 2500) +
                  line(fieldList({"F56", "F57"}), charges, 2590) +
                  column(fieldRun(QStringLiteral("F58_"), 3, 4), 920, 2460) +
                  line(fieldList({"F58_1", "F58_2"}), {920, 1350}, 2540);
    blocks << line(fieldList({"F59", "F60"}), {540, 900}, 2670);
    return blocks;
}

const QVector<Block> &blocks() {
    // Initialised on the first print and reused for later sheets.
    static const QVector<Block> list = makeBlocks();
    return list;
}

} // namespace

void seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress) {
    canvas.setFont(print::FontSpec{});
    print::reportProgress(progress, 0);
    const print::FieldText text = sheetTexts(doc);
    int step = 0;
    for (const Block &block : blocks()) {
        print::drawPlaced(canvas, block, text);
        // Counts from 1, so the last block reports 27 and the bar stays one short of its maximum
        // of 28 when the sheet is drawn.
        print::reportProgress(progress, ++step);
    }
}

} // namespace dvl::lfb
