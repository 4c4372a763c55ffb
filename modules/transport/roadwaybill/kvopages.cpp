/*
 * Prints the consignment note by drawing lists of fields at fixed places on the sheet.
 * makeGroups() builds the lists once, and seite1() walks them in order, drawing the fields from
 * the document and reporting progress after each group. The two crosses of group E depend on
 * stored values and are drawn separately.
 */
#include "kvopages.h"

#include "db/fieldnames.h"
#include "kvotable.h"
#include "print/placedfields.h"

namespace dvl::roadwaybill {

namespace {

using db::fieldRun;
using print::column;
using print::grid;
using print::line;
using print::PlacedFields;

constexpr int rowPitch = 65;

/// One side of the pallet account: the kinds of rows 3 and 4, the counts of
/// rows 1 to 4 in three columns, the two confirmation lines.
PlacedFields pallets(const QString &side, int left, const QVector<int> &counts) {
    // Column 0 of the account holds the kinds. They start at 2665 because that is row 3 of the
    // grid below: 2535 + 2 * 65; row 4 follows at 2730.
    PlacedFields out = column({palletField(side, 0, 1), palletField(side, 0, 2)}, left, 2665, rowPitch);
    // grid() counts columns and rows from 0, the field names from 1. Columns 1 to 3 are the
    // counts, and column 4 is left for the confirmation lines.
    out += grid(counts, palletRows, 2535, rowPitch,
                [&side](int c, int r) { return palletField(side, c + 1, r + 1); });
    out += column({palletField(side, 4, 1), palletField(side, 4, 2)}, left, 2820, 45);
    return out;
}

/// The groups of the sheet in print order; the progress moves on after each.
QVector<PlacedFields> makeGroups() {
    QVector<PlacedFields> groups;
    groups << column(fieldRun(QStringLiteral("A"), 1, 4), 240, 110, 50);
    groups << PlacedFields{{QStringLiteral("B1"), 1200, 130}} +
                  column(fieldRun(QStringLiteral("B"), 2, 3), 1050, 190, 60);
    groups << column(fieldRun(QStringLiteral("C"), 1, 4), 240, 350, 50) +
                  column(fieldRun(QStringLiteral("C"), 5, 6), 240, 600, 40);
    groups << PlacedFields{{QStringLiteral("D1"), 1200, 380},
                           {QStringLiteral("D2"), 1050, 440},
                           {QStringLiteral("D3"), 1050, 510}};
    // This must stay the fifth group: seite1() recognises it by index 4 when it draws the crosses.
    // A group inserted before it would shift them to another step.
    groups << column(fieldRun(QStringLiteral("E"), 1, 4), 240, 760, 65); // E5, E6: crosses
    groups << column(fieldRun(QStringLiteral("F"), 1, 2), 1050, 630, 65);
    groups << column(fieldRun(QStringLiteral("G"), 1, 2), 1050, 825, 65) +
                  PlacedFields{{QStringLiteral("G3"), 1270, 955}, {QStringLiteral("G4"), 1050, 1020}};
    groups << grid({240, 485, 740, 1820}, consignmentRows, 1200, rowPitch,
                   [](int c, int r) { return consignmentField(c + 1, r + 1); }) +
                  line({QStringLiteral("H5"), QStringLiteral("H6"), QStringLiteral("H7")}, {330, 800, 960},
                       1560) +
                  PlacedFields{{QStringLiteral("H8"), 450, 1650}};
    groups << PlacedFields{{QStringLiteral("I1"), 1370, 1525}};
    groups << PlacedFields{{QStringLiteral("K1"), 1450, 1590}};
    groups << column(fieldRun(QStringLiteral("L"), 1, 4), 240, 1760, 50);
    groups << column(fieldRun(QStringLiteral("M"), 1, 4), 850, 1760, 50);
    groups << PlacedFields{{QStringLiteral("KBgr"), 580, 2030}, {QStringLiteral("Ort"), 1500, 2030}};
    groups << pallets(QStringLiteral("PA"), 240, {460, 570, 680});
    groups << pallets(QStringLiteral("PE"), 800, {1030, 1140, 1250});
    return groups;
}

// The places don't depend on the document, so one list serves all prints.
const QVector<PlacedFields> &groups() {
    static const QVector<PlacedFields> list = makeGroups();
    return list;
}

constexpr int crossRow = 1010;

} // namespace

void seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress) {
    canvas.setFont(print::FontSpec{});
    int value = 0;
    for (int g = 0; g < groups().size(); ++g) {
        print::drawPlaced(canvas, doc, groups()[g]);
        // An empty value converts to false and leaves its place blank. The two fields are tested
        // independently, so both crosses or neither may appear.
        if (g == 4) {
            // "Beförderung mit offenem Fahrzug": ja, nein; each crossed when true.
            if (doc.value(QStringLiteral("E5")).toBool()) canvas.drawText(760, crossRow, QStringLiteral("X"));
            if (doc.value(QStringLiteral("E6")).toBool()) canvas.drawText(865, crossRow, QStringLiteral("X"));
        }
        // The final value is the number of groups times progressStep, now 15 steps; adding or
        // removing a group changes where the progress ends.
        value += progressStep;
        print::reportProgress(progress, value);
    }
}

} // namespace dvl::roadwaybill
