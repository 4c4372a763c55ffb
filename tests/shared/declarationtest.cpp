/*
 * Checks the sheet arithmetic of the declarations, the dialog choosing which sheets to print, and
 * the rewriting of the boxes holding sheet and item counts. The first two parts need no database:
 * tables of cases are run through the functions and through a SheetChoice that is really shown and
 * clicked. The last part works on a document with five items, using a Table for the head record
 * and a PositionList for the items. It compares the head's edit buffer with the stored row, as the
 * two may differ on purpose.
 */
#include "db/database.h"
#include "db/table.h"
#include "declaration/countboxes.h"
#include "declaration/sheetchoice.h"
#include "declaration/sheets.h"
#include "testenv.h"

#include <climits>
#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace dvl::declaration;

namespace {

struct SheetCountCase {
    int items;
    int sheets;
};

class SheetCount : public ::testing::TestWithParam<SheetCountCase> {};

// Beyond the first item, every started group of three takes a sheet: 5 items are 1 + 3 + 1 and
// need 3 sheets, and 999 leave 998 after the first, which need 333 more. No items still give one
// sheet.
TEST_P(SheetCount, isOneForTheFirstItemAndOneMoreForEveryThreeFurther) {
    EXPECT_EQ(sheetCount(GetParam().items), GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(Declaration, SheetCount,
                         ::testing::Values(SheetCountCase{0, 1}, SheetCountCase{1, 1}, SheetCountCase{2, 2},
                                           SheetCountCase{4, 2}, SheetCountCase{5, 3}, SheetCountCase{7, 3},
                                           SheetCountCase{296, 100}, SheetCountCase{999, 334}));

// From sheet 2 on, the first place is 2 + 3 * (sheet - 2), so sheet 4 holds places 8 to 10. For
// INT_MAX that product would not fit an int; such a sheet has to come back with count 0, as does
// sheet 0.
TEST(SheetPlaces, farSheetNumbersCarryNoItemsInsteadOfOverflowing) {
    EXPECT_EQ(placesOfSheet(1).first, 1);
    EXPECT_EQ(placesOfSheet(1).count, 1);
    EXPECT_EQ(placesOfSheet(4).first, 8);
    EXPECT_EQ(placesOfSheet(4).count, 3);
    EXPECT_EQ(placesOfSheet(INT_MAX).count, 0);
    EXPECT_EQ(placesOfSheet(0).count, 0);
}

struct VisibilityCase {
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
    // isVisible() is false for every control of a window not shown, so without this the state
    // before the click could not be checked.
    choice.show();
    // Asks the controls anew at each call, once before the click and once after.
    auto shown = [&] {
        return std::tuple(choice.Edit2->isVisible(), choice.Edit3->isVisible(), choice.Edit4->isVisible());
    };
    EXPECT_EQ(shown(), c.before);
    QRadioButton *range = choice.button(SheetChoice::Choice::Range);
    QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(4, range->height() / 2));
    EXPECT_EQ(shown(), c.after);
    EXPECT_EQ(choice.title(), "Mögliche Seiten 1 - 4. ");
    // Choosing the range does not narrow it: it still spans all four sheets.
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

// Boxes 3 and 5 after Edit or a declined Delete: written where they lag
// behind the stored items, left alone where they agree, with the document's
// other pending edits kept.
class RewriteCountBoxes : public dvltest::SuiteFixture {
protected:
    // Document 7 starts with empty boxes and five items, so its boxes lag behind from the outset.
    // The row has to be in place before `master` opens on it and `list` is set to it.
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(
            db.open(dataPath() + QStringLiteral("Boxes.abs"), dvl::db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(masterDef));
        ASSERT_TRUE(db.ensureTable(itemDef));
        ASSERT_TRUE(
            db.exec("INSERT INTO Beleg (BelegNr, F3_1, F3_2, F5, Name) VALUES (7, '', '', '', 'alt')"));
        for (int pos = 1; pos <= 5; ++pos)
            ASSERT_TRUE(db.exec("INSERT INTO BelegPos (BelegNr, Pos) VALUES (7, ?)", {pos}));
        ASSERT_TRUE(master.open());
        ASSERT_TRUE(list.setDocument(7));
    }
    // Goes to the database and not to `master`, so pending edits do not show here.
    QStringList stored() {
        QSqlQuery q;
        EXPECT_TRUE(db.exec("SELECT F3_1, F3_2, F5, Name FROM Beleg WHERE BelegNr = 7", {}, &q) && q.next());
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    }
    // Expects an empty error text whatever the result, so a test need only check the returned
    // value.
    bool rewrite() {
        QString error;
        const bool done = rewriteCountBoxes(list, master, boxes, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return done;
    }

    // Members are built in the order declared: the definitions and `db` come before the two tables
    // using them, and `items` before `list`.
    const dvl::db::TableDef masterDef{.name = QStringLiteral("Beleg"),
                                      .fields = {dvl::db::intField("BelegNr"), dvl::db::strField("F3_1", 2),
                                                 dvl::db::strField("F3_2", 2), dvl::db::strField("F5", 3),
                                                 dvl::db::strField("Name", 20)},
                                      .indexes = {dvl::db::primaryKey({"BelegNr"})}};
    const dvl::db::TableDef itemDef{.name = QStringLiteral("BelegPos"),
                                    .fields = {dvl::db::intField("BelegNr"), dvl::db::intField("Pos")},
                                    .indexes = {dvl::db::primaryKey({"BelegNr", "Pos"})}};
    // For five items the three boxes become "1", "3" and "5": F3_2 takes the number of sheets, F5
    // the number of items.
    const CountBoxes boxes{.boxes = sheetAndItemBoxes("F3_1", "F3_2", "F5")};
    dvl::db::Database db;
    dvl::db::Table master{db, masterDef};
    dvl::db::Table items{db, itemDef};
    dvl::module::PositionList list{items, {.document = "BelegNr", .position = "Pos"}};
};

// The boxes reach both the stored row and the buffer, but the typed name stays in the buffer
// alone: the row still says "alt". Posting the whole record would have stored the name as well.
TEST_F(RewriteCountBoxes, writesBoxesLeftBehindAndKeepsThePendingEdits) {
    ASSERT_TRUE(master.setValue("Name", QStringLiteral("neu")));
    ASSERT_TRUE(rewrite());
    EXPECT_EQ(stored(), (QStringList{"1", "3", "5", "alt"}));
    EXPECT_EQ(master.text("F3_2"), "3");
    EXPECT_EQ(master.text("F5"), "5");
    EXPECT_EQ(master.text("Name"), "neu") << "the pending edit stays in the buffer";
}

TEST_F(RewriteCountBoxes, leavesBoxesThatAgreeWithTheItems) {
    ASSERT_TRUE(rewrite());
    // Another path changes the stored row; the buffer's boxes still agree with the items.
    ASSERT_TRUE(db.exec("UPDATE Beleg SET F5 = '9' WHERE BelegNr = 7"));
    // The comparison is made with the buffer, which still holds "5". The foreign '9' survives and
    // so proves that no write took place.
    ASSERT_TRUE(rewrite());
    EXPECT_EQ(stored(), (QStringList{"1", "3", "9", "alt"})) << "nothing was written";
}

// A null document number leaves the list without a document. That counts as success, and the empty
// boxes of document 7 stay as they are although it has items.
TEST_F(RewriteCountBoxes, doesNothingWithoutADocument) {
    ASSERT_TRUE(list.setDocument(QVariant()));
    ASSERT_TRUE(rewrite());
    EXPECT_EQ(stored(), (QStringList{"", "", "", "alt"}));
}

} // namespace
