/*
 * Prints documents of six items into a recording sink and checks where the texts stand on the
 * sheets, down to coordinates, height and alignment. A test stores header and items, opens the
 * print window, clicks OK and then looks its texts up in the recorded jobs. Four items fit on a
 * sheet, so six items take two main sheets and two continuation sheets. Jobs are indexed in
 * printing order, main sheets first, so the index of a sheet depends on which sheets the test
 * chose to print.
 */
#include "print/printjob.h"
#include "statisticfixture.h"
#include "tfrmzoll_d.h"

using namespace dvl;
using namespace dvl::statisticdecl;
using dvl::print::Align;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;
using dvltest::MessageRecorder;

namespace {

/// Where a text stands on a sheet and how it is drawn.
struct Anchor {
    // UTF-8; it also labels the anchor in the trace when a check fails.
    const char *text;
    int x, y;
    int height;
    Align align = Align::Left;
};

class StatisticLayoutTest : public StatisticFixture {
protected:
    /// Prints a document of six items with every sheet, landscape: jobs 0 and
    /// 1 the main sheets, 2 and 3 the continuation sheets.
    void printSix(const QVariantMap &header, QVector<QVariantMap> items = numberedItems(6)) {
        addDocument(3, header);
        addItems(3, items);
        printWindow(3, makePrintWindow);
        // The recorder must exist before OK is clicked, because it answers the prompts that come
        // before the main and the continuation sheets.
        MessageRecorder messages;
        // Landscape, no form choice (this window has none), all sheets.
        clickOk(1, -1, 2);
        ASSERT_EQ(sink.count(), 4);
    }
    // Looks each anchor up by its exact position first and by its text second, so a text that
    // moved by a single unit counts as missing.
    static void expectAnchors(const RecordedJob &job, const QVector<Anchor> &anchors) {
        for (const Anchor &a : anchors) {
            SCOPED_TRACE(a.text);
            const auto found = job.canvas.textsAt(a.x, a.y);
            const auto it = std::find_if(found.begin(), found.end(), [&](const CanvasItem &i) {
                return i.text == QString::fromUtf8(a.text);
            });
            // Leaves the helper at the first missing text, since the iterator must not be
            // dereferenced then; the remaining anchors of the list go unchecked.
            ASSERT_NE(it, found.end());
            EXPECT_EQ(it->font.height, a.height);
            EXPECT_EQ(it->align, a.align);
        }
    }
    // Header values for both kinds of sheet. The main sheet shows fields such as Z1_1 and Datum,
    // the continuation sheets the period and the summaries. Bef_Kost is 0 on purpose, to show that
    // such an amount prints nothing.
    static QVariantMap header() {
        return {{"Z1_1", "Lager GmbH"},
                {"Z2_1", "Kenn-7"},
                {"Z3_1", "Mai"},
                {"Z5_1", "4711"},
                {"Z6_1", "19"},
                {"Z35_1", true},
                {"Datum", QDate(2024, 5, 17)},
                {"F36_1", "Meier"},
                {"Zeitraum_1", "01.05.-31.05."},
                {"EUST_Proz", "19"},
                {"Sum_SP_4", 21.0},
                {"Betrag_1", 4321.5},
                {"Gesamt", 99.0},
                {"Bef_Kost", 0.0},
                {"Abgabe_Art_1", "Zoll"},
                {"Schl_Nr_1", "102"},
                {"Buchst_1", "neunundneunzig"},
                {"Buchst_11", "Ende"}};
    }
};

// Items stand 340 apart: item 1 at 380, item 2 at 720, and the third line of its text 250 lower at
// 970. Z5_1 is spread over single boxes, so "4711" is looked up as "4" at 930 and "7" at 1010. The
// "6" at 730 is the count of items, and the "X" comes from Z35_1 being true.
TEST_F(StatisticLayoutTest, mainSheetStandsOnItsBoxes) {
    QVector<QVariantMap> items = numberedItems(6);
    items[0].insert("Z9_1", "Anm-1");
    items[0].insert("Z28_1", "8471");
    items[1].insert("Z17_3", "dritte Zeile");
    printSix(header(), items);
    const RecordedJob &first = sink.job(0);
    expectAnchors(first, {{"Lager GmbH", 1420, 130, 40},
                          {"Kenn-7", 50, 290, 40},
                          {"Mai", 420, 290, 40},
                          {"6", 730, 290, 40},
                          {"4", 930, 290, 40},
                          {"7", 1010, 290, 40},
                          {"19", 1230, 290, 40},
                          {"1", 80, 380, 40},
                          {"Anm-1", 155, 380, 40},
                          {"8", 1410, 550, 40},
                          {"2", 80, 720, 40},
                          {"dritte Zeile", 80, 970, 40},
                          {"X", 930, 1860, 40},
                          {"17.05.2024, Meier", 930, 1940, 40}});
    // No carried total on the first sheet; the count of items on every sheet.
    EXPECT_TRUE(first.canvas.textsAt(2225, 290).isEmpty());
    // Item 5 is the first of the second sheet and takes the place item 1 has on the first, at 380.
    expectAnchors(sink.job(1), {{"6", 730, 290, 40}, {"5", 80, 380, 40}});
}

// The four amount columns end in running sums. Item i holds i, 10i, 100i and 1000i, so after items
// 1 to 4 they stand at 10, 100, 1000 and 10000. These close the first sheet at 1800 and open the
// second at 440; items 5 and 6 then bring the first column to 10 + 5 + 6 = 21.
TEST_F(StatisticLayoutTest, continuationSheetStandsOnItsColumns) {
    // Only item 2 gets a rate, quantities and a unit, so these texts are expected in the second
    // row, at 690 and 730.
    QVector<QVariantMap> items = numberedItems(6);
    items[1].insert("Satz_1", 12.5);
    items[1].insert("Menge", 1234.5);
    items[1].insert("Menge1", "kg");
    items[1].insert("Einheit", 7.25);
    printSix(header(), items);
    const RecordedJob &first = sink.job(2);
    const RecordedJob &last = sink.job(3);
    expectAnchors(first, {{"Lager GmbH", 705, 140, 40},
                          {"01.05.-31.05.", 1650, 140, 40},
                          {"1", 120, 350, 40, Align::Right},
                          {"1,00", 1005, 350, 40, Align::Right},
                          // Item 2: the rate in height 30 with one decimal, the next amount in 40.
                          {"12,5", 1110, 690, 30, Align::Right},
                          {"20,00", 1415, 690, 40, Align::Right},
                          {"200,00", 1810, 690, 40, Align::Right},
                          {"2.000,00", 2220, 690, 40, Align::Right},
                          {"1.234,50", 400, 690, 40, Align::Right},
                          {"kg", 200, 730, 40},
                          {"7,25", 700, 690, 40, Align::Right},
                          {"10,00", 1005, 1800, 40, Align::Right},
                          {"10.000,00", 2220, 1800, 40, Align::Right}});
    // The sums of items 1 to 4 above the second sheet's first item.
    expectAnchors(last, {{"10,00", 1005, 440, 40, Align::Right},
                         {"100,00", 1415, 440, 40, Align::Right},
                         {"1.000,00", 1810, 440, 40, Align::Right},
                         {"10.000,00", 2220, 440, 40, Align::Right},
                         {"5", 120, 350, 40, Align::Right},
                         {"21,00", 1005, 1800, 40, Align::Right}});
    // Nothing is carried onto the first sheet, so the place of the carried sum stays empty there.
    EXPECT_TRUE(first.canvas.textsAt(1005, 440).isEmpty());
}

// The amounts tell which stored item landed in which place, because each item's first amount is
// the number it had before the updates.
TEST_F(StatisticLayoutTest, anItemWithoutItsNumberPrintsInItsPlaceWithoutOne) {
    addDocument(3, {});
    addItems(3, numberedItems(6));
    // Numbers an older release left: 0 and none sort before the others.
    ASSERT_TRUE(moduleDb().exec("UPDATE P_0415 SET Pos = 0 WHERE Pos = 2"));
    // NULL sorts before 0 in SQLite, so the order becomes none (was 5), 0 (was 2), 1, 3, 4, 6.
    ASSERT_TRUE(moduleDb().exec("UPDATE P_0415 SET Pos = NULL WHERE Pos = 5"));
    printWindow(3, makePrintWindow);
    MessageRecorder messages;
    // Only continuation sheets are printed here, so they are jobs 0 and 1 rather than 2 and 3.
    clickOk(1, -1, 1);
    ASSERT_EQ(sink.count(), 2);
    const RecordedJob &first = sink.job(0);
    // Places 1 and 2: the items numbered none and 0, without a number; then 1 and 3.
    for (int k : {0, 1})
        EXPECT_TRUE(first.canvas.textsAt(120, 350 + 340 * k).isEmpty()) << k;
    expectAnchors(first, {{"5,00", 1005, 350, 40, Align::Right},
                          {"2,00", 1005, 690, 40, Align::Right},
                          {"1", 120, 1030, 40, Align::Right},
                          {"3", 120, 1370, 40, Align::Right}});
    // The two items without a number still use up places on the first sheet, which leaves 4 and 6
    // for the second.
    expectAnchors(sink.job(1), {{"4", 120, 350, 40, Align::Right}, {"6", 120, 690, 40, Align::Right}});
}

// The sum 21,00 at 560 is the header's stored Sum_SP_4, and 4.321,50 is its Betrag_1; the items'
// own Betrag_1 would add up to 2.100,00.
TEST_F(StatisticLayoutTest, theHeadersSummariesStandOnTheLastSheetOnly) {
    printSix(header());
    const RecordedJob &first = sink.job(2);
    const RecordedJob &last = sink.job(3);
    // The header's Betrag_1 differs from the items' column of the same name.
    expectAnchors(last, {{"19", 2500, 350, 40},
                         {"21,00", 2915, 560, 40, Align::Right},
                         {"4.321,50", 2915, 1230, 40, Align::Right},
                         {"99,00", 2915, 1480, 40, Align::Right},
                         {"Zoll", 2255, 1220, 30},
                         {"102", 2450, 1220, 30},
                         {"neunundneunzig", 2240, 1560, 40},
                         {"Ende", 2240, 1960, 40}});
    // Checks the three x positions of the summaries (amounts, percentage, words) at each height on
    // the first sheet.
    for (int y : {350, 560, 1230, 1480, 1560})
        EXPECT_TRUE(first.canvas.textsAt(2915, y).isEmpty() && first.canvas.textsAt(2500, y).isEmpty() &&
                    first.canvas.textsAt(2240, y).isEmpty())
            << y;
    // Amounts of 0 leave their place empty.
    EXPECT_TRUE(last.canvas.textsAt(2915, 900).isEmpty());
}

} // namespace
