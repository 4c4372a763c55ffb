/*
 * Drives the declaration's entry window the way a user does, with navigator presses, keys and
 * mouse, and compares the stored rows with what the window shows. The tests open the window
 * through the fixture's start() with a command and a number, and most store a declaration with
 * addDeclaration() beforehand. Where an action opens the item window, a handler is registered with
 * onNextModal() first, because it has to read and close that window while the action is still
 * running.
 */
#include "ausfuhrfixture.h"
#include "tfrmausfanl.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace dvl;
using namespace dvl::ausfuhr;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

const QString tooMany = QStringLiteral("Eine Ausfuhranmeldung kann höchstens 999 Positionen enthalten!");

class AusfuhrEntryTest : public AusfuhrFixture {
protected:
    /// Opens declaration nr for editing; the item window is left out (only the list's upkeep runs).
    void edit(int nr) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(start({"EDIT", QString::number(nr)}), Result::OpenWindow);
        window().items().setItemWindow({});
    }
    /// A press of a navigator button; the confirmation of Delete is answered Yes.
    void press(NavButton button) {
        // The recorder has to exist before the press, since it answers the question the press
        // raises. The member shown is replaced each time and holds the texts of the last press
        // only.
        MessageRecorder messages(MsgButton::Yes);
        window().items().press(button);
        shown = messages.texts();
    }
    QStringList shown;
};

struct BoxCase {
    const char *name;
    int stored;      // items stored before
    NavButton press; // Insert at the end, or Delete of item 1
    // Expected sheet number, count of sheets and count of items, in that order.
    QStringList boxes;
    int itemsAfter;
    QString message; // what the press showed, empty: nothing
};

class Boxes : public AusfuhrEntryTest, public ::testing::WithParamInterface<BoxCase> {};

// Boxes 3 and 5 are written with the item, in the same transaction: the
// stored declaration and the window's row agree, and the window's other
// pending edits stay.
TEST_P(Boxes, followTheItemsInTheStoredRowAndTheWindow) {
    const BoxCase &c = GetParam();
    addDeclaration(5, c.stored);
    edit(5);
    window().master().setValue("F7_1", "REF-1");
    // Delete works on the current row, so the table is moved to item 1 first.
    if (c.press == NavButton::Delete) window().items().table().first();
    press(c.press);
    // An Insert puts an empty string here, which the next line removes, so without a message the
    // expected list is empty. A Delete always expects its confirmation.
    QStringList expected{c.press == NavButton::Delete ? QStringLiteral("Datensatz löschen?") : QString()};
    expected.removeAll(QString());
    if (!c.message.isEmpty()) expected << c.message;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(storedItemCount(5), c.itemsAfter);
    EXPECT_EQ(storedBoxes(5), c.boxes);
    EXPECT_EQ(shownBoxes(), c.boxes);
    EXPECT_EQ(window().master().text("F7_1"), "REF-1") << "the pending edit stays";
    // The close query stores the pending edits, so the boxes are read once more afterwards: a
    // stale copy in the window's row would show up here.
    ASSERT_TRUE(window().FormCloseQuery());
    EXPECT_EQ(storedBoxes(5), c.boxes) << "no later store writes old boxes back";
    EXPECT_EQ(document(5).value("F7_1").toString(), "REF-1");
}

// The first sheet takes one item and each further sheet three, so n items need 1 + ceil((n - 1) /
// 3) sheets. Eight items give 1 + ceil(7 / 3) = 4, and 999 give 1 + 333 = 334. With no items left
// the count of sheets stays at 1. The refused item 1000 must leave the boxes as empty as they
// were. The name of each case becomes part of the test's name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ausfuhr, Boxes,
    ::testing::Values(BoxCase{"firstItem", 0, NavButton::Insert, {"1", "1", "1"}, 1, {}},
                      BoxCase{"eighthItem", 7, NavButton::Insert, {"1", "4", "8"}, 8, {}},
                      BoxCase{"fifthOpensSheetThree", 4, NavButton::Insert, {"1", "3", "5"}, 5, {}},
                      BoxCase{"deleteFirstOfEight", 8, NavButton::Delete, {"1", "3", "7"}, 7, {}},
                      BoxCase{"deleteTheOnlyItem", 1, NavButton::Delete, {"1", "1", "0"}, 0, {}},
                      BoxCase{"item296", 295, NavButton::Insert, {"1", "100", "296"}, 296, {}},
                      BoxCase{"item999", 998, NavButton::Insert, {"1", "334", "999"}, 999, {}},
                      BoxCase{"item1000Refused", 999, NavButton::Insert, {"", "", ""}, 999, tooMany}),
    [](const auto &info) { return std::string(info.param.name); });

// The sizes together with the last names catch a field that is added, dropped or moved to the end.
// Three digits are needed because a full declaration has 999 items on 334 sheets.
TEST(AusfuhrTables, holdTheFormsFieldsWithThreeDigitsForSheetsAndItems) {
    EXPECT_EQ(einheitTable().fields.size(), 89);
    EXPECT_EQ(einanlTable().fields.size(), 103);
    EXPECT_EQ(einheitTable().fields.last().name, "F44_A_9");
    EXPECT_EQ(einanlTable().fields.last().name, "F40");
    EXPECT_EQ(einheitTable().field("F3_2")->size, 3);
    EXPECT_EQ(einheitTable().field("F5_1")->size, 3);
    QStringList indexes;
    for (const auto &index : einheitTable().indexes)
        indexes << index.name + ":" + index.fields.join(',');
    // The order of the indexes and of the fields within each one counts in this comparison.
    EXPECT_EQ(indexes, QStringList({"idxPrimaryKey:BELEGNR", "iname:F2_2", "iListe:BELEGNR,DATUM,F8_2"}));
    EXPECT_EQ(einanlTable().keyFields(), QStringList({"BELEGNR", "POS"}));
}

// Empty differs from counted as zero: a declaration that lost its only item shows 1, 1, 0, while
// one that never had an item shows nothing.
TEST_F(AusfuhrEntryTest, aNewDeclarationHasEmptyBoxesThreeAndFive) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    EXPECT_EQ(storedBoxes(5), QStringList({"", "", ""}));
    EXPECT_EQ(shownBoxes(), QStringList({"", "", ""}));
}

// Positions stay without gaps: after item 1 is deleted, the former items 2 and 3 are stored as 1
// and 2.
TEST_F(AusfuhrEntryTest, deletingAnItemMovesTheTextsUp) {
    addDeclaration(5, 3);
    edit(5);
    window().items().table().first();
    press(NavButton::Delete);
    EXPECT_EQ(storedItems(5), QStringList({"1:Ware 2", "2:Ware 3"}));
}

TEST_F(AusfuhrEntryTest, boxesThreeAndFiveAreRedReadOnlyAndSkippedByTab) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    // A new declaration leaves the box empty, so a value is put into the row to check below that
    // the read-only edit still displays it.
    window().master().setStoredValues({{"F3_1", "1"}});
    for (const char *field : {"F3_1", "F3_2", "F5_1"}) {
        auto *edit = window().findChild<QLineEdit *>(field);
        ASSERT_NE(edit, nullptr) << field;
        EXPECT_TRUE(edit->isReadOnly()) << field;
        EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus) << field;
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red)) << field;
    }
    EXPECT_EQ(window().findChild<QLineEdit *>("F3_1")->text(), "1");
    EXPECT_EQ(window().ScrollBox1->verticalScrollBar()->value(), 0);
}

// A double click on the empty grid adds item 1 and opens its window, which
// has no box 44: the first sheet prints the declaration's own.
TEST_F(AusfuhrEntryTest, doubleClickOnTheEmptyGridInsertsItemOneWithoutBoxFortyFour) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    showActive();
    // Starts as true so that the expectation below fails if the handler never runs.
    bool panelShown = true;
    QString pos;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<TfrmAusfAnl *>(modal);
        ASSERT_NE(w, nullptr);
        panelShown = w->Panel44->isVisible();
        pos = w->POS->text();
        QTest::keyClicks(w->findChild<QLineEdit *>("F31_1"), "Kisten");
        w->close();
    });
    window().master().setValue("F7_1", "REF-2");
    QTest::mouseDClick(window().DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(document(5).value("F7_1").toString(), "REF-2")
        << "closing the item window stores the declaration";
    EXPECT_FALSE(panelShown);
    EXPECT_EQ(pos, "1");
    EXPECT_EQ(storedItems(5), QStringList{"1:Kisten"});
    EXPECT_EQ(storedBoxes(5), QStringList({"1", "1", "1"}));
}

// Tab walks the form as the paper is read: after box 29 comes the goods
// grid, where the Insert key adds an item.
TEST_F(AusfuhrEntryTest, tabReachesTheGoodsAfterBoxTwentyNineAndInsertAddsAnItem) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    showActive();
    ASSERT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("F2_1"));
    // Each key goes to whichever widget has the focus by then. 36 steps lead from F2_1 to F29_1
    // and the next one reaches the grid, so adding or removing a tab stop in between changes this
    // count.
    for (int i = 0; i < 36; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("F29_1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window().DBGrid1);
    QString title;
    dvltest::onNextModal([&](QWidget *modal) {
        title = modal->windowTitle();
        modal->close();
    });
    QTest::keyClick(window().DBGrid1, Qt::Key_Insert);
    EXPECT_EQ(title, "Packstücke und Warenbezeichnung");
    // The item counts although its window was closed without any input.
    EXPECT_EQ(storedItemCount(5), 1);
}

// The item window of a later item: three digits of the number, and the
// armament-use box governs the first two lines of its box 44.
TEST_F(AusfuhrEntryTest, itemWindowShowsThreeDigitsAndTheArmamentBoxGovernsLinesOneAndTwo) {
    // Only item 119 has the box set, so item 120 opens with its lines unlocked and the one before
    // it with its lines locked.
    addDeclaration(5, 120, {}, [](int pos) {
        return QVariantMap{{"F44_1", "Zeile 1"}, {"F44_2", "Zeile 2"}, {"F44_6", pos == 119}};
    });
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    // The flags checked in seen start at the opposite of what is expected, so a handler that never
    // ran cannot pass. For earlier, the check of pos does that job.
    struct Seen {
        QString pos;
        bool panel = false;
        bool linesEnabled = false;
        QString line1;
        bool enabledAfterCheck = true;
        QString afterCheck;
        bool enabledAfterUncheck = false;
    } seen, earlier;
    // Only registers the handler; the window opens with the press that follows each call. With
    // click set, the handler also checks and unchecks the box.
    auto look = [&](Seen *into, bool click) {
        dvltest::onNextModal([into, click](QWidget *modal) {
            auto *w = qobject_cast<TfrmAusfAnl *>(modal);
            ASSERT_NE(w, nullptr);
            into->pos = w->POS->text();
            into->panel = w->Panel44->isVisible();
            into->linesEnabled = w->F44_1->isEnabled() && w->F44_2->isEnabled();
            into->line1 = w->F44_1->text();
            if (click) {
                // Clicks near the left edge, where the indicator is; the middle of a wide check
                // box can lie beyond its label and have no effect.
                QTest::mouseClick(w->DBCheckBox1, Qt::LeftButton, {},
                                  QPoint(6, w->DBCheckBox1->height() / 2));
                // Joined with "or" because neither line may remain enabled, whereas the other two
                // checks need both lines enabled.
                into->enabledAfterCheck = w->F44_1->isEnabled() || w->F44_2->isEnabled();
                // The joined text is empty only if checking the box cleared both lines.
                into->afterCheck = w->F44_1->text() + w->F44_2->text();
                QTest::mouseClick(w->DBCheckBox1, Qt::LeftButton, {},
                                  QPoint(6, w->DBCheckBox1->height() / 2));
                into->enabledAfterUncheck = w->F44_1->isEnabled() && w->F44_2->isEnabled();
            }
            w->close();
        });
    };
    auto &table = window().items().table();
    ASSERT_TRUE(table.last());
    look(&seen, true);
    window().items().press(NavButton::Edit);
    EXPECT_EQ(seen.pos, "120");
    EXPECT_TRUE(seen.panel);
    EXPECT_TRUE(seen.linesEnabled);
    EXPECT_EQ(seen.line1, "Zeile 1");
    EXPECT_FALSE(seen.enabledAfterCheck);
    EXPECT_EQ(seen.afterCheck, "");
    EXPECT_TRUE(seen.enabledAfterUncheck);
    // Moves from item 120 to 119, the one stored with the box set.
    ASSERT_TRUE(table.prior());
    look(&earlier, false);
    window().items().press(NavButton::Edit);
    EXPECT_EQ(earlier.pos, "119");
    EXPECT_FALSE(earlier.linesEnabled) << "an item with the box set shows lines 1 and 2 disabled";
}

// The hidden box of the declaration's own box 44 only locks lines 3 and 4:
// opening, editing and closing a declaration with it set keeps their texts.
TEST_F(AusfuhrEntryTest, hiddenArmamentBoxKeepsLinesThreeAndFour) {
    addDeclaration(5, 0, {{"F44_A_6", true}, {"F44_A_7", "Zeile 3"}, {"F44_A_8", "Zeile 4"}});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    EXPECT_FALSE(window().F44_A_7->isEnabled());
    EXPECT_FALSE(window().F44_A_8->isEnabled());
    EXPECT_EQ(window().F44_A_7->text(), "Zeile 3");
    QLineEdit *ref = window().findChild<QLineEdit *>("F7_1");
    ref->setFocus();
    QTest::keyClicks(ref, "R1");
    window().close();
    const QVariantMap doc = document(5);
    EXPECT_EQ(doc.value("F7_1").toString(), "R1");
    EXPECT_EQ(doc.value("F44_A_7").toString(), "Zeile 3");
    EXPECT_EQ(doc.value("F44_A_8").toString(), "Zeile 4");
}

// The steps and expectations are in the fixture's method.
TEST_F(AusfuhrEntryTest, anItemWindowClosingLeavesTheFormAtTheGoodsWithTheFocusInTheGrid) {
    expectItemsAddedWithTheFormKept(5);
}

TEST_F(AusfuhrEntryTest, copyTakesEveryItemAndDeleteRemovesThem) {
    addDeclaration(5, 4, {{"F8_2", "Empfänger AG"}, {"F5_1", "4"}});
    ASSERT_EQ(start({"COPY", "5", "6"}), Result::OpenWindow);
    // Compares positions and texts. Two empty lists would be equal too, but the last check shows
    // that declaration 5 has four items.
    EXPECT_EQ(storedItems(6), storedItems(5));
    EXPECT_EQ(document(6).value("F8_2").toString(), "Empfänger AG");
    EXPECT_EQ(start({"DELETE", "6"}), Result::EndModule);
    EXPECT_TRUE(storedItems(6).isEmpty());
    EXPECT_TRUE(document(6).isEmpty());
    // Deleting the copy must not touch the items of the declaration it was made from.
    EXPECT_EQ(storedItemCount(5), 4);
}

} // namespace
