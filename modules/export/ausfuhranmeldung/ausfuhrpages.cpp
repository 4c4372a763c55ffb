/*
 * Draws the export declaration on paper: a first sheet with the document's boxes and one item, and
 * continuation sheets with a short header and further items. The positions are kept apart from the
 * drawing, in constant tables that pair a field name with its place on the sheet. Each print
 * function makes a lookup from the document row or the item map and hands it to the drawing
 * helpers together with the fitting tables. What depends on the number of items, on a pre-stamped
 * form or on a flag of the item is decided in the print functions, not in the tables. The caller
 * chooses the sheet, the item and the offset; nothing is remembered between calls.
 */
#include "ausfuhrpages.h"

#include "declaration/sheets.h"
#include "print/placedfields.h"

#include <functional>
#include <QVector>

namespace dvl::ausfuhr {
namespace {

using print::column;
using print::fieldsOf;
using print::Placed;

// --- First sheet -------------------------------------------------------------

const QVector<Placed> &stampBox() {
    // An entry is a field name, x and y, with a further number for some fields. The name must
    // match a field of the source the table is drawn with, here the document. As in the other
    // tables, the list is built at the first call and then handed out by reference, so callers
    // must not expect a fresh copy.
    static const QVector<Placed> b = {{"F0_1", 1480, 150}, {"F0_2", 1760, 150, 35}};
    return b;
}

const QVector<Placed> &declarationBox() {
    static const QVector<Placed> b = {{"F1_1", 1160, 120}, {"F1_2", 1250, 120}};
    return b;
}

/// Boxes a pre-stamped master form carries already: 2 and 14.
const QVector<Placed> &exporterAndDeclarant() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"F2_1", 650, 100}};
        // column() lays out a run of numbered fields: here F2_2 to F2_6 at x 230, from y 140 in
        // steps of 40, so F2_6 stands at 300. The first line is listed on its own because it
        // starts further right, at 650.
        list += column("F2_", 2, 6, 230, 140, 40);
        list.append({"F14_1", 650, 610, 39});
        list += column("F14_", 2, 4, 230, 650, 40, 39);
        return list;
    }();
    return b;
}

const QVector<Placed> &consigneeAndTransport() {
    static const QVector<Placed> b = [] {
        // Box 8 follows the pattern of box 2, 260 lower: F8_1 at y 360 and F8_2 to F8_6 from 400
        // to 560.
        QVector<Placed> list = {{"F7_1", 1520, 310}, {"F8_1", 650, 360}};
        list += column("F8_", 2, 6, 230, 400, 40);
        list += QVector<Placed>{
            {"F11_1", 1330, 560}, {"F16_1", 1150, 730}, {"F17_2", 1855, 650}, {"F17_3", 1605, 735},
            {"F19_1", 1040, 810}, {"F20_1", 1150, 810}, {"F20_2", 1260, 810}, {"F21_1", 230, 890},
            {"F21_2", 1040, 890}, {"F22_1", 1150, 890}, {"F22_2", 1260, 890}, {"F24_1", 1840, 890},
            {"F24_2", 1890, 890}, {"F25_1", 230, 990},  {"F26_1", 450, 990},  {"F29_1", 230, 1060}};
        return list;
    }();
    return b;
}

/// The first item's boxes 31 to 46 (not its box 44).
const QVector<Placed> &firstItem() {
    static const QVector<Placed> b = [] {
        // These names are looked up in the item, not in the document. POS is left out because it
        // is printed only under a condition, which printFirstSheet() tests.
        QVector<Placed> list = {{"F31_1", 805, 1120}};
        list += column("F31_", 2, 9, 230, 1160, 40);
        list += QVector<Placed>{{"F33_1", 1380, 1150}, {"F33_2", 1580, 1150}, {"F34_1", 1410, 1240},
                                {"F34_2", 1525, 1240}, {"F35_1", 1610, 1240}, {"F37_1", 1380, 1320},
                                {"F37_2", 1510, 1320}, {"F38_1", 1610, 1320}, {"F40", 1380, 1410},
                                {"F41_1", 1380, 1490}, {"F46_1", 1690, 1650}};
        return list;
    }();
    return b;
}

/// The document's box 44, also on a pre-stamped form.
const QVector<Placed> &masterBox44() {
    // The lines are 30 apart, closer than the 40 of the address boxes, and run from 1530 to 1650.
    // F44_A_6 is missing because it is a yes/no field and not a line of text.
    static const QVector<Placed> b = {{"F44_A_4", 230, 1530, 30},
                                      {"F44_A_5", 230, 1560, 30},
                                      {"F44_A_7", 230, 1590, 30},
                                      {"F44_A_8", 230, 1620, 30},
                                      {"F44_A_9", 230, 1650, 30}};
    return b;
}

const QVector<Placed> &lowerBoxes() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"F49_1", 1610, 1750}};
        list += column("FB_", 1, 4, 1420, 1970, 40);
        list.append({"F54_1", 1400, 2600});
        // Starts at 2680, 80 below F54_1, and not at the usual step of 40; F54_5 ends the column
        // at 2800.
        list += column("F54_", 2, 5, 1400, 2680, 40);
        list += QVector<Placed>{{"FD_1", 220, 2600},
                                {"FD_2", 460, 2640},
                                {"FD_3", 270, 2680},
                                {"FD_4", 290, 2720},
                                {"FD_5", 220, 2760}};
        return list;
    }();
    return b;
}

// --- Continuation sheet -------------------------------------------------------

const QVector<Placed> &continuationHeader() {
    static const QVector<Placed> b = [] {
        // Only F2_1 to F2_4 of the exporter are printed here, although the first sheet has six
        // lines. F3_2 is the second half of box 3; the first half is the sheet's own number and
        // comes from printContinuationHeader().
        QVector<Placed> list = {{"F1_1", 1160, 100}, {"F1_2", 1245, 100}, {"F2_1", 650, 100}};
        list += column("F2_", 2, 4, 230, 140, 40);
        list.append({"F3_2", 1245, 220});
        return list;
    }();
    return b;
}

/// An item at the first place of a continuation sheet, above its box 44.
const QVector<Placed> &continuationItem() {
    static const QVector<Placed> b = [] {
        // The y values hold for offset 0; drawing adds the offset to place the same layout further
        // down. Unlike on the first sheet, POS is part of the table and so is printed for every
        // item that has one.
        QVector<Placed> list = {{"F31_1", 800, 280}};
        list += column("F31_", 2, 9, 230, 320, 40);
        list += QVector<Placed>{{"POS", 1255, 295},   {"F33_1", 1385, 295}, {"F33_2", 1580, 295},
                                {"F34_1", 1410, 380}, {"F34_2", 1530, 380}, {"F35_1", 1610, 380},
                                {"F37_1", 1395, 465}, {"F37_2", 1510, 465}, {"F38_1", 1620, 465},
                                {"F40", 1395, 550},   {"F41_1", 1385, 640}};
        return list;
    }();
    return b;
}

const QVector<Placed> &continuationBox44() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = column("F44_", 3, 5, 230, 740, 35);
        list.append({"F46_1", 1700, 805});
        return list;
    }();
    return b;
}

constexpr int box44FirstLine = 670;
constexpr int box44SecondLine = 705;
// One sentence broken over two lines. The hyphen belongs to the divided word, so both halves have
// to be changed together.
const QString armamentLine1 = QStringLiteral("Ich habe keine Kenntnis über eine rüstungs-");
const QString armamentLine2 = QStringLiteral("technische Verwendung im Sinne von §5c AWV.");

} // namespace

void printFirstSheet(print::Canvas &canvas, const db::Table &doc, const QVariantMap &item,
                     const FirstSheetOptions &options, const print::Progress &progress) {
    // Two lookups with the same box names in view: the tables of boxes 31 to 46 need fromItem, the
    // others fromDoc. A table drawn with the wrong one would look for fields its source does not
    // have.
    const auto fromDoc = fieldsOf(doc);
    const auto fromItem = fieldsOf(item);
    print::reportProgress(progress, 10);
    print::drawPlaced(canvas, stampBox(), fromDoc);
    print::drawPlaced(canvas, declarationBox(), fromDoc);
    // A pre-stamped form has these boxes on the paper already; drawing them again would print text
    // over text. The same holds for box 44 below.
    if (!options.vorabStempler) print::drawPlaced(canvas, exporterAndDeclarant(), fromDoc);
    print::reportProgress(progress, 30);
    // Box 3 and the item number only where continuation sheets follow; box 5 with an item.
    if (options.items > 1) {
        print::drawNonEmpty(canvas, 1160, 220, doc.text(QStringLiteral("F3_1")));
        print::drawNonEmpty(canvas, 1225, 220, doc.text(QStringLiteral("F3_2")));
    }
    // With no item, boxes 3 and 5 and the item number all stay empty; with one, only box 5 is
    // filled; with two or more, all three are.
    if (options.items >= 1) print::drawNonEmpty(canvas, 1165, 310, doc.text(QStringLiteral("F5_1")));
    print::drawPlaced(canvas, consigneeAndTransport(), fromDoc);
    print::reportProgress(progress, 50);
    print::drawPlaced(canvas, firstItem(), fromItem);
    if (options.items > 1) print::drawNonEmpty(canvas, 1255, 1150, fromItem(QStringLiteral("POS")));
    print::reportProgress(progress, 70);
    if (!options.vorabStempler) print::drawPlaced(canvas, masterBox44(), fromDoc);
    print::reportProgress(progress, 70);
    // Compared as text and case-sensitively: "True" alone prints the mark.
    if (item.value(QStringLiteral("RETEXP")).toString() == QStringLiteral("True"))
        canvas.drawText(1380, 1560, QStringLiteral("RET-EXP"));
    print::reportProgress(progress, 90);
    print::drawPlaced(canvas, lowerBoxes(), fromDoc);
    print::reportProgress(progress, 100);
}

void printContinuationHeader(print::Canvas &canvas, const db::Table &doc, int sheet,
                             const QString &formNumber, const print::Progress &progress) {
    print::reportProgress(progress, 10);
    print::drawNonEmpty(canvas, 830, 50, formNumber);
    print::drawPlaced(canvas, continuationHeader(), fieldsOf(doc));
    // The running number comes from the caller, because the document's F3_1 holds only one value
    // and each continuation sheet needs its own. It takes the place that F3_1 has on the first
    // sheet.
    canvas.drawText(1160, 220, QString::number(sheet));
}

void printContinuationItem(print::Canvas &canvas, const QVariantMap &item, int offset,
                           const print::Progress &progress) {
    const auto fromItem = fieldsOf(item);
    print::drawPlaced(canvas, continuationItem(), fromItem, offset);
    print::reportProgress(progress, 50);
    if (item.value(QStringLiteral("F44_6")).toBool()) {
        canvas.drawText(230, box44FirstLine + offset, armamentLine1);
        canvas.drawText(230, box44SecondLine + offset, armamentLine2);
    } else {
        print::drawNonEmpty(canvas, 230, box44FirstLine + offset, fromItem(QStringLiteral("F44_1")));
        print::drawNonEmpty(canvas, 230, box44SecondLine + offset, fromItem(QStringLiteral("F44_2")));
    }
    print::drawPlaced(canvas, continuationBox44(), fromItem, offset);
    print::reportProgress(progress, 90);
}

} // namespace dvl::ausfuhr
