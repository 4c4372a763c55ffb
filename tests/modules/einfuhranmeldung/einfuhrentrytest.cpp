/*
 * Drives the entry window of the import declaration from command lines and checks what each step
 * leaves in the database and on the screen. A typical test stores a declaration with
 * addDeclaration, opens it with start or edit, presses a navigator button or sends key and mouse
 * events, and reads the result back through storedItems, storedBoxes or document. Prompts run
 * through two lists shared with the fixture: answers is filled before a press, questions is read
 * after it. The case table covers boxes 3 and 5, which follow the number of items; the single
 * tests cover the tables, first start, tab order, check box and copying.
 */
#include "einfuhrfixture.h"
#include "tfrmeanlage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace dvl;
using namespace dvl::einfuhr;
using dvl::module::NavButton;

namespace {

// Expected when Insert is pressed with 999 items already stored.
const QString tooMany = QStringLiteral("Eine Einfuhranmeldung kann höchstens 999 Positionen enthalten!");

class EinfuhrEntryTest : public EinfuhrFixture {
protected:
    /// Opens declaration nr for editing; the item window is left out (only the list's upkeep runs).
    void edit(int nr) {
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_EQ(start({"EDIT", QString::number(nr)}), Result::OpenWindow);
        window().items().setItemWindow({});
    }
    /// A press of a navigator button; the confirmation of Delete is answered as given.
    void press(NavButton button, MsgButton answer = MsgButton::Yes) {
        // Both lists are reset before the press, so that questions afterwards holds only what this
        // press asked and no answer left from an earlier one is used.
        questions.clear();
        answers = {answer};
        window().items().press(button);
    }
    // Gives the boxes in the same order as storedBoxes, so one expected list serves for the
    // window's row and the stored one.
    QStringList shownBoxes() {
        auto &m = window().master();
        return {m.text("F3_1"), m.text("F3_2"), m.text("F5")};
    }
};

// The expected boxes are F3_1, F3_2 and F5. F5 is the number of items and F3_2 the number of
// sheets: one item goes on the first sheet, three on each further one, and there is at least one
// sheet. So 5 items need 1 + 2 = 3 sheets, and 100 items need 1 + 33 = 34.
struct BoxCase {
    const char *name;
    int stored;      // items stored before
    NavButton press; // Insert at the end, or Delete of item `place`
    // Counted from 1; the Insert cases leave it at 0, as it is read for Delete only.
    int place;
    MsgButton answer; // to the delete question
    QStringList boxes;
    QStringList itemsAfter; // "POS:F31_1"; empty: not checked
    int countAfter;
    // A refused press must change nothing, so the expected boxes are then the empty ones the
    // declaration started with.
    bool refused;
};

class Boxes : public EinfuhrEntryTest, public ::testing::WithParamInterface<BoxCase> {};

// Boxes 3 and 5 are written with the item, in the same transaction: the
// stored declaration and the window's row agree, and the window's other
// pending edits stay.
TEST_P(Boxes, followTheItemsInTheStoredRowAndTheWindow) {
    const BoxCase &c = GetParam();
    // No box values are passed, so the boxes start empty and a number found in them later was put
    // there by the press.
    addDeclaration(5, c.stored);
    edit(5);
    window().master().setValue("F7", "REF-1");
    if (c.press == NavButton::Delete) {
        // first() stands on place 1 and next() runs place - 1 times, so place 2 takes a single
        // step.
        window().items().table().first();
        for (int i = 1; i < c.place; ++i)
            window().items().table().next();
    }
    press(c.press, c.answer);
    // A refused Insert brings exactly this message and an accepted one brings none. Delete is left
    // out here, because it asks for confirmation.
    if (c.refused)
        EXPECT_EQ(questions, QStringList{tooMany});
    else if (c.press == NavButton::Insert)
        EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
    EXPECT_EQ(storedItems(5).size(), c.countAfter);
    if (!c.itemsAfter.isEmpty()) EXPECT_EQ(storedItems(5), c.itemsAfter);
    // The stored row, the window's row and the text of the edit must all show the same numbers;
    // updating only one of them fails here.
    EXPECT_EQ(storedBoxes(5), c.boxes);
    EXPECT_EQ(shownBoxes(), c.boxes);
    EXPECT_EQ(window().countEdits.value("F5")->text(), c.boxes[2]);
    EXPECT_EQ(window().master().text("F7"), "REF-1") << "the pending edit stays";
    // This stores the window's row while the window stays open. Had the row kept the old boxes,
    // they would now overwrite the new ones.
    ASSERT_TRUE(window().FormCloseQuery());
    EXPECT_EQ(storedBoxes(5), c.boxes) << "no later store writes old boxes back";
}

const QStringList none;
// The counts sit at the borders: 4 items still fit on two sheets, 5 open the third, and 999 items
// give 1 + 333 = 334 sheets. The declined delete also expects filled boxes: they go from empty to
// 1, 2 and 4 although no item was removed, so they are written whatever the answer is.
INSTANTIATE_TEST_SUITE_P(
    Einfuhr, Boxes,
    ::testing::Values(
        BoxCase{"fourthItem", 3, NavButton::Insert, 0, MsgButton::Yes, {"1", "2", "4"}, none, 4, false},
        BoxCase{"firstItem", 0, NavButton::Insert, 0, MsgButton::Yes, {"1", "1", "1"}, {"1:"}, 1, false},
        BoxCase{
            "fifthOpensSheetThree", 4, NavButton::Insert, 0, MsgButton::Yes, {"1", "3", "5"}, none, 5, false},
        BoxCase{"deleteSecondOfFour",
                4,
                NavButton::Delete,
                2,
                MsgButton::Yes,
                {"1", "2", "3"},
                {"1:Ware 1", "2:Ware 3", "3:Ware 4"},
                3,
                false},
        BoxCase{"declinedDeleteStillKeepsTheBoxes",
                4,
                NavButton::Delete,
                2,
                MsgButton::No,
                {"1", "2", "4"},
                {"1:Ware 1", "2:Ware 2", "3:Ware 3", "4:Ware 4"},
                4,
                false},
        BoxCase{
            "deleteTheOnlyItem", 1, NavButton::Delete, 1, MsgButton::Yes, {"1", "1", "0"}, none, 0, false},
        BoxCase{"item100", 99, NavButton::Insert, 0, MsgButton::Yes, {"1", "34", "100"}, none, 100, false},
        BoxCase{"item999", 998, NavButton::Insert, 0, MsgButton::Yes, {"1", "334", "999"}, none, 999, false},
        BoxCase{"item1000Refused", 999, NavButton::Insert, 0, MsgButton::Yes, {"", "", ""}, none, 999, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Size 3 is what the limits need: up to 999 items and 334 sheets. The counts and last names fail
// as soon as a field is added, dropped or put at the end.
TEST(EinfuhrTables, holdTheFormsFieldsWithThreeDigitsForSheetsAndItems) {
    EXPECT_EQ(einfuhrTable().fields.size(), 147);
    EXPECT_EQ(einfuhrAnlTable().fields.size(), 103);
    EXPECT_EQ(einfuhrTable().fields.last().name, "Positionen");
    EXPECT_EQ(einfuhrAnlTable().fields.last().name, "F42");
    EXPECT_EQ(einfuhrTable().field("F3_2")->size, 3);
    EXPECT_EQ(einfuhrTable().field("F5")->size, 3);
    EXPECT_EQ(einfuhrTable().field("F47_48")->size, 10);
    EXPECT_EQ(einfuhrAnlTable().field("G_summe")->size, 11);
    // Each index is flattened to "name:fields", so the order of the indexes and of the fields
    // within them is compared too.
    QStringList indexes;
    for (const auto &index : einfuhrTable().indexes)
        indexes << index.name + ":" + index.fields.join(',');
    EXPECT_EQ(indexes, QStringList({"idxPrimaryKey:BELEGNR", "iname:F2_1", "iListe:BELEGNR,DATUM,F8_1"}));
    EXPECT_EQ(einfuhrAnlTable().keyFields(), QStringList({"BELEGNR", "POS"}));
}

TEST_F(EinfuhrEntryTest, firstStartMakesTheSettingsRowsInOrder) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    QSqlQuery q;
    // Sorting by rowid lists the rows in the order they were inserted.
    ASSERT_TRUE(
        sharedDb().exec("SELECT name FROM S_benutz WHERE name LIKE 'EINFUHR%' ORDER BY rowid", {}, &q));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString();
    EXPECT_EQ(rows, QStringList({"EINFUHRANMELDUNG", "EINFUHRANMELDUNG - POSITIONEN"}));
    // Without items a new declaration has empty boxes, not zeros; deleting the only item, in
    // contrast, leaves 1, 1 and 0.
    EXPECT_EQ(storedBoxes(5), QStringList({"", "", ""}));
}

// The item window of a new item closed without typing leaves the item with
// its number; it is counted.
TEST_F(EinfuhrEntryTest, anItemWindowClosedUntypedStillCounts) {
    addDeclaration(5, 2);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    QString pos;
    // Set up before the press, because the item window opens and closes within it; pos is filled
    // by the time press returns.
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<TfrmEAnlage *>(modal);
        ASSERT_NE(w, nullptr);
        pos = w->POS->text();
        w->close();
    });
    window().items().press(NavButton::Insert);
    EXPECT_EQ(pos, "3");
    EXPECT_EQ(storedItems(5), QStringList({"1:Ware 1", "2:Ware 2", "3:"}));
    EXPECT_EQ(storedBoxes(5), QStringList({"1", "2", "3"}));
}

TEST_F(EinfuhrEntryTest, doubleClickOnTheEmptyGridOpensNothing) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    showActive();
    bool opened = false;
    // Only a trap: opened stays false as long as no item window comes up.
    dvltest::onNextModal([&](QWidget *modal) {
        opened = true;
        modal->close();
    });
    QTest::mouseDClick(window().DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(storedItems(5).isEmpty());
    // Typed text reaches the item through its window.
    dvltest::onNextModal([&](QWidget *modal) {
        QTest::keyClicks(modal->findChild<QLineEdit *>("F31_1"), "Kisten");
        modal->close();
    });
    window().items().press(NavButton::Insert);
    dvltest::onNextModal([&](QWidget *modal) {
        opened = true;
        modal->close();
    });
    // The same point as in the first double click, so only the item now in the grid makes the
    // difference.
    QTest::mouseDClick(window().DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(opened) << "with an item the double click edits it";
    EXPECT_EQ(storedItems(5), QStringList{"1:Kisten"});
}

TEST_F(EinfuhrEntryTest, countBoxesAreRedReadOnlyAndTheCheckBoxStoresJOrN) {
    addDeclaration(5, 0);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    for (const char *field : {"F3_1", "F3_2", "F5"}) {
        auto *edit = window().findChild<QLineEdit *>(field);
        ASSERT_NE(edit, nullptr) << field;
        EXPECT_TRUE(edit->isReadOnly()) << field;
        EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus) << field;
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red)) << field;
    }
    // The window is shown by now, so a false isVisible tells of this field and not of a parent
    // still hidden.
    auto *hidden = window().findChild<QLineEdit *>("F17_2");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    // Aims near the left edge at half height, where the tick box is, not at the middle of the
    // widget.
    QTest::mouseClick(window().DBCheckBox1, Qt::LeftButton, {},
                      QPoint(6, window().DBCheckBox1->height() / 2));
    // Stores without closing, so the same window can take the second click: the first ticks the
    // box and stores "j", the second clears it and stores "n".
    ASSERT_TRUE(window().FormCloseQuery());
    EXPECT_EQ(document(5).value("F44_10").toString(), "j");
    QTest::mouseClick(window().DBCheckBox1, Qt::LeftButton, {},
                      QPoint(6, window().DBCheckBox1->height() / 2));
    ASSERT_TRUE(window().FormCloseQuery());
    EXPECT_EQ(document(5).value("F44_10").toString(), "n");
}

// Tab walks the form as the paper is read: after box 30 comes the goods grid.
TEST_F(EinfuhrEntryTest, tabReachesTheGoodsAfterBoxThirty) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    showActive();
    ASSERT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("F2_0"));
    // The focus widget is fetched anew at each step, since Tab moves it. Ten tabs reach F8_1, 32
    // more (10 to 41) reach F30_1, and the 43rd reaches the grid.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("F8_1"));
    for (int i = 10; i < 42; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("F30_1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window().DBGrid1);
}

TEST_F(EinfuhrEntryTest, anItemWindowClosingLeavesTheFormAtTheGoodsWithTheFocusInTheGrid) {
    expectItemsAddedWithTheFormKept(5);
}

TEST_F(EinfuhrEntryTest, copyTakesEveryItemAndDeleteRemovesThem) {
    addDeclaration(5, 3, {{"F8_1", "Empfänger AG"}, {"F5", "3"}});
    ASSERT_EQ(start({"COPY", "5", "6"}), Result::OpenWindow);
    EXPECT_EQ(storedItems(6), QStringList({"1:Ware 1", "2:Ware 2", "3:Ware 3"}));
    EXPECT_EQ(document(6).value("F8_1").toString(), "Empfänger AG");
    EXPECT_EQ(window().master().value("BELEGNR").toInt(), 6) << "the window shows the copy";
    // Deleting ends the module without a window. Only the copy may go: declaration 5 must still
    // have its three items afterwards.
    EXPECT_EQ(start({"DELETE", "6"}), Result::EndModule);
    EXPECT_TRUE(storedItems(6).isEmpty());
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_EQ(storedItems(5).size(), 3);
}

} // namespace
