/*
 * Draws the sheets of the transit declaration from tables that pair a field name with its place on
 * the form. The tables are built on first use and then only read, so a change of layout is a
 * change of coordinates there. The first sheet mixes the document's fields with those of one item,
 * while a continuation sheet is drawn in parts: its header from the document, then its items one
 * by one at a vertical offset. Values that are derived rather than stored as text, such as the
 * currency or the sheet number, are drawn beside the tables by the print functions.
 */
#include "versandpages.h"

#include "print/placedfields.h"

namespace dvl::versand {
namespace {

using print::column;
using print::fieldsOf;
using print::Placed;

/// "DEM" for `DM`, else "EUR" for `EURO`, else nothing.
QString currencyOf(const QVariantMap &item) {
    // DM is asked first, so an item with both marks set prints DEM. A missing key reads as false,
    // which leaves the currency of an empty item blank.
    if (item.value(QStringLiteral("DM")).toBool()) return QStringLiteral("DEM");
    if (item.value(QStringLiteral("EURO")).toBool()) return QStringLiteral("EUR");
    return {};
}

/// The item number where it is one.
QString numberOf(const QVariantMap &item) {
    // toInt() gives 0 for a missing or non-numeric value, so such an item gets no number instead
    // of a printed 0.
    const int pos = item.value(QStringLiteral("pos")).toInt();
    return pos > 0 ? QString::number(pos) : QString();
}

// --- First sheet -------------------------------------------------------------

/// Boxes A, 1, 3 to 11 and the boxes of the transport, always printed.
const QVector<Placed> &upperBoxes() {
    // The lambda runs once, on the first call; the returned reference stays valid as long as the
    // program runs.
    static const QVector<Placed> b = [] {
        QVector<Placed> list = column("A", 1, 4, 1460, 70, 40);
        list += QVector<Placed>{{"F1_1", 1160, 120}, {"f1_2", 1240, 120}, {"f1_3", 1310, 120},
                                {"f3_1", 1150, 210}, {"f3_2", 1230, 210}, {"F4", 1305, 210},
                                {"F5", 1160, 290},   {"F6", 1310, 290},   {"F7", 1510, 290},
                                {"f8_0", 660, 335}};
        // The lines of box 8 follow each other at 40 units, from 375 for f8_1 to 535 for f8_5;
        // f8_0 stands apart, above and to the right, and so has its own entry.
        list += column("f8_", 1, 5, 230, 375, 40);
        list += QVector<Placed>{{"F11", 1330, 530},   {"F15", 1150, 625},   {"F16", 1150, 710},
                                {"F17", 1605, 710},   {"F17_1", 1860, 630}, {"F19", 1060, 790},
                                {"F20_1", 1150, 790}, {"F20_2", 1250, 790}, {"f21_1", 230, 870},
                                {"f21_2", 1050, 870}, {"F22_1", 1150, 870}, {"F22_2", 1250, 870},
                                {"F24_1", 1840, 870}, {"F24_2", 1880, 870}, {"F25", 220, 960},
                                {"F26", 470, 960},    {"F28", 1150, 960},   {"F29", 230, 1040}};
        return list;
    }();
    return b;
}

/// Boxes 2 and 14, which a pre-stamped form carries already.
const QVector<Placed> &consignorAndDeclarant() {
    // Kept apart from upperBoxes() so that printFirstSheet can leave out the whole table. A field
    // moved from here to upperBoxes() would be printed over the stamp.
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"f2_0", 660, 80}};
        list += column("f2_", 1, 5, 230, 120, 40);
        list.append({"f14_0", 660, 590});
        list += column("f14_", 1, 3, 230, 630, 40);
        return list;
    }();
    return b;
}

/// The first item's boxes 31 to 46 (its box 44 is the document's).
const QVector<Placed> &firstItem() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"f31_1", 790, 1105}};
        list += column("f31_", 2, 9, 245, 1145, 40);
        // The item number and the currency are missing from this table because printFirstSheet
        // works them out with numberOf() and currencyOf().
        list += QVector<Placed>{{"f33_1", 1380, 1130}, {"f33_2", 1620, 1130}, {"F34_1", 1410, 1220},
                                {"F34_2", 1520, 1220}, {"f35_1", 1610, 1210}, {"F37_1", 1380, 1300},
                                {"F37_2", 1510, 1300}, {"f38", 1610, 1300},   {"F40", 1380, 1385},
                                {"f41_1", 1380, 1465}, {"Ret", 1370, 1550},   {"F46", 1700, 1635}};
        return list;
    }();
    return b;
}

/// The document's box 44, which a pre-stamped form carries already.
const QVector<Placed> &masterBox44() {
    static const QVector<Placed> b = column("f44_", 3, 6, 245, 1520, 40);
    return b;
}

const QVector<Placed> &lowerBoxes() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"F49", 1590, 1720}};
        list += column("fb", 1, 4, 1500, 1940, 40);
        list += QVector<Placed>{{"f50_1", 430, 2120}, {"f50_2", 660, 2120}};
        list += column("f50_", 3, 5, 245, 2160, 40);
        list += QVector<Placed>{{"F50_6", 400, 2280}, {"F40_7", 400, 2320}};
        // The six columns are unevenly spaced, so their x positions are listed. The index starts
        // at 0 and the field names at 1: i = 2 places F51_3 at x 830.
        const int box51[] = {245, 530, 830, 1150, 1440, 1760};
        for (int i = 0; i < 6; ++i)
            list.append({QStringLiteral("F51_%1").arg(i + 1), box51[i], 2400});
        list += QVector<Placed>{{"F52_1", 245, 2450},
                                {"F52_2", 245, 2490},
                                {"F52_3", 1360, 2480},
                                {"F53", 1450, 2480},
                                {"D1", 540, 2535},
                                {"D2", 210, 2575},
                                {"D3", 460, 2615},
                                // Each entry on the line of the caption it was typed beside:
                                // "Zeichen:" holds D5, "Frist (letzter Tag):" D4.
                                {"D5", 260, 2660},
                                {"D4", 310, 2700},
                                {"D6", 260, 2740},
                                {"f54_1", 1410, 2570}};
        list += column("f54_", 2, 5, 1410, 2700, 40);
        return list;
    }();
    return b;
}

// --- Continuation sheet -------------------------------------------------------

const QVector<Placed> &continuationHeader() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"A1", 1470, 170},   {"A2", 1470, 210},   {"F1_1", 1160, 110},
                                {"f1_2", 1250, 110}, {"f1_3", 1310, 110}, {"f2_0", 670, 100}};
        list += column("f2_", 1, 3, 230, 140, 40);
        // f3_1 has no entry, as the number of the current sheet comes from the caller and is drawn
        // by printContinuationHeader to the left of this field.
        list.append({"f3_2", 1245, 220});
        return list;
    }();
    return b;
}

/// An item at the first place of a continuation sheet.
const QVector<Placed> &continuationItem() {
    static const QVector<Placed> b = [] {
        QVector<Placed> list = {{"f31_1", 760, 280}};
        list += column("f31_", 2, 6, 230, 320, 40);
        list += column("f31_", 7, 9, 230, 510, 40);
        list += QVector<Placed>{{"f33_1", 1400, 300}, {"f33_2", 1600, 300}, {"F34_1", 1400, 380},
                                {"F34_2", 1520, 380}, {"f35_1", 1620, 380}, {"f35_2", 1910, 380},
                                {"F37_1", 1400, 470}, {"F37_2", 1520, 470}, {"f38", 1620, 470},
                                {"F40", 1410, 560},   {"f41_1", 1400, 640}, {"F46", 1700, 800}};
        // Box 44 in the smaller font, then the return mark in the normal one.
        list += column("f44_", 1, 5, 230, 650, 40, 30);
        list.append({"Ret", 1380, 720});
        return list;
    }();
    return b;
}

} // namespace

// The item may be an empty map: its boxes, number and currency then stay blank while the
// document's boxes are printed as usual. Progress rises from 10 to 100 in step with the parts
// drawn.
void printFirstSheet(print::Canvas &canvas, const db::Table &doc, const QVariantMap &item, bool vorabStempler,
                     const print::Progress &progress) {
    const auto fromDoc = fieldsOf(doc);
    print::reportProgress(progress, 10);
    print::drawPlaced(canvas, upperBoxes(), fromDoc);
    if (!vorabStempler) print::drawPlaced(canvas, consignorAndDeclarant(), fromDoc);
    print::reportProgress(progress, 40);
    // From here the values come from the item's map; a document field put into firstItem() would
    // be looked up in the wrong record.
    print::drawPlaced(canvas, firstItem(), fieldsOf(item));
    print::drawNonEmpty(canvas, 1250, 1130, numberOf(item));
    print::drawNonEmpty(canvas, 1370, 1650, currencyOf(item));
    print::reportProgress(progress, 60);
    if (!vorabStempler) print::drawPlaced(canvas, masterBox44(), fromDoc);
    // The match is exact, so a capital J draws no cross. The test is independent of vorabStempler,
    // unlike the box 44 text above it.
    if (doc.text(QStringLiteral("f44_10")) == QStringLiteral("j"))
        canvas.drawText(240, 1565, QStringLiteral("x"));
    print::reportProgress(progress, 80);
    print::drawPlaced(canvas, lowerBoxes(), fromDoc);
    print::reportProgress(progress, 100);
}

// Reports no more than 10, since the items are still to come; printContinuationItem takes the
// progress on to 90.
void printContinuationHeader(print::Canvas &canvas, const db::Table &doc, int sheet,
                             const QString &formNumber, const print::Progress &progress) {
    print::reportProgress(progress, 10);
    print::drawNonEmpty(canvas, 840, 60, formNumber);
    print::drawPlaced(canvas, continuationHeader(), fieldsOf(doc));
    // Drawn without a test for emptiness, because a number always gives text.
    canvas.drawText(1170, 220, QString::number(sheet));
}

// All coordinates are those of the first place, and each of the three draws has to add the offset.
// With an offset of 590 the item number moves from 300 to 890 and the currency from 830 to 1420; a
// draw without it would land on the first item.
void printContinuationItem(print::Canvas &canvas, const QVariantMap &item, int offset,
                           const print::Progress &progress) {
    print::drawPlaced(canvas, continuationItem(), fieldsOf(item), offset);
    print::drawNonEmpty(canvas, 1270, 300 + offset, numberOf(item));
    print::drawNonEmpty(canvas, 1380, 830 + offset, currencyOf(item));
    print::reportProgress(progress, 90);
}

} // namespace dvl::versand
