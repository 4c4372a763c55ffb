/*
 * Checks how a document's items are split over printed sheets, both in the arithmetic of
 * ItemSheets and through a PrintWindowBase whose OK button is clicked. The tests store items with
 * addItem first and then call printSheets, which sets the number of copies, looks up document 1
 * and prints it. Its page routine draws nothing but notes each run as a SheetSeen, while the sink
 * takes the jobs. Copies count from 0, sheets from 1.
 */
#include "printfixture.h"

#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::print;
using namespace printtest;

namespace {

constexpr int PerSheet = 3;

/// What one sheet's run held: its place in the copy and its items' numbers.
struct SheetSeen {
    int copy, sheet, sheets;
    bool last;
    QList<int> items;
    bool operator==(const SheetSeen &) const = default;
};

// Lets GoogleTest show a failed comparison readably, for example "copy 0 sheet 2/2 last items 14".
std::ostream &operator<<(std::ostream &os, const SheetSeen &s) {
    os << "copy " << s.copy << " sheet " << s.sheet << "/" << s.sheets << (s.last ? " last" : "") << " items";
    for (int pos : s.items)
        os << ' ' << pos;
    return os;
}

// One number of items and its split. filled and the size of perSheet differ only without items: no
// sheet is filled, yet one empty sheet is printed.
struct SheetsCase {
    const char *name;
    int items;
    qint64 filled;              ///< sheets the items fill
    QList<QList<int>> perSheet; ///< the items of each sheet of a copy
};

class ItemSheetsTest : public PrintFixture, public ::testing::WithParamInterface<SheetsCase> {
protected:
    /// Prints document 1 with that many copies of the page of three items a
    /// sheet and notes every sheet's run.
    QVector<SheetSeen> printSheets(int copies) {
        setRow(FrontRow, {{"Anzahl_Kopien", copies}});
        // Declared before the definition and the window, whose routine writes into it by
        // reference, so it outlives both.
        QVector<SheetSeen> seen;
        PrintWindowDef def{
            .pages = {PageDef{.settingsRow = FrontRow,
                              .jobTitle = QStringLiteral("Positionen"),
                              .itemsPerSheet = PerSheet,
                              .routine =
                                  [&seen](PageRun &run) {
                                      QList<int> items;
                                      for (const QVariantMap &item : run.items)
                                          items << item.value("Pos").toInt();
                                      seen.append({run.copy, run.sheet, run.sheets, run.lastSheet(), items});
                                  }}},
        };
        PrintWindowBase window(context, def);
        window.setJobSink(&sink);
        // EXPECT and not ASSERT, which returns without a value and so does not compile in a
        // function that returns one.
        EXPECT_TRUE(window.findDocument(1));
        window.show();
        // The printing runs within the click, so seen is complete when it returns.
        QTest::mouseClick(window.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        return seen;
    }

    RecordingJobSink sink;
};

TEST_P(ItemSheetsTest, everySheetOfEveryCopyGetsItsItemsAndTheSheetCount) {
    const SheetsCase &c = GetParam();
    const ItemSheets sheets(PerSheet);
    EXPECT_EQ(sheets.filled(c.items), c.filled);
    EXPECT_EQ(sheets.count(c.items), c.perSheet.size());
    for (int pos = 1; pos <= c.items; ++pos)
        addItem(1, pos, QStringLiteral("Position %1").arg(pos));
    // An item of another document, which must not turn up on the sheets of document 1.
    addItem(2, 1, QStringLiteral("fremd"));

    QVector<SheetSeen> expected;
    const int count = int(c.perSheet.size());
    // A copy is finished before the next begins: four items give sheets 1 and 2 of copy 0, then 1
    // and 2 of copy 1.
    for (int copy = 0; copy < 2; ++copy)
        for (int sheet = 1; sheet <= count; ++sheet)
            expected.append({copy, sheet, count, sheet == count, c.perSheet[sheet - 1]});
    EXPECT_EQ(printSheets(2), expected);
    // One job a sheet, so even the case without items makes two jobs, one empty sheet for each
    // copy.
    EXPECT_EQ(sink.count(), 2 * count);
}

// The case names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ItemSheetsTest,
                         ::testing::Values(SheetsCase{"none", 0, 0, {{}}}, SheetsCase{"one", 1, 1, {{1}}},
                                           SheetsCase{"aFullSheet", 3, 1, {{1, 2, 3}}},
                                           SheetsCase{"oneMore", 4, 2, {{1, 2, 3}, {4}}},
                                           SheetsCase{
                                               "many", 11, 4, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11}}}),
                         [](const auto &info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterised fixture has no parameter, so neither it nor printSheets may
// call GetParam.
TEST_F(ItemSheetsTest, itemsGoToTheirSheetsByTheirPlacesWhateverTheirNumbers) {
    // Numbers an older release left with gaps: the fourth item opens sheet 2.
    for (int pos : {2, 5, 9, 14})
        addItem(1, pos, QStringLiteral("Position %1").arg(pos));
    // Split by number, item 5 would already fall on sheet 2, as (5 - 1) / 3 is 1; by place it is
    // the second item and stays on sheet 1.
    EXPECT_EQ(printSheets(1), (QVector<SheetSeen>{{0, 1, 2, false, {2, 5, 9}}, {0, 2, 2, true, {14}}}));
}

TEST_F(ItemSheetsTest, noCopiesPrintNoSheet) {
    addItem(1, 1, QStringLiteral("Position 1"));
    // Zero copies are taken as zero and not raised to one.
    EXPECT_TRUE(printSheets(0).isEmpty());
    EXPECT_EQ(sink.count(), 0);
}

// The counts go beyond 32 bits, so the sums have to be done in 64. Sheet n starts at place (n - 1)
// * 10 + 1, which is 21 for sheet 3.
TEST(ItemSheets, placesAndCountsOfFarSheets) {
    const ItemSheets ten(10);
    EXPECT_EQ(ten.count(5000000000LL), 500000000LL);
    EXPECT_EQ(ten.filled(5000000001LL), 500000001LL);
    EXPECT_EQ(ten.firstPlace(1), 1);
    EXPECT_EQ(ten.firstPlace(3), 21);
    EXPECT_EQ(ten.firstPlace(500000000LL), 4999999991LL);
    // A place below 1 counts as on the first sheet; place 25 is on the third, which starts at 21.
    for (const auto &[place, first] : {std::pair{-1, 1}, {1, 1}, {10, 1}, {11, 11}, {25, 21}})
        EXPECT_EQ(ten.firstOnSheetOf(place), first) << place;
    // A sheet takes at least one item.
    EXPECT_EQ(ItemSheets(0).perSheet(), 1);
    EXPECT_EQ(ItemSheets(0).count(4), 4);
}

} // namespace
