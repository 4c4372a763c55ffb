/*
 * Draws the main and continuation sheets of the import declaration from tables of field names and
 * coordinates, which are built once and then reused. The duty tables are generated from a short
 * description of their columns and rows, since the same grid recurs at several places. Document
 * fields are printed as they stand, while item fields pass through a filter that blanks zero
 * amounts. A continuation sheet holds up to three items: their boxes are one layout shifted down
 * per block, but their duty tables have fixed places in the lower part of the sheet.
 */
#include "einfuhrpages.h"

#include "print/placedfields.h"

#include <QSet>
#include <QVector>

namespace dvl::einfuhr {
namespace {

using print::column;
using print::FieldText;
using print::Placed;

constexpr int artHeight = 35;
// Vertical distance between item blocks on a continuation sheet: block 2 lies 2 * 595 = 1190 below
// block 0.
constexpr int blockSpacing = 595;
// Used both for placing the rows and for naming the amounts in isAmount(), so the two stay in
// step.
constexpr int dutyRows = 8;

constexpr auto right = print::Align::Right;

/// Where a duty table's columns stand: x of each column (0: not printed), the
/// rows' first y and pitch, and its total.
struct DutyGrid {
    QString prefix;             ///< "F47_" or "F48_"
    QVector<int> columns;       ///< column c (from 1) at columns[c - 1]
    QVector<bool> rightAligned; ///< per column
    int firstRow = 0;
    int artLastRow = 0; ///< y of the "Art" text of row 8 where it differs; 0: on its row
    QString total;
    int totalX = 0;
    int totalY = 0;
};

// Expands the description into one entry per cell plus the total. columns and rightAligned are
// read with the same index and must have the same length; the loop is bounded by columns alone.
QVector<Placed> dutyGrid(const DutyGrid &g) {
    QVector<Placed> list;
    for (int c = 1; c <= g.columns.size(); ++c)
        for (int r = 1; r <= dutyRows; ++r) {
            // With firstRow 1750, row 8 lies at 1750 + 7 * 40 = 2030.
            int y = g.firstRow + 40 * (r - 1);
            // Moves a single cell, row 8 of the first column; the other columns keep the regular
            // pitch. In the third quarter of the continuation sheet that cell is at 2820, while
            // the rest of its row is at 2530 + 280 = 2810.
            if (c == 1 && r == dutyRows && g.artLastRow) y = g.artLastRow;
            // Yields names such as F47_4_8 for column 4, row 8. They must agree with the keys of
            // the item map and with those listed in isAmount().
            list.append({QStringLiteral("%1%2_%3").arg(g.prefix).arg(c).arg(r), g.columns[c - 1], y,
                         c == 1 ? artHeight : 0, g.rightAligned[c - 1] ? right : print::Align::Left});
        }
    list.append({g.total, g.totalX, g.totalY, 0, right});
    return list;
}

/// The amounts of the duty tables: box 47's column 4, box 48's column 2 and
/// their totals.
bool isAmount(const QString &field) {
    static const QSet<QString> amounts = [] {
        QSet<QString> set{QStringLiteral("F47_summ"), QStringLiteral("G_summe")};
        // One set serves both tables, as their prefixes keep the names apart. A field missing here
        // would print its 0,00.
        for (int r = 1; r <= dutyRows; ++r)
            set << QStringLiteral("F47_4_%1").arg(r) << QStringLiteral("F48_2_%1").arg(r);
        return set;
    }();
    return amounts.contains(field);
}

/// An item's texts, its amounts as printedAmount gives them.
FieldText itemTexts(const QVariantMap &item) {
    // The reader is moved into the lambda's own capture, so it lives on in the returned function
    // after this call has ended.
    return [text = print::fieldsOf(item)](const QString &field) {
        return isAmount(field) ? printedAmount(text(field)) : text(field);
    };
}

// --- Main sheet ---------------------------------------------------------------

const QVector<Placed> &mainHeader() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"F1_1", 1130, 120}, {"F1_2", 1230, 120}, {"F2_0", 650, 105}};
        list += column("F2_", 1, 5, 210, 145, 40);
        list += {{"F3_1", 1140, 225}, {"F3_2", 1220, 225}, {"F7", 1480, 310}, {"F8_0", 650, 355}};
        list += column("F8_", 1, 5, 210, 395, 40);
        list += {{"F11_1", 1310, 560}, {"F14_0", 650, 615}};
        list += column("F14_", 1, 3, 210, 655, 40);
        list += {{"F15", 1130, 645},   {"F15_1", 1610, 645}, {"F17_1", 1960, 645}, {"F16", 1130, 730},
                 {"F18_1", 210, 820},  {"F18_2", 925, 815},  {"F19", 1040, 815},   {"F20_1", 1125, 815},
                 {"F20_2", 1230, 815}, {"F21_1", 210, 905},  {"F21_2", 1025, 900}, {"F22_1", 1125, 900},
                 {"F22_2", 1220, 900}, {"F30", 1585, 900},   {"F24_1", 1810, 900}, {"F24_2", 1860, 900},
                 {"F25", 220, 985},    {"F26", 450, 985},    {"F27_1", 665, 985},  {"F27_2", 1020, 985},
                 {"F28", 1130, 985},   {"F29", 210, 1070},   {"F30_1", 665, 1070}};
        return list;
    }();
    return b;
}

const QVector<Placed> &mainItem() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"F31_1", 740, 1122}};
        list += column("F31_", 2, 9, 210, 1162, 40);
        list += {{"POS", 1240, 1155},   {"F33_1", 1355, 1155}, {"F33_2", 1580, 1155}, {"F33_5", 1650, 1155},
                 {"F33_4", 1775, 1155}, {"F33_3", 1910, 1155}, {"F34_1", 1380, 1235}, {"F35_1", 1575, 1235},
                 {"F36_1", 1885, 1235}, {"F37_1", 1355, 1320}, {"F37_2", 1490, 1320}, {"F38", 1575, 1320},
                 {"F39_1", 1885, 1320}, {"F40_1", 1355, 1405}, {"F41_1", 1355, 1490}, {"F42", 1670, 1490}};
        list += column("F44_", 1, 5, 210, 1495, 40);
        list.append({"F46", 1660, 1660});
        // Columns 4 and 5 share x 1055: the amount is right-aligned there and the text of column 5
        // starts there. The total has the same x and alignment, so it stands under the amounts.
        list += dutyGrid({.prefix = "F47_",
                          .columns = {210, 550, 800, 1055, 1055},
                          .rightAligned = {false, true, true, true, false},
                          .firstRow = 1750,
                          .total = "F47_summ",
                          .totalX = 1055,
                          .totalY = 2090});
        return list;
    }();
    return b;
}

const QVector<Placed> &mainFooter() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"F48_1", 1130, 1745}, {"F49", 1580, 1745}};
        list += column("FB", 1, 7, 1130, 1840, 40);
        // Starts at F54_2 because printMainSheet joins F54_1 with the date and draws them as one
        // text.
        list += column("F54_", 2, 5, 1365, 2685, 40);
        return list;
    }();
    return b;
}

// --- Continuation sheet ---------------------------------------------------------

const QVector<Placed> &continuationHeader() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"F8_0", 630, 100}, {"F1_1", 1120, 110}, {"F1_2", 1210, 110}};
        list += column("F8_", 1, 3, 210, 140, 40);
        // The sheet's own number is not a field of this table; printContinuationHeader draws it
        // from its argument.
        list.append({"F3_2", 1195, 230});
        return list;
    }();
    return b;
}

/// Boxes 31 to 46 of an item in block k, before the block's shift.
QVector<Placed> continuationBlock(int k) {
    // The y values are those of block 0, and the tests on k are corrections of 5 units where a
    // block does not fit the even spacing. F31_1 thus lands at 275, 270 + 595 = 865 and 270 + 1190
    // = 1460.
    QVector<Placed> list = {{"F31_1", 720, k == 0 ? 275 : 270}};
    list += column("F31_", 2, 9, 210, 355, 35);
    list += {{"POS", 1230, k == 2 ? 305 : 310},
             {"F33_1", 1350, 310},
             {"F33_2", 1570, 310},
             {"F33_5", 1650, 310},
             {"F33_4", 1780, 310},
             {"F33_3", 1900, 310},
             {"F34_1", 1370, 390},
             {"F35_1", 1580, 390},
             {"F36_1", 1880, 390},
             {"F37_1", 1350, 475},
             {"F37_2", 1480, 475},
             {"F38", 1580, 475},
             {"F39_1", 1880, 475},
             {"F40_1", 1350, 560},
             {"F41_1", 1350, 645},
             {"F42", 1650, 645}};
    // Four lines of box 44 here, against five in mainItem().
    list += column("F44_", 1, 4, 210, 660, 40);
    list.append({"F46", 1660, k == 2 ? 810 : 815});
    return list;
}

const QVector<Placed> &continuationBlockAt(int k) {
    // The first call builds all three blocks, whichever is asked for. k is not checked here or in
    // box47Quarter(); printContinuationItem lets nothing but 0 to 2 through.
    static const QVector<Placed> blocks[3] = {continuationBlock(0), continuationBlock(1),
                                              continuationBlock(2)};
    return blocks[k];
}

/// Box 47 of block k in quarter k of the duty grid.
const QVector<Placed> &box47Quarter(int k) {
    // These coordinates are final and must not be shifted by blockSpacing. The quarters run top
    // left, top right, bottom left, which leaves the bottom right to secondDutyTable().
    static const QVector<Placed> quarters[3] = {
        dutyGrid({.prefix = "F47_",
                  .columns = {200, 540, 800, 1050, 1060},
                  .rightAligned = {false, true, true, true, false},
                  .firstRow = 2100,
                  .total = "F47_summ",
                  .totalX = 1050,
                  .totalY = 2430}),
        dutyGrid({.prefix = "F47_",
                  .columns = {1110, 1450, 1700, 1970, 1980},
                  .rightAligned = {false, true, true, true, false},
                  .firstRow = 2100,
                  .total = "F47_summ",
                  .totalX = 1970,
                  .totalY = 2430}),
        dutyGrid({.prefix = "F47_",
                  .columns = {200, 540, 800, 1050, 1065},
                  .rightAligned = {false, true, true, true, false},
                  .firstRow = 2530,
                  .artLastRow = 2820,
                  .total = "F47_summ",
                  .totalX = 1050,
                  .totalY = 2855}),
    };
    return quarters[k];
}

/// The first item's second duty table in the fourth quarter.
const QVector<Placed> &secondDutyTable() {
    // Column 2 holds the amounts, right-aligned at x 1460 above the total; the text of column 3
    // starts 5 units further right.
    static const QVector<Placed> b = dutyGrid({.prefix = "F48_",
                                               .columns = {1110, 1460, 1465},
                                               .rightAligned = {false, true, false},
                                               .firstRow = 2530,
                                               .total = "G_summe",
                                               .totalX = 1460,
                                               .totalY = 2860});
    return b;
}

} // namespace

QString printedAmount(const QString &text) {
    // Compares text, not value: "0,00" becomes blank, while "0" or "0,000" is printed as it is.
    return text == QStringLiteral("0,00") ? QString() : text;
}

void printMainSheet(print::Canvas &canvas, const db::Table &doc, const QVariantMap &item, int items,
                    const print::Progress &progress) {
    const auto fromDoc = print::fieldsOf(doc);
    print::reportProgress(progress, 10);
    print::drawPlaced(canvas, mainHeader(), fromDoc);
    // The count decides whether box 5 is printed, but the text comes from the document. With one
    // item or none the box stays blank whatever F5 holds.
    if (items > 1) print::drawNonEmpty(canvas, 1150, 310, doc.text(QStringLiteral("F5")));
    print::reportProgress(progress, 40);
    // Without items the item boxes stay empty but for the item number, 0.
    QVariantMap first = item;
    // Tests for a map without any keys, so an item that merely lacks a number gets no 0. The
    // change is made to the copy and does not reach the caller's item.
    if (first.isEmpty()) first.insert(QStringLiteral("POS"), 0);
    print::drawPlaced(canvas, mainItem(), itemTexts(first));
    // The mark is read from the document, although the lines of box 44 on this sheet come from the
    // item.
    if (doc.text(QStringLiteral("F44_10")) == QStringLiteral("j"))
        canvas.drawText(230, 1495, QStringLiteral("x"));
    print::reportProgress(progress, 70);
    print::drawPlaced(canvas, mainFooter(), fromDoc);
    // Box 54: the place and, when there is one, the date.
    const QString date = doc.text(QStringLiteral("DATUM"));
    const QString place = doc.text(QStringLiteral("F54_1"));
    // Two blanks separate place and date. Without a place the text begins with those blanks, and
    // without both it is empty and nothing is drawn.
    print::drawNonEmpty(canvas, 1365, 2600, date.isEmpty() ? place : place + QStringLiteral("  ") + date);
    print::reportProgress(progress, 100);
}

void printContinuationHeader(print::Canvas &canvas, const db::Table &doc, int sheet,
                             const QString &formNumber, const print::Progress &progress) {
    print::reportProgress(progress, 10);
    print::drawNonEmpty(canvas, 800, 50, formNumber);
    print::drawPlaced(canvas, continuationHeader(), print::fieldsOf(doc));
    canvas.drawText(1120, 230, QString::number(sheet));
}

void printContinuationItem(print::Canvas &canvas, const QVariantMap &item, int block,
                           const print::Progress &progress) {
    // Leaves before anything is drawn or reported, and keeps the array indexes of the block and
    // quarter tables in range.
    if (block < 0 || block > 2) return;
    const auto fromItem = itemTexts(item);
    print::reportProgress(progress, 50);
    // The shift belongs to this call alone: block 1 moves its boxes down by 595, while its box 47
    // goes unshifted to the second quarter.
    print::drawPlaced(canvas, continuationBlockAt(block), fromItem, blockSpacing * block);
    print::drawPlaced(canvas, box47Quarter(block), fromItem);
    // There is one free quarter per sheet, so the items in blocks 1 and 2 are printed without
    // their second duty table.
    if (block == 0) print::drawPlaced(canvas, secondDutyTable(), fromItem);
    print::reportProgress(progress, 90);
}

} // namespace dvl::einfuhr
