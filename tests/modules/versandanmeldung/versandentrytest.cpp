/*
 * Drives the entry window of a declaration and compares what it shows with what reaches the
 * database. The table-driven cases open declaration 5 through edit(), press one item button
 * through use(), then read items and boxes back with the fixture's helpers. Tests that need the
 * real item window start the module themselves and register a callback for the next modal window
 * before pressing the button. The remaining tests pin the table layout, the button hints, the
 * read-only boxes, box D, start-up, and copying and deleting.
 */
#include "tfrmeversand_ex.h"
#include "versandfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace dvl;
using namespace dvl::versand;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

// Compared word for word with the recorded message, so it has to change together with the module's
// text.
const QString tooMany = QStringLiteral("Eine Versandanmeldung kann höchstens 999 Positionen enthalten!");
const QString deleteQuestion = QStringLiteral("Datensatz löschen?");

/// How a test reaches an item button.
enum class Way { Add, DeleteOk, DeleteCancel, Edit, DoubleClick, Enter };

// The members opened and shown carry the outcome of edit() and use() to the assertions. edit() has
// to run first, because use() acts on the window and the item window factory that edit() sets up.
class VersandEntryTest : public VersandFixture {
protected:
    /// Opens declaration nr for editing; the item window only counts its openings.
    void edit(int nr) {
        ASSERT_EQ(start({"EDIT", QString::number(nr)}), Result::OpenWindow);
        // Returning a null pointer after counting leaves no modal window that a case would have to
        // close, so the count alone tells whether the button got as far as opening an item.
        window().items().setItemWindow([this](db::Table &, QWidget *) {
            ++opened;
            return std::unique_ptr<module::ItemWindow>();
        });
    }
    // Only DeleteCancel answers with Cancel; the other ways answer Ok, which also acknowledges the
    // refusal of a 1000th item.
    void use(Way way) {
        MessageRecorder messages(way == Way::DeleteCancel ? MsgButton::Cancel : MsgButton::Ok);
        auto &items = window().items();
        switch (way) {
        case Way::Add:
            items.press(NavButton::Insert);
            break;
        case Way::DeleteOk:
        case Way::DeleteCancel:
            items.press(NavButton::Delete);
            break;
        case Way::Edit:
            items.press(NavButton::Edit);
            break;
        case Way::DoubleClick:
            // The double click and the Return key go to the grid widget itself, so the window is
            // shown and made active first. The ways that call press() work without that.
            showActive();
            QTest::mouseDClick(window().DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            break;
        case Way::Enter:
            showActive();
            window().DBGrid1->setFocus();
            QTest::keyClick(window().DBGrid1, Qt::Key_Return);
            break;
        }
        // Copied out here because the recorder ends with this function, while the test compares
        // the messages afterwards.
        shown = messages.messages();
    }
    int opened = 0;
    QList<dvltest::ShownMessage> shown;
};

// One press of one button: the state before it, then everything that may differ after it. The
// declaration starts with empty boxes, so any value in them was written by the press.
struct ButtonCase {
    const char *name;
    int stored;  // items stored before, with empty boxes 3 and 5
    int current; // place made current before (from 1), 0: as opened
    Way way;
    // In the order f3_1, f3_2, F5: sheet number, number of sheets, number of items.
    QStringList boxes;
    // Each entry is the position and the goods text joined by a colon, so "2:Ware 3" is the former
    // third item moved up to position 2.
    QStringList itemsAfter; // empty: as many as `count`
    // Read only when itemsAfter is empty; a case that lists its items is checked by the list
    // alone.
    int count;
    int opened;     // item windows opened
    int currentPos; // pos of the current item afterwards, 0: none, -1: not looked at
    // Expected after the delete question, if there is one. A non-empty text also switches off the
    // check that the document was stored.
    QString message;
};

class ItemButtons : public VersandEntryTest, public ::testing::WithParamInterface<ButtonCase> {};

// One table for the item buttons on a real database: the stored items, the
// stored boxes 3 and 5, the windows opened and the item made current.
TEST_P(ItemButtons, keepTheItemsAndStoreBoxesThreeAndFive) {
    const ButtonCase &c = GetParam();
    addDeclaration(5, c.stored);
    edit(5);
    // Changed in the window only, not saved here. Finding REF-1 in the database later shows that
    // the item button stored the document as well.
    window().master().setValue("F7", "REF-1");
    // Places in the table count from 0 and the cases from 1: current 3 moves to row 2, the item
    // with pos 3.
    if (c.current > 0) ASSERT_TRUE(window().items().table().moveTo(c.current - 1));
    use(c.way);
    QStringList texts;
    for (const auto &m : shown)
        texts << m.text;
    QStringList expected;
    if (c.way == Way::DeleteOk || c.way == Way::DeleteCancel) expected << deleteQuestion;
    if (!c.message.isEmpty()) expected << c.message;
    EXPECT_EQ(texts, expected);
    // value(0) yields an empty string for an empty list, so cases without any message pass over
    // this check.
    if (!shown.isEmpty() && expected.value(0) == deleteQuestion)
        EXPECT_EQ(shown.first().buttons, MsgButton::Ok | MsgButton::Cancel);
    if (c.itemsAfter.isEmpty())
        EXPECT_EQ(storedItemCount(5), c.count);
    else
        EXPECT_EQ(storedItems(5), c.itemsAfter);
    EXPECT_EQ(storedBoxes(5), c.boxes);
    EXPECT_EQ(opened, c.opened);
    const auto &items = window().items().table();
    // Without a record the position counts as 0, which is what the cases on an empty grid expect;
    // -1 skips the comparison.
    if (c.currentPos >= 0) EXPECT_EQ(items.hasRecord() ? items.value("pos").toInt() : 0, c.currentPos);
    if (c.message.isEmpty())
        EXPECT_EQ(document(5).value("F7").toString(), "REF-1") << "the document is stored too";
}

// For the refused press: the boxes stay as empty as they were stored.
const QStringList none = {"", "", ""};

// The first sheet holds one item and each further sheet up to three, which gives the second box.
// Ten items need 1 + 9 / 3 = 4 sheets; 999 need 1 + 333 = 334, as 998 / 3 is rounded up. Without
// items there is still one sheet. The boxes are written even when the delete is cancelled or there
// is nothing to edit.
INSTANTIATE_TEST_SUITE_P(
    Versand, ItemButtons,
    ::testing::Values(
        ButtonCase{"addFirst", 0, 0, Way::Add, {"1", "1", "1"}, {"1:"}, 1, 1, 1, {}},
        ButtonCase{"addTenth", 9, 0, Way::Add, {"1", "4", "10"}, {}, 10, 1, 10, {}},
        ButtonCase{"deleteSecondOfThree",
                   3,
                   2,
                   Way::DeleteOk,
                   {"1", "2", "2"},
                   {"1:Ware 1", "2:Ware 3"},
                   2,
                   0,
                   1,
                   {}},
        ButtonCase{"deleteCancelled", 3, 2, Way::DeleteCancel, {"1", "2", "3"}, {}, 3, 0, 2, {}},
        ButtonCase{"editWithNoItem", 0, 0, Way::Edit, {"1", "1", "0"}, {}, 0, 0, 0, {}},
        ButtonCase{"doubleClickWithNoItem", 0, 0, Way::DoubleClick, {"1", "1", "0"}, {}, 0, 0, 0, {}},
        ButtonCase{"enterWithNoItem", 0, 0, Way::Enter, {"1", "1", "0"}, {}, 0, 0, 0, {}},
        ButtonCase{"enterEditsTheCurrentItem", 4, 3, Way::Enter, {"1", "2", "4"}, {}, 4, 1, 3, {}},
        ButtonCase{"add999th", 998, 0, Way::Add, {"1", "334", "999"}, {}, 999, 1, 999, {}},
        ButtonCase{"add1000thRefused", 999, 0, Way::Add, none, {}, 999, 0, -1, tooMany}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersandTables, holdTheFormsFieldsWithThreeDigitsForSheetsAndItems) {
    EXPECT_EQ(ausfuhrTable().fields.size(), 111);
    EXPECT_EQ(ausfolgTable().fields.size(), 31);
    EXPECT_EQ(ausfuhrTable().fields.last().name, "EURO");
    EXPECT_EQ(ausfolgTable().fields.at(1).name, "pos");
    // With up to 999 items the sheet count reaches 334, so both fields need room for three digits.
    EXPECT_EQ(ausfuhrTable().field("f3_2")->size, 3);
    EXPECT_EQ(ausfuhrTable().field("F5")->size, 3);
    QStringList indexes;
    for (const auto &index : ausfuhrTable().indexes)
        indexes << index.name + ":" + index.fields.join(',');
    EXPECT_EQ(indexes, QStringList({"idxPrimaryKey:belegnr", "iname:f8_1", "iListe:belegnr,datum,f8_1"}));
    // The position belongs to the key, so a declaration can hold many items but each position only
    // once.
    EXPECT_EQ(ausfolgTable().keyFields(), QStringList({"belegnr", "pos"}));
}

// An added item is stored before its window opens: another connection reads
// it and the boxes while the window is still open.
TEST_F(VersandEntryTest, anAddedItemAndItsBoxesAreStoredWhileItsWindowIsOpen) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    showActive();
    QStringList itemsSeen, boxesSeen;
    QString pos, title;
    // Registered before the press, because the window opens inside press(). The callback reads the
    // database first and types afterwards, so itemsSeen shows the item before anything was
    // entered.
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<Tfrmeversand_ex *>(modal);
        ASSERT_NE(w, nullptr);
        itemsSeen = storedItems(5);
        boxesSeen = storedBoxes(5);
        pos = w->pos->text();
        title = w->windowTitle();
        EXPECT_TRUE(w->Panel44->isVisibleTo(w)) << "box 44 for every item";
        QTest::keyClicks(w->findChild<QLineEdit *>("f31_1"), "Kisten");
        w->close();
    });
    window().items().press(NavButton::Insert);
    EXPECT_EQ(itemsSeen, QStringList{"1:"});
    EXPECT_EQ(boxesSeen, QStringList({"1", "1", "1"}));
    EXPECT_EQ(pos, "1");
    EXPECT_EQ(title, "Packstücke und Warenbezeichnung");
    // The goods typed in the item window arrive once it has closed; before that the item was
    // stored with an empty text.
    EXPECT_EQ(storedItems(5), QStringList{"1:Kisten"});
}

TEST_F(VersandEntryTest, theItemWindowShowsEveryDigitOfTheNumber) {
    // 120 items give the last one a three-digit position, which a box made for two digits would
    // cut off.
    addDeclaration(5, 120);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    ASSERT_TRUE(window().items().table().last());
    QString pos;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<Tfrmeversand_ex *>(modal);
        ASSERT_NE(w, nullptr);
        pos = w->pos->text();
        EXPECT_TRUE(w->pos->isReadOnly());
        EXPECT_FALSE(w->pos->focusPolicy() & Qt::TabFocus);
        w->close();
    });
    window().items().press(NavButton::Edit);
    EXPECT_EQ(pos, "120");
}

TEST_F(VersandEntryTest, theItemButtonsAreFlatAndCarryTheirHints) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    QStringList hints;
    // The button numbers 0 to 6 follow the order of the hints below, so reordering NavButton
    // breaks this test.
    for (int b = 0; b < 7; ++b) {
        QToolButton *button = window().DBNavigator1->button(NavButton(b));
        EXPECT_TRUE(button->autoRaise());
        hints << button->toolTip();
    }
    EXPECT_EQ(hints, QStringList({"Erste Position", "Vorherige Position", "Nächste Position",
                                  "Letzte Position", "Position hinzufügen", "Aktuelle Position löschen",
                                  "Aktuelle Position bearbeiten"}));
}

TEST_F(VersandEntryTest, boxesThreeAndFiveAreRedReadOnlyAndSkippedByTab) {
    // The values stored do not match the zero items on purpose: F5 still showing 4 proves that
    // opening displays what is stored and does not count again.
    addDeclaration(5, 0, {{"f3_1", "1"}, {"f3_2", "2"}, {"F5", "4"}});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    for (const char *field : {"f3_1", "f3_2", "F5"}) {
        auto *edit = window().findChild<QLineEdit *>(field);
        ASSERT_NE(edit, nullptr) << field;
        EXPECT_TRUE(edit->isReadOnly()) << field;
        EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus) << field;
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red)) << field;
    }
    EXPECT_EQ(window().findChild<QLineEdit *>("F5")->text(), "4");
    // The form opens at its top, not scrolled to a field further down.
    EXPECT_EQ(window().ScrollBox1->verticalScrollBar()->value(), 0);
}

// Box D: what is typed beside "Zeichen:" is D5, beside "Frist (letzter Tag):" D4.
TEST_F(VersandEntryTest, boxDStoresEachEntryInTheFieldOfItsCaption) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    showActive();
    // D5 comes first because it stands above D4 on the screen, against the order of the names; the
    // position check after the loop holds this fast.
    for (const auto &[field, text] : {std::pair("D5", "Z-99"), std::pair("D4", "31.12.")}) {
        QLineEdit *edit = window().findChild<QLineEdit *>(field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    // The edits stand below their captions' lines in the screen's order.
    EXPECT_LT(window().findChild<QLineEdit *>("D5")->y(), window().findChild<QLineEdit *>("D4")->y());
    // Closing is what stores the typed entries, so the database is read only after it.
    window().close();
    EXPECT_EQ(document(5).value("D5").toString(), "Z-99");
    EXPECT_EQ(document(5).value("D4").toString(), "31.12.");
}

TEST_F(VersandEntryTest, startUpMakesTheDatabaseAndBothSettingsRows) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    EXPECT_TRUE(QFile::exists(dataPath() + "Ausfuhr.abs"));
    // The rows for the first sheet and for the continuation sheets are separate, and both must
    // exist right after the first start.
    EXPECT_TRUE(rowValue(firstSheetRow(), "name").isValid());
    EXPECT_TRUE(rowValue(continuationRow(), "name").isValid());
    EXPECT_EQ(window().windowTitle(), "Versandanmeldung");
    EXPECT_TRUE(
        module::manualStartText(versandModule())
            .contains("Starten Sie bitte das Grundprogramm um die\r\neine Versandanmeldung zu erfassen."));
}

TEST_F(VersandEntryTest, anItemWindowClosingLeavesTheFormAtTheGoodsWithTheFocusInTheGrid) {
    expectItemsAddedWithTheFormKept(5);
}

TEST_F(VersandEntryTest, copyTakesEveryItemAndDeleteRemovesThem) {
    addDeclaration(5, 4, {{"f8_1", "Empfänger AG"}, {"F5", "4"}});
    ASSERT_EQ(start({"COPY", "5", "6"}), Result::OpenWindow);
    EXPECT_EQ(storedItems(6), storedItems(5));
    EXPECT_EQ(document(6).value("f8_1").toString(), "Empfänger AG");
    // DELETE opens no window and ends the module. It runs on the copy, so the last check can show
    // that the original keeps its four items.
    EXPECT_EQ(start({"DELETE", "6"}), Result::EndModule);
    EXPECT_TRUE(storedItems(6).isEmpty());
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_EQ(storedItemCount(5), 4);
}

} // namespace
