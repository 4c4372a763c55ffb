/*
 * Checks where the fields land on the printed sheets by reading recorded drawing instead of real
 * pages. A test stores a declaration, prints it through the print window into the fixture's sink,
 * and looks up the text at an x and y together with its font height and alignment. When all sheets
 * are printed, job 0 is the main sheet with item 1 and job 1 the first continuation sheet with
 * items 2 to 4. Jobs pile up in the sink, so a test that prints more than once clears it in
 * between.
 */
#include "einfuhrfixture.h"

using namespace dvl;
using namespace dvl::einfuhr;
using dvl::print::Align;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;

namespace {

class EinfuhrLayoutTest : public EinfuhrFixture {
protected:
    /// Prints sheet `sheet` of declaration 5; its job.
    const RecordedJob &print(int sheet) {
        openPrint(5);
        choose(Choice::Single, QString::number(sheet));
        clickOk();
        // One sheet in one copy makes one job, provided the sink was empty before; a second call
        // without sink.clear() would fail here.
        EXPECT_EQ(sink.count(), 1);
        return sink.job(0);
    }
    /// The text at a sheet position, its font height and alignment; empty when none.
    static std::tuple<QString, int, Align> at(const RecordedJob &job, int x, int y) {
        // An empty place gives an empty text, height 0 and Align::Left, which is what the check
        // for a blank box compares with.
        const QVector<CanvasItem> items = job.canvas.textsAt(x, y);
        if (items.isEmpty()) return {};
        return {items.first().text, items.first().font.height, items.first().align};
    }
    // Compares whole texts, so "x" finds the tick mark but not a word containing that letter.
    static bool anywhere(const RecordedJob &job, const QString &text) {
        for (const auto &item : job.canvas.texts())
            if (item.text == text) return true;
        return false;
    }
};

// One value and the spot where it must appear. On sheet 2 the item decides the block: item 2 goes
// into the first, 3 into the second and 4 into the third, so the total of item 4 is expected in
// the third quarter.
struct Anchor {
    const char *name;
    int sheet;
    int place; // the item at that place, 0: the declaration
    QString field, value;
    int x, y, height;
    Align align = Align::Left;
};

class Sheets : public EinfuhrLayoutTest, public ::testing::WithParamInterface<Anchor> {};

TEST_P(Sheets, placeTheFieldAtItsBoxInItsHeight) {
    const Anchor &a = GetParam();
    // Four items fill all three blocks of sheet 2. The value is given to the declaration (place 0)
    // or to one item only, so a text taken from the wrong item fails: with place 3, items 1, 2 and
    // 4 get an empty map.
    addDeclaration(5, 4, a.place == 0 ? QVariantMap{{a.field, a.value}} : QVariantMap(), [&](int pos) {
        return pos == a.place ? QVariantMap{{a.field, a.value}} : QVariantMap();
    });
    const RecordedJob &job = print(a.sheet);
    EXPECT_EQ(at(job, a.x, a.y), std::tuple(a.value, a.height, a.align));
    // Some columns are drawn at height 35; a block that left the font there would shrink whatever
    // is drawn next.
    EXPECT_EQ(job.canvas.font().height, 40) << "the font is back at 40 after every block";
}

constexpr Align R = Align::Right;
// Height 35 belongs to the F47_1 and F48_1 columns, and amounts and totals are right-aligned. An
// amount of "0" is printed, while "0,00" is left blank in a later test, so the two texts are not
// treated alike.
INSTANTIATE_TEST_SUITE_P(
    Einfuhr, Sheets,
    ::testing::Values(Anchor{"mainConsignee", 1, 0, "F8_0", "DE123", 650, 355, 40},
                      Anchor{"mainCommodityLastPart", 1, 1, "F33_3", "99", 1910, 1155, 40},
                      Anchor{"mainExchangeRate", 1, 0, "F30", "1,0850", 1585, 900, 40},
                      Anchor{"mainDutyArt", 1, 1, "F47_1_1", "A00", 210, 1750, 35},
                      Anchor{"mainZeroIsAnAmount", 1, 1, "F47_4_2", "0", 1055, 1790, 40, R},
                      Anchor{"mainDutyTotal", 1, 1, "F47_summ", "12,50", 1055, 2090, 40, R},
                      Anchor{"mainSignatureLast", 1, 0, "F54_5", "Müller", 1365, 2805, 40},
                      Anchor{"continuationConsignee", 2, 0, "F8_0", "DE123", 630, 100, 40},
                      Anchor{"continuationSheets", 2, 0, "F3_2", "2", 1195, 230, 40},
                      Anchor{"blockTwoPreviousDocument", 2, 3, "F40_1", "VP-3", 1350, 1155, 40},
                      Anchor{"blockThreeBox44", 2, 4, "F44_4", "Z4", 210, 1970, 40},
                      Anchor{"blockThreeNumber", 2, 4, "POS", "4", 1230, 1495, 40},
                      Anchor{"quarterTwoAmount", 2, 3, "F47_4_1", "7,00", 1970, 2100, 40, R},
                      Anchor{"quarterThreeArtOfRowEight", 2, 4, "F47_1_8", "B8", 200, 2820, 35},
                      Anchor{"quarterThreeZaOfRowEight", 2, 4, "F47_5_8", "1", 1065, 2810, 40},
                      Anchor{"quarterThreeTotal", 2, 4, "F47_summ", "9,99", 1050, 2855, 40, R},
                      Anchor{"secondTableArt", 2, 2, "F48_1_1", "C1", 1110, 2530, 35},
                      Anchor{"secondTableTotal", 2, 2, "G_summe", "3,10", 1460, 2860, 40, R}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EinfuhrLayoutTest, mainSheetBoxFiveAndTheMarkOfBoxFortyFour) {
    // Box 5 is printed from two items on: declaration 5 stores "1" there and yet the place stays
    // blank, declaration 6 shows its "2". The mark in box 44 needs a small "j".
    addDeclaration(5, 1, {{"F5", "1"}, {"F44_10", "j"}});
    addDeclaration(6, 2, {{"F5", "2"}, {"F44_10", "J"}});
    EXPECT_EQ(at(print(1), 1150, 310), std::tuple(QString(), 0, Align::Left)) << "one item: box 5 blank";
    // print has just put its sheet into the sink, so job 0 is that same sheet.
    EXPECT_EQ(std::get<0>(at(sink.job(0), 230, 1495)), "x");
    sink.clear();
    openPrint(6);
    clickOk();
    ASSERT_EQ(sink.count(), 2);
    EXPECT_EQ(std::get<0>(at(sink.job(0), 1150, 310)), "2");
    EXPECT_FALSE(anywhere(sink.job(0), "x")) << "a capital J is no tick";
}

// The main sheet's item number is the first item's, and 0 on a declaration
// without items, whose main sheet "Alles" prints with empty item boxes.
TEST_F(EinfuhrLayoutTest, mainSheetItemNumberIsTheFirstItemsAndZeroWithoutItems) {
    for (const auto &[items, number] : {std::pair{0, "0"}, {1, "1"}, {4, "1"}}) {
        SCOPED_TRACE(items);
        sink.clear();
        // The numbers become 5, 6 and 9, so no round meets a declaration stored by an earlier one.
        addDeclaration(5 + items, items);
        openPrint(5 + items);
        clickOk();
        // Four items make two sheets, so the count is only bounded from below; the main sheet is
        // job 0 in each round.
        ASSERT_GE(sink.count(), 1);
        EXPECT_EQ(at(sink.job(0), 1240, 1155), std::tuple(QString(number), 40, Align::Left));
    }
}

struct PlaceCase {
    const char *name;
    QString place, date;
    QString printed;
};

class BoxFiftyFour : public EinfuhrLayoutTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BoxFiftyFour, printsThePlaceTwoBlanksAndTheDate) {
    const PlaceCase &c = GetParam();
    // An empty date is stored as a null DATUM. The two blanks then go as well: the result is
    // "Hamburg" with nothing after it.
    addDeclaration(
        5, 1,
        {{"F54_1", c.place},
         {"DATUM", c.date.isEmpty() ? QVariant() : QVariant(QDate::fromString(c.date, "dd.MM.yyyy"))}});
    EXPECT_EQ(std::get<0>(at(print(1), 1365, 2600)), c.printed);
}

INSTANTIATE_TEST_SUITE_P(Einfuhr, BoxFiftyFour,
                         ::testing::Values(PlaceCase{"placeAndDate", "Hamburg", "21.12.2026",
                                                     "Hamburg  21.12.2026"},
                                           PlaceCase{"noDate", "Hamburg", "", "Hamburg"}),
                         [](const auto &info) { return std::string(info.param.name); });

// An amount or total of "0,00" or empty is left blank; on continuation sheets
// line 5 of box 44 is never printed.
TEST_F(EinfuhrLayoutTest, zeroAmountsStayBlankAndContinuationSheetsLeaveOutBox44Line5) {
    // The rate F47_3_1 and the text F44_5 are there for contrast: they must appear on the main
    // sheet, which proves that the item was printed and only its amounts were left out.
    const QVariantMap zeros{{"F47_4_1", "0,00"}, {"F47_summ", "0,00"}, {"F48_2_1", "0,00"},
                            {"G_summe", "0,00"}, {"F44_5", "Z5"},      {"F47_3_1", "0,00"}};
    // Each of the three items gets these values: item 1 on the main sheet, items 2 and 3 on the
    // continuation sheet.
    addDeclaration(5, 3, {}, [&](int) { return zeros; });
    openPrint(5);
    clickOk();
    ASSERT_EQ(sink.count(), 2);
    const RecordedJob &main = sink.job(0), &continuation = sink.job(1);
    EXPECT_TRUE(main.canvas.textsAt(1055, 1750).isEmpty());
    EXPECT_TRUE(main.canvas.textsAt(1055, 2090).isEmpty());
    EXPECT_EQ(std::get<0>(at(main, 800, 1750)), "0,00") << "a rate is no amount";
    EXPECT_EQ(std::get<0>(at(main, 210, 1655)), "Z5");
    for (const auto &[x, y] : {std::pair{1050, 2100}, {1970, 2100}, {1460, 2530}, {1460, 2860}, {1050, 2430}})
        EXPECT_TRUE(continuation.canvas.textsAt(x, y).isEmpty()) << x << "," << y;
    // The whole sheet is searched, since a line printed at an unexpected spot would escape a check
    // by position.
    EXPECT_FALSE(anywhere(continuation, "Z5"));
}

} // namespace
