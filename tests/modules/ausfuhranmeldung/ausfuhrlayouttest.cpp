/*
 * Stores a declaration under number 5, prints it through the print window onto the recording sink,
 * and reads back which text stands at which position and in which font height. Tests that check
 * one kind of sheet pick it with Choice::Single; the others print all sheets of a declaration of
 * one item or none, which gives one job. Positions are a tenth of the units the PDF test measures
 * in: 1160, 220 here is 116.0, 22.0 there. Sheet 1 carries item 1; a later sheet n carries up to
 * three, items 3n-4 to 3n-2.
 */
#include "ausfuhrprintfixture.h"

#include <QCheckBox>

using namespace dvl;
using namespace dvl::ausfuhr;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;

namespace {

// The declaration must be stored before print() is called, and vorab set before it too, because
// print() opens the window, ticks the box and presses OK in one go. A test that sets neither a
// choice nor a sheet gets the whole declaration.
class AusfuhrLayoutTest : public AusfuhrPrintFixture {
protected:
    /// Prints the sheets of declaration 5 as chosen; the jobs.
    const std::deque<RecordedJob> &print(Choice choice = Choice::All, const QString &sheet = {}) {
        openPrint(5);
        if (vorab) m_print->CheckBox1->setChecked(true);
        choose(choice, sheet);
        clickOk();
        // This is a reference into the sink, not a copy, so the jobs read through it change with
        // the sink.
        return sink.jobs();
    }
    /// The text at a sheet position of a job, with its font height; empty when none.
    static std::pair<QString, int> at(const RecordedJob &job, int x, int y) {
        // Several texts may share a position; the first recorded one counts. A missing text gives
        // an empty string and height 0, so a test for a blank place compares with "".
        const QVector<CanvasItem> items = job.canvas.textsAt(x, y);
        if (items.isEmpty()) return {};
        return {items.first().text, items.first().font.height};
    }
    bool vorab = false;
};

// One field, the value to store in it, and the position and font height at which sheet 1 must show
// it. The name becomes part of the test's name, so it has to be unique and made of letters, digits
// or underscores.
struct Anchor {
    const char *name;
    QString field;
    QString value;
    int x, y, height;
};

class FirstSheet : public AusfuhrLayoutTest, public ::testing::WithParamInterface<Anchor> {};

TEST_P(FirstSheet, placesTheFieldAtItsBoxInItsHeight) {
    const Anchor &a = GetParam();
    // Decides which table gets the value. F31_1 is known only to the item table and goes into item
    // 1, the item sheet 1 shows; a field the header table also knows is written to the header.
    const bool itemField = einanlTable().field(a.field) != nullptr && !einheitTable().field(a.field);
    addDeclaration(5, 2, itemField ? QVariantMap() : QVariantMap{{a.field, a.value}}, [&](int pos) {
        return itemField && pos == 1 ? QVariantMap{{a.field, a.value}} : QVariantMap();
    });
    // Two items make two sheets, so sheet 1 is chosen alone to get exactly one job.
    const auto &jobs = print(Choice::Single, "1");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(at(jobs[0], a.x, a.y), std::pair(a.value, a.height));
    EXPECT_EQ(jobs[0].canvas.font().height, 40) << "the font is back at 40 after every block";
}

// Most boxes print at 40; F0_2 at 35, F14_1 at 39 and F44_A_9 at 30 are the ones that would show a
// height set wrongly or left over from the block before.
INSTANTIATE_TEST_SUITE_P(Ausfuhr, FirstSheet,
                         ::testing::Values(Anchor{"stampNumber", "F0_2", "ST-2", 1760, 150, 35},
                                           Anchor{"declaration", "F1_1", "EX", 1160, 120, 40},
                                           Anchor{"declarant", "F14_1", "D-1", 650, 610, 39},
                                           Anchor{"officeOfExit", "F29_1", "DE004", 230, 1060, 40},
                                           Anchor{"boxFortyFourLastLine", "F44_A_9", "Zeile 5", 230, 1650,
                                                  30},
                                           Anchor{"goods", "F31_1", "Kisten", 805, 1120, 40},
                                           Anchor{"procedure", "F37_2", "000", 1510, 1320, 40},
                                           Anchor{"statisticalValue", "F46_1", "1000", 1690, 1650, 40},
                                           Anchor{"accounting", "FB_1", "Zollamt", 1420, 1970, 40},
                                           Anchor{"signatureLast", "F54_5", "Müller", 1400, 2800, 40},
                                           Anchor{"control", "FD_5", "Schulz", 220, 2760, 40}),
                         [](const auto &info) { return std::string(info.param.name); });

struct RetCase {
    const char *name;
    QString value;
    bool printed;
};

class RetExp : public AusfuhrLayoutTest, public ::testing::WithParamInterface<RetCase> {};

// The comparison with "True" is case-sensitive: "true" leaves the place blank just as an empty
// field does.
TEST_P(RetExp, isPrintedOnlyForTheExactText) {
    addDeclaration(5, 1, {}, [&](int) { return QVariantMap{{"RETEXP", GetParam().value}}; });
    const auto &jobs = print();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(at(jobs[0], 1380, 1560).first, GetParam().printed ? "RET-EXP" : "");
}

INSTANTIATE_TEST_SUITE_P(Ausfuhr, RetExp,
                         ::testing::Values(RetCase{"True", "True", true}, RetCase{"lower", "true", false},
                                           RetCase{"empty", "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AusfuhrLayoutTest, vorabStemplerLeavesOutBoxesTwoFourteenAndFortyFour) {
    addDeclaration(
        5, 1, {{"F2_1", "A-1"}, {"F8_1", "E-1"}, {"F14_1", "D-1"}, {"F44_A_4", "Zeile 1"}, {"F5_1", "1"}});
    vorab = true;
    const auto &jobs = print();
    ASSERT_EQ(jobs.size(), 1u);
    // Box 8 is not touched by the tick, so finding E-1 proves that the sheet was filled and the
    // blanks below come from the choice.
    EXPECT_EQ(at(jobs[0], 650, 360).first, "E-1");
    EXPECT_EQ(at(jobs[0], 650, 100).first, "");
    EXPECT_EQ(at(jobs[0], 650, 610).first, "");
    EXPECT_EQ(at(jobs[0], 230, 1530).first, "");
    EXPECT_EQ(at(jobs[0], 1165, 310).first, "1") << "box 5 with one item";
    EXPECT_EQ(at(jobs[0], 1160, 220).first, "") << "no box 3 with one item";
    EXPECT_EQ(at(jobs[0], 1255, 1150).first, "") << "no item number with one item";
}

// The item number stands on the first sheet only with more than one item, so
// a declaration without items prints it blank as well.
TEST_F(AusfuhrLayoutTest, noItemNumberOnTheFirstSheetWithoutItems) {
    addDeclaration(5, 0);
    const auto &jobs = print();
    // No items still means one sheet: the header is printed, not skipped.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(at(jobs[0], 1255, 1150).first, "");
}

// Sheet 2 of four items carries items 2, 3 and 4, one below the other at a distance of 595.
TEST_F(AusfuhrLayoutTest, continuationSheetPlacesItsHeaderAndThreeItems) {
    addDeclaration(5, 4, {{"F2_4", "Hamburg"}, {"F3_2", "2"}}, [](int pos) {
        return QVariantMap{{"F46_1", QStringLiteral("Wert %1").arg(pos)},
                           {"F44_1", "Lizenz"},
                           {"F44_3", QStringLiteral("Vermerk %1").arg(pos)},
                           {"F44_6", pos == 3}};
    });
    const auto &jobs = print(Choice::Single, "2");
    ASSERT_EQ(jobs.size(), 1u);
    const RecordedJob &sheet = jobs[0];
    EXPECT_EQ(at(sheet, 230, 220).first, "Hamburg");
    EXPECT_EQ(at(sheet, 1160, 220).first, "2");
    EXPECT_EQ(at(sheet, 1245, 220).first, "2");
    EXPECT_EQ(at(sheet, 1255, 295).first, "2");
    // Place 1 has this box at 805, so place 3 has it at 805 + 2 * 595 = 1995.
    EXPECT_EQ(at(sheet, 1700, 1995).first, "Wert 4") << "place 3";
    // Place k holds item k + 2. Item 3 has F44_6 set and prints the two-line statement in place of
    // F44_1; the other two print F44_1 and leave the second line blank. F44_3 keeps its own line
    // either way. For item 3 the three lines are at 1265, 1300 and 1335.
    for (int k : {0, 1, 2}) {
        const bool armament = k == 1; // item 3
        EXPECT_EQ(at(sheet, 230, 670 + 595 * k).first,
                  armament ? "Ich habe keine Kenntnis über eine rüstungs-" : "Lizenz")
            << k;
        EXPECT_EQ(at(sheet, 230, 705 + 595 * k).first,
                  armament ? "technische Verwendung im Sinne von §5c AWV." : "")
            << k;
        EXPECT_EQ(at(sheet, 230, 740 + 595 * k).first, QStringLiteral("Vermerk %1").arg(k + 2)) << k;
    }
}

TEST_F(AusfuhrLayoutTest, sheet334Of999ItemsCarriesTheLastTwoItems) {
    addDeclaration(5, 999, {{"F3_2", "334"}});
    const auto &jobs = print(Choice::Single, "334");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(at(jobs[0], 1160, 220).first, "334");
    EXPECT_EQ(at(jobs[0], 1245, 220).first, "334");
    // 3 * 334 - 4 = 998 is the first item of this sheet. Item 1000 does not exist, so the third
    // place stays empty and 999 stands in the second, at 295 + 595 = 890.
    EXPECT_EQ(describe(jobs[0]), "S334:998,999");
    EXPECT_EQ(at(jobs[0], 1255, 295 + 595).first, "999");
}

} // namespace
