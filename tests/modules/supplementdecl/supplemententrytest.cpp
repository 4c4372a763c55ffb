/*
 * Drives the item window through the navigator of the supplementary declaration and checks what it
 * shows, stores and adds up. Tests of the item window write their rows to the database, open
 * document 5 and register a callback for the modal window; the callback must be in place before
 * the navigator button is pressed. What it sees comes back in a Shown or in captured variables,
 * while stored rows and the total are read from the database. Expected amounts follow from
 * numberedItems(), where item i holds the duty amounts i and 10 * i and the statistical value i.
 */
#include "supplementfixture.h"
#include "tfrmergzollpos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

using namespace dvl;
using namespace dvl::supplementdecl;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

/// What the item window showed when it opened.
struct Shown {
    // Stays 0 when no item window was read, since items count from 1.
    int pos = 0;
    bool captionEdits = false;
    bool carryRow = false;
    QStringList carry;    ///< Label20, Label21, Label26
    QStringList totals;   ///< Label30, Label31, Label32
    QStringList captions; ///< Label36 .. Label39
};

class SupplementEntryTest : public SupplementFixture {
protected:
    /// Presses a navigator button; an item window that opens is read, given
    /// the statistical value (when not null) and closed by its menu.
    Shown press(NavButton button, const QString &value = QString()) {
        // Filled by reference from the callback, which therefore has to run before press()
        // returns. If no item window opens, the defaults come back.
        Shown shown;
        dvltest::onNextModal([&](QWidget *modal) {
            auto *w = qobject_cast<TfrmErgZollPos *>(modal);
            ASSERT_NE(w, nullptr);
            shown.pos = w->positions().value("Pos").toInt();
            // isHidden() asks for the widget's own hidden flag, so the answer does not depend on
            // which tab page is in front, as isVisible() would.
            shown.captionEdits = !w->Hinzu_a->isHidden();
            shown.carryRow = !w->Label20->isHidden();
            shown.carry = {w->Label20->text(), w->Label21->text(), w->Label26->text()};
            shown.totals = {w->Label30->text(), w->Label31->text(), w->Label32->text()};
            shown.captions = {w->Label36->text(), w->Label37->text(), w->Label38->text(), w->Label39->text()};
            // A null string, the default that edit() relies on, leaves the stored statistical
            // value untouched.
            if (!value.isNull()) {
                w->S32_1->setFocus();
                // Without the selection the keys would be added to the value already in the field
                // instead of replacing it.
                w->S32_1->selectAll();
                QTest::keyClicks(w->S32_1, value);
            }
            // The window refuses to close while the statistical value is missing, so a press that
            // inserts an item has to pass one.
            w->Schlieen1->trigger();
        });
        window().items().press(button);
        return shown;
    }
    /// Goes to item pos (from 1) and presses Edit.
    Shown edit(int pos) {
        // Starting from the first row makes the result independent of where the table stood:
        // edit(3) is first() and two next(), edit(1) is first() alone.
        window().items().table().first();
        for (int i = 1; i < pos; ++i)
            window().items().table().next();
        return press(NavButton::Edit);
    }
    // The total as stored, not as displayed. It reads document 5, so tests that use it must work
    // on that number.
    QString summe() { return document(5).value("Summe").toString(); }
};

// Starting with NEW on a fresh data folder has to create the database file as well as the settings
// rows for the main sheets and for the items.
TEST_F(SupplementEntryTest, firstStartMakesTheDatabaseAndBothSettingsRows) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    EXPECT_TRUE(QFile::exists(dataPath() + "B_Zoll.abs"));
    EXPECT_EQ(rowValue("0512", "name"), "0512");
    EXPECT_EQ(rowValue("0512 - POSITIONEN", "name"), "0512 - POSITIONEN");
    EXPECT_EQ(window().windowTitle(), "Ergänzende Zollanmeldung");
    EXPECT_EQ(window().width(), 817);
    EXPECT_EQ(window().PageControl1->tabText(0), "Hauptseite");
    EXPECT_EQ(window().PageControl1->tabText(1), "Ergänzungsblatt");
    EXPECT_TRUE(window().Summe->isReadOnly());
    EXPECT_EQ(window().Summe->toolTip(), "Dieses Feld wird errechnet und kann daher nicht editiert werden!");
}

// Items 1 to 4 carry 1+2+3+4 = 10 and 10+20+30+40 = 100; the third amount is unset and gives 0.
// The inserted fifth item gets a statistical value but no duty amounts, so the sixth still carries
// 10 and 100. The document total adds the statistical values instead: 1+2+3+4+5+6 = 21.
TEST_F(SupplementEntryTest, insertingCarriesTheAmountsOfEveryItemBefore) {
    addDocument(5, {});
    addItems(5, numberedItems(4));
    open(5);
    MessageRecorder messages;
    const Shown fifth = press(NavButton::Insert, "5");
    // The fifth item opens sheet 2: its captions are typed, the carry-over row hides.
    EXPECT_EQ(fifth.pos, 5);
    EXPECT_TRUE(fifth.captionEdits);
    EXPECT_FALSE(fifth.carryRow);
    EXPECT_EQ(fifth.carry, (QStringList{"10", "100", "0"}));
    EXPECT_EQ(fifth.captions, (QStringList(4, "Zollwert")));
    const Shown sixth = press(NavButton::Insert, "6");
    EXPECT_EQ(sixth.pos, 6);
    EXPECT_FALSE(sixth.captionEdits);
    EXPECT_TRUE(sixth.carryRow);
    EXPECT_EQ(sixth.carry, (QStringList{"10", "100", "0"}));
    EXPECT_EQ(sixth.totals, (QStringList{"10,00", "100,00", "0,00"}));
    EXPECT_EQ(itemsOf(5), (QStringList{"1:1", "2:2", "3:3", "4:4", "5:5", "6:6"}));
    EXPECT_EQ(summe(), "21,00 €");
    EXPECT_EQ(window().Summe->text(), "21,00 €");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// With nothing before it the carry-over is 0, and as item 1 also opens a sheet, its captions can
// be typed and start with the default text.
TEST_F(SupplementEntryTest, theFirstItemOfAnEmptyDocument) {
    addDocument(5, {});
    open(5);
    const Shown first = press(NavButton::Insert, "12,50");
    EXPECT_EQ(first.pos, 1);
    EXPECT_TRUE(first.captionEdits);
    EXPECT_EQ(first.carry, (QStringList{"0", "0", "0"}));
    EXPECT_EQ(first.captions, (QStringList(4, "Zollwert")));
    EXPECT_EQ(summe(), "12,50 €");
}

// Item 3 carries 1+2 = 3 and 10+20 = 30, and its own 3 and 30 bring the totals to 6 and 60. Item 7
// carries 21 and 210 and ends at 28 and 280. Its captions are those of item 5, the first on the
// sheet of items 5 to 8, although item 7 has "Ha7" and the like stored itself.
TEST_F(SupplementEntryTest, editingCarriesOnlyTheItemsBeforeAndShowsTheSheetsCaptions) {
    addDocument(5, {});
    addItems(5, numberedItems(8));
    open(5);
    const Shown third = edit(3);
    EXPECT_EQ(third.carry, (QStringList{"3", "30", "0"}));
    // The total label holds carry-over plus the stored amount from the start.
    EXPECT_EQ(third.totals, (QStringList{"6,00", "60,00", "0,00"}));
    const Shown seventh = edit(7);
    EXPECT_EQ(seventh.pos, 7);
    EXPECT_EQ(seventh.captions, (QStringList{"Ha5", "Aa5", "Hb5", "Ab5"}));
    EXPECT_EQ(seventh.carry, (QStringList{"21", "210", "0"}));
    EXPECT_EQ(seventh.totals, (QStringList{"28,00", "280,00", "0,00"}));
}

// Inserting after four items opens sheet 2, where the captions are editable. The labels have to
// follow when an edit loses the focus, before the item is closed: 10 carried plus 1000,5 typed
// gives 1.010,50, and an emptied amount counts as 0.
TEST_F(SupplementEntryTest, leavingCaptionAndAmountEditsUpdatesTheirLabels) {
    addDocument(5, {});
    addItems(5, numberedItems(4));
    open(5);
    QStringList labels;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<TfrmErgZollPos *>(modal);
        ASSERT_NE(w, nullptr);
        w->PageControl1->setCurrentIndex(1);
        // Serves only as the widget that receives the focus in the reported change.
        QLineEdit *other = w->findChild<QLineEdit *>("Vertrag");
        // The focus moving on, as the application reports it: no window
        // activation is needed, so the test holds on a busy machine too.
        auto leave = [&](QLineEdit *edit, const QString &text) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
            Q_EMIT qApp->focusChanged(edit, other);
        };
        leave(w->Hinzu_a, "Fracht");
        leave(w->AbgabensatzZEDM, "1000,5");
        leave(w->AbgabensatzZE_2DM, "");
        // Read while the window is still open, so the labels show the effect of leaving the edits
        // and not of closing.
        labels = {w->Label36->text(), w->Label30->text(), w->Label32->text()};
        w->PageControl1->setCurrentIndex(0);
        // The window needs a statistical value before it will close.
        QTest::keyClicks(w->S32_1, "1");
        w->Schlieen1->trigger();
    });
    window().items().press(NavButton::Insert);
    // Carry-over of items 1 to 4: 10 in the first column.
    EXPECT_EQ(labels, (QStringList{"Fracht", "1.010,50", "0,00"}));
}

TEST_F(SupplementEntryTest, editOnAnEmptyListInsertsTheFirstItem) {
    addDocument(5, {});
    open(5);
    EXPECT_EQ(press(NavButton::Edit, "1").pos, 1);
    EXPECT_EQ(itemsOf(5), QStringList{"1:1"});
}

// The recorder answers No unless told otherwise, so the first Delete must leave all four rows.
// After the single Yes, item 2 is gone and items 3 and 4 move up to positions 2 and 3 with their
// values kept, which leaves 1+3+4 = 8.
TEST_F(SupplementEntryTest, deletingRenumbersAndRecomputesTheTotal) {
    addDocument(5, {});
    addItems(5, numberedItems(4));
    open(5);
    MessageRecorder messages(MsgButton::No);
    edit(2);
    // Puts the table back on item 2, the row both Delete presses are meant for.
    window().items().table().first();
    window().items().table().next();
    window().items().press(NavButton::Delete);
    EXPECT_EQ(itemsOf(5).size(), 4);
    messages.answerNext(MsgButton::Yes);
    window().items().press(NavButton::Delete);
    EXPECT_EQ(itemsOf(5), (QStringList{"1:1", "2:3", "3:4"}));
    EXPECT_EQ(summe(), "8,00 €");
}

// Only "abc" is reported. The empty value of item 2 counts as nothing and raises no message, so a
// single text is expected and the total stays at 12,50.
TEST_F(SupplementEntryTest, aValueThatIsNoNumberIsReportedAndLeftOutOfTheTotal) {
    addDocument(5, {});
    addItems(5, {{{"S32_1", "12,50"}}, {{"S32_1", ""}}, {{"S32_1", "abc"}}});
    open(5);
    MessageRecorder messages;
    edit(1);
    EXPECT_EQ(messages.texts(), QStringList{"Im Feld 32 befindet sich keine gültige Zahl"});
    EXPECT_EQ(summe(), "12,50 €");
}

// 999999999 + 999999999 + 0,01 has twelve significant digits, which single precision or Qt's
// default six-digit number format would round away.
TEST_F(SupplementEntryTest, totalsKeepEveryDigit) {
    addDocument(5, {});
    addItems(5, {{{"S32_1", "999999999"}}, {{"S32_1", "999999999"}}});
    open(5);
    press(NavButton::Insert, "0,01");
    EXPECT_EQ(summe(), "1.999.999.998,01 €");
    EXPECT_EQ(window().Summe->text(), "1.999.999.998,01 €");
}

// The first attempt to close warns and keeps the window open but already writes the row; the
// second, with a value typed, closes it. Both must end in the same row, hence one item "1:7" and
// not two.
TEST_F(SupplementEntryTest, closingWithoutAStatisticalValueWarnsAndStoresTheRow) {
    addDocument(5, {});
    open(5);
    MessageRecorder messages;
    QString typed;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<TfrmErgZollPos *>(modal);
        ASSERT_NE(w, nullptr);
        w->PageControl1->setCurrentIndex(1);
        QTest::keyClicks(w->findChild<QLineEdit *>("Verkaeufer"), "Meier");
        w->Schlieen1->trigger();
        EXPECT_TRUE(w->isVisible());
        // Typed and stored, though the window stays open.
        QSqlQuery q;
        // Asks the database while the window is still open, which shows that the refused close did
        // the storing. If no row is found, typed stays empty and the check below fails.
        moduleDb().exec("SELECT Verkaeufer FROM B_zoll2 WHERE BelegNr = 5", {}, &q);
        typed = q.next() ? q.value(0).toString() : QString();
        QTest::keyClicks(w->S32_1, "7");
        w->Schlieen1->trigger();
    });
    window().items().press(NavButton::Insert);
    EXPECT_EQ(messages.texts(), QStringList{"Im Feld 31 befindet sich kein gültiger Wert!"});
    EXPECT_EQ(typed, "Meier");
    EXPECT_EQ(itemsOf(5), QStringList{"1:7"});
}

// The stored tick in S6_7 disables both fields as soon as the document opens. The first click
// clears it and enables them, the second sets it again.
TEST_F(SupplementEntryTest, actingInTheNameOfTheDeclarantDisablesTheSecondSignatureLine) {
    addDocument(5, {{"S6_7", true}});
    addDocument(6, {{"S6_7", false}});
    open(5);
    EXPECT_FALSE(window().S6_5->isEnabled());
    EXPECT_FALSE(window().S6_6->isEnabled());
    window().DBCheckBox5->click();
    EXPECT_TRUE(window().S6_5->isEnabled());
    EXPECT_TRUE(window().S6_6->isEnabled());
    window().DBCheckBox5->click();
    EXPECT_FALSE(window().S6_5->isEnabled());
}

} // namespace
