/*
 * Checks how items are spread over the sheets of a declaration and how the choice of sheets to
 * print behaves. The first sheet holds one item and each further sheet three; the counting tests
 * take this from both sides, items to sheets and sheet to places. The choice is tested as a shown
 * widget with a real mouse click, once for each rule on when its edits are visible.
 */
#include "declaration/sheetchoice.h"
#include "declaration/sheets.h"

#include <climits>
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace dvl::declaration;

namespace {

struct SheetCountCase {
    int items;
    int sheets;
};

class SheetCount : public ::testing::TestWithParam<SheetCountCase> {};

TEST_P(SheetCount, isOneForTheFirstItemAndOneMoreForEveryThreeFurther) {
    EXPECT_EQ(sheetCount(GetParam().items), GetParam().sheets);
}

// The count is 1 plus the items after the first divided by 3, rounded up. For 5 items that is 1 +
// 4/3 rounded up, so 3; for 296 it is 1 + 99 = 100. Without items there is still one sheet.
INSTANTIATE_TEST_SUITE_P(Declaration, SheetCount,
                         ::testing::Values(SheetCountCase{0, 1}, SheetCountCase{1, 1}, SheetCountCase{2, 2},
                                           SheetCountCase{4, 2}, SheetCountCase{5, 3}, SheetCountCase{7, 3},
                                           SheetCountCase{296, 100}, SheetCountCase{999, 334}));

TEST(SheetPlaces, farSheetNumbersCarryNoItemsInsteadOfOverflowing) {
    EXPECT_EQ(placesOfSheet(1).first, 1);
    EXPECT_EQ(placesOfSheet(1).count, 1);
    // Sheet 1 holds place 1, sheet 2 places 2 to 4 and sheet 3 places 5 to 7, so sheet 4 starts at
    // 8.
    EXPECT_EQ(placesOfSheet(4).first, 8);
    EXPECT_EQ(placesOfSheet(4).count, 3);
    // Three times INT_MAX does not fit an int, so such a sheet has to come out empty before its
    // first place is worked out.
    EXPECT_EQ(placesOfSheet(INT_MAX).count, 0);
    EXPECT_EQ(placesOfSheet(0).count, 0);
}

struct VisibilityCase {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores but
    // no blanks.
    const char *name;
    EditVisibility visibility;
    // Visible edits (range first, range last, single) before and after clicking "Druck von Seite bis Seite
    // :".
    std::tuple<bool, bool, bool> before;
    std::tuple<bool, bool, bool> after;
};

class EditsOfTheChoice : public ::testing::TestWithParam<VisibilityCase> {};

// The three declarations differ only in when the edits of the choice show.
TEST_P(EditsOfTheChoice, showAsTheDeclarationSays) {
    const VisibilityCase &c = GetParam();
    SheetChoice choice(c.visibility);
    choice.setSheetCount(4);
    choice.show();
    // isVisible is true only once the window is shown, so this must be read after show().
    auto shown = [&] {
        return std::tuple(choice.Edit2->isVisible(), choice.Edit3->isVisible(), choice.Edit4->isVisible());
    };
    EXPECT_EQ(shown(), c.before);
    QRadioButton *range = choice.button(SheetChoice::Choice::Range);
    // Clicks near the left edge, where the round button itself is, at half its height.
    QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(4, range->height() / 2));
    EXPECT_EQ(shown(), c.after);
    EXPECT_EQ(choice.title(), "Mögliche Seiten 1 - 4. ");
    // Choosing the range without typing starts from all sheets, here 1 to the count of 4.
    EXPECT_EQ(choice.range(), (SheetRange{1, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    Declaration, EditsOfTheChoice,
    ::testing::Values(
        VisibilityCase{"byChoice", EditVisibility::ByChoice, {false, false, false}, {true, true, false}},
        VisibilityCase{"always", EditVisibility::Always, {true, true, true}, {true, true, true}},
        VisibilityCase{
            "untilFirstClick", EditVisibility::UntilFirstClick, {true, true, true}, {true, true, false}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
