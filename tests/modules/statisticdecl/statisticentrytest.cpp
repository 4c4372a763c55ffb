/*
 * Drives the entry of a collective customs declaration through its real windows and compares what
 * they show with what the database holds. Most tests store a document 5 with items, open it, and
 * press a navigator button that brings up the modal item window. That window can be reached only
 * from a handler installed beforehand, because the press does not return until the window is
 * closed. After that the tests read the count in Z4_1, the total in Edit1 and the stored rows.
 * Between them they cover carry-over, renumbering, the item limit, refused input and exact sums.
 */
#include "declaration/carryover.h"
#include "statisticfixture.h"
#include "tfrmzollpos.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace dvl;
using namespace dvl::statisticdecl;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

/// What the item window showed when it opened.
struct Shown {
    // The texts are copied while the window is open, since its labels cannot be read once it has
    // closed.
    int pos = 0;
    QStringList carry;  ///< Uebertrag1 .. Uebertrag4
    QStringList totals; ///< Label81 .. Label84
    bool carryRow = false;
    QString storedCount; ///< Z4_1 as stored while the window was open
};

// press() and edit() work on document 5, which is why the tests use that number throughout.
class StatisticEntryTest : public StatisticFixture {
protected:
    /// Presses a navigator button; an item window that opens is read, given
    /// the statistical value (when not null) and closed by its menu.
    Shown press(NavButton button, const QString &value = QString()) {
        Shown shown;
        // Has to be installed before the button is pressed: the press runs the modal window and
        // comes back only after the handler has closed it.
        dvltest::onNextModal([&](QWidget *modal) {
            auto *w = qobject_cast<TfrmZollPos *>(modal);
            ASSERT_NE(w, nullptr);
            shown.pos = w->positions().value("Pos").toInt();
            shown.carry = {w->Uebertrag1->text(), w->Uebertrag2->text(), w->Uebertrag3->text(),
                           w->Uebertrag4->text()};
            shown.totals = {w->Label81->text(), w->Label82->text(), w->Label83->text(), w->Label84->text()};
            // isHidden() asks whether the label itself was hidden. isVisible() would also be false
            // when merely a parent, such as a tab page, is not showing.
            shown.carryRow = !w->Uebertrag1->isHidden();
            shown.storedCount = storedCount(5);
            // A null value leaves the box as it is; otherwise the old content is selected, so that
            // typing replaces it.
            if (!value.isNull()) {
                w->Z33_1->setFocus();
                w->Z33_1->selectAll();
                QTest::keyClicks(w->Z33_1, value);
            }
            w->Schlieen1->trigger();
        });
        window().items().press(button);
        return shown;
    }
    /// Goes to item pos (from 1) and presses Edit.
    Shown edit(int pos) {
        // Starts from the first item and steps pos - 1 times, so edit(1) makes no step and the
        // earlier cursor position does not matter.
        window().items().table().first();
        for (int i = 1; i < pos; ++i)
            window().items().table().next();
        return press(NavButton::Edit);
    }
};

TEST_F(StatisticEntryTest, firstStartMakesTheDatabaseBothSettingsRowsAndAnEmptyCount) {
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    EXPECT_TRUE(QFile::exists(dataPath() + "0415.abs"));
    EXPECT_EQ(rowValue("0415", "name"), "0415");
    EXPECT_EQ(rowValue("0415 - ERGÄNZUNGSBLATT", "name"), "0415 - ERGÄNZUNGSBLATT");
    EXPECT_EQ(window().windowTitle(), "Sammel Zoll-Anmeldung ( 0415 / 0416 )");
    EXPECT_EQ(window().PageControl1->tabText(0), "Hauptseite - 0415");
    EXPECT_EQ(window().PageControl1->tabText(1), "Ergänzungsblatt - 0416");
    // A new document shows and stores a count of "0", not an empty box.
    EXPECT_EQ(window().Z4_1->text(), "0");
    EXPECT_EQ(storedCount(5), "0");
    EXPECT_TRUE(window().Edit1->text().isEmpty());
}

TEST_F(StatisticEntryTest, theCountBoxTakesNoTyping) {
    addDocument(5, {});
    open(5);
    EXPECT_TRUE(window().Z4_1->isReadOnly());
    EXPECT_NE(window().Z4_1->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // Without a place in the tab order the box can still get the focus from code, so the typing is
    // really tried.
    window().Z4_1->setFocus();
    QTest::keyClicks(window().Z4_1, "77");
    EXPECT_EQ(window().Z4_1->text(), "0");
    // Storing once more shows that the attempt left nothing behind in the record either.
    window().FormCloseQuery();
    EXPECT_EQ(storedCount(5), "0");
}

TEST_F(StatisticEntryTest, theContinuationPageAcceptsFewerCharactersThanItsFieldsHold) {
    addDocument(5, {});
    open(5);
    struct Limit {
        const char *field;
        int length;
    };
    // These limits are set on the edits themselves, so they do not follow when a field is made
    // larger in the table.
    for (const Limit &l : {Limit{"Zeitraum_1", 24}, Limit{"Zeitraum_3", 24}, Limit{"Buchst_1", 28},
                           Limit{"Buchst_10", 28}, Limit{"Buchst_11", 28}, Limit{"Z1_1", 40}}) {
        auto *edit = qobject_cast<QLineEdit *>(window().binder().control(QString::fromLatin1(l.field)));
        ASSERT_NE(edit, nullptr) << l.field;
        EXPECT_EQ(edit->maxLength(), l.length) << l.field;
    }
}

TEST_F(StatisticEntryTest, editOnAnEmptyListInsertsTheFirstItem) {
    addDocument(5, {});
    open(5);
    // With no item to edit, the button acts like Insert. The 1 is typed because box 33 must hold a
    // number before the window will close.
    EXPECT_EQ(press(NavButton::Edit, "1").pos, 1);
    EXPECT_EQ(itemsOf(5), QStringList{"1:1"});
    EXPECT_EQ(storedCount(5), "1");
}

TEST_F(StatisticEntryTest, theFirstItemCarriesNothingAndIsCountedWhileItsWindowIsOpen) {
    addDocument(5, {});
    open(5);
    const Shown first = press(NavButton::Insert, "12,5");
    EXPECT_EQ(first.pos, 1);
    // The carry row is shown with four zeros, not left blank or hidden.
    EXPECT_EQ(first.carry, (QStringList(4, "0")));
    EXPECT_TRUE(first.carryRow);
    // The count went in with the new item, before its window closed.
    EXPECT_EQ(first.storedCount, "1");
    EXPECT_EQ(window().Z4_1->text(), "1");
    EXPECT_EQ(window().Edit1->text(), "12,50 €");
    // The item keeps "12,5" as it was typed; the two decimals and the euro sign belong to the
    // total alone.
    EXPECT_EQ(itemsOf(5), QStringList{"1:12,5"});
}

TEST_F(StatisticEntryTest, editingCarriesTheItemsBeforeOnly) {
    addDocument(5, {});
    // Item k holds k, 10k, 100k and 1000k in the four columns, so a mix-up of columns would show
    // at once.
    addItems(5, numberedItems(7));
    open(5);
    // Items 1 to 5 add up to 15 in the first column; the row shows on every item.
    const Shown sixth = edit(6);
    EXPECT_EQ(sixth.pos, 6);
    EXPECT_TRUE(sixth.carryRow);
    EXPECT_EQ(sixth.carry, (QStringList{"15", "150", "1500", "15000"}));
    // The totals include the open item: 15 carried plus its own 6 gives 21,00.
    EXPECT_EQ(sixth.totals, (QStringList{"21,00", "210,00", "2.100,00", "21.000,00"}));
    // Going back to the first item must drop the carry to zero again and not keep that of item 6.
    const Shown first = edit(1);
    EXPECT_EQ(first.carry, (QStringList(4, "0")));
    // Inserting after seven items carries all of them.
    const Shown eighth = press(NavButton::Insert, "8");
    EXPECT_EQ(eighth.pos, 8);
    EXPECT_EQ(eighth.carry, (QStringList{"28", "280", "2800", "28000"}));
    EXPECT_EQ(eighth.storedCount, "8");
}

TEST_F(StatisticEntryTest, deletingTheFirstOfThreeRenumbersAndCounts) {
    addDocument(5, {});
    addItems(5, numberedItems(3));
    open(5);
    window().items().table().first();
    // Answers the question before deleting with Yes.
    MessageRecorder messages(MsgButton::Yes);
    window().items().press(NavButton::Delete);
    // The values 2 and 3 stay and move up to numbers 1 and 2, leaving no gap; the total is then
    // 5,00.
    EXPECT_EQ(itemsOf(5), (QStringList{"1:2", "2:3"}));
    EXPECT_EQ(storedCount(5), "2");
    EXPECT_EQ(window().Z4_1->text(), "2");
    EXPECT_EQ(window().Edit1->text(), "5,00 €");
}

TEST_F(StatisticEntryTest, reopeningRecountsAndLeavesTheTotalEmpty) {
    // The stored 9 is wrong on purpose, so a 3 can only come from counting the items on opening.
    addDocument(5, {{"Z4_1", "9"}});
    addItems(5, numberedItems(3));
    open(5);
    EXPECT_EQ(window().Z4_1->text(), "3");
    EXPECT_EQ(storedCount(5), "3");
    // Opening brings the count up to date but not the total, which the other tests find filled
    // after an item window has closed or an item was deleted.
    EXPECT_TRUE(window().Edit1->text().isEmpty());
}

TEST_F(StatisticEntryTest, theHundredThousandthItemIsRefused) {
    addDocument(5, {{"Z4_1", "99999"}});
    addManyItems(5, MaxItems, "1", 0);
    open(5);
    MessageRecorder messages;
    // No handler is installed for a window, because the refusal has to come before one opens.
    window().items().press(NavButton::Insert);
    EXPECT_EQ(messages.texts(),
              QStringList{"Eine Sammel Zoll-Anmeldung kann höchstens 99999 Positionen enthalten!"});
    EXPECT_EQ(window().items().list().count(), MaxItems);
    // Checked along with the count, since a row added and taken away again could still leave a
    // higher number in use.
    EXPECT_EQ(window().items().list().highestNumber(), MaxItems);
    EXPECT_EQ(storedCount(5), "99999");
}

TEST_F(StatisticEntryTest, closingWithABoxThirtyTwoThatIsNoNumberWarnsAndStoresTheRow) {
    // A thousands dot and an empty box both count as no number.
    for (const QString bad : {"1.234,50", ""}) {
        SCOPED_TRACE(bad.toStdString());
        addDocument(5, {});
        open(5);
        MessageRecorder messages;
        QString stored;
        bool stayed = false;
        dvltest::onNextModal([&](QWidget *modal) {
            auto *w = qobject_cast<TfrmZollPos *>(modal);
            ASSERT_NE(w, nullptr);
            // A mark in another field, by which the stored row shows that the whole record was
            // written and not just the box in question.
            QTest::keyClicks(w->findChild<QLineEdit *>("Z9_1"), "Anm");
            if (!bad.isEmpty()) QTest::keyClicks(w->Z33_1, bad);
            w->Schlieen1->trigger();
            // The first attempt to close has to fail and leave the window open.
            stayed = w->isVisible();
            QSqlQuery q;
            // Read straight from the table while the window is still open: the row is stored
            // although closing was refused.
            moduleDb().exec("SELECT Z9_1, Z33_1 FROM P_0415 WHERE BelegNr = 5", {}, &q);
            stored = q.next() ? q.value(0).toString() + "|" + q.value(1).toString() : QString();
            // A valid number lets the second attempt succeed; without it the window would stay
            // open and the press below would not return.
            w->Z33_1->selectAll();
            QTest::keyClicks(w->Z33_1, "7");
            w->Schlieen1->trigger();
        });
        window().items().press(NavButton::Insert);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(messages.texts().value(0), "Im Feld 33 befindet sich kein gültiger Wert!");
        EXPECT_EQ(stored, "Anm|" + bad);
        EXPECT_EQ(itemsOf(5), QStringList{"1:7"});
        // The window goes before the rows are deleted, and the tables are emptied so that the
        // second pass can store document 5 afresh.
        m_window.reset();
        moduleDb().exec("DELETE FROM P_0415");
        moduleDb().exec("DELETE FROM H_0415");
    }
}

TEST_F(StatisticEntryTest, aValueThatIsNoNumberIsReportedOnceAndLeftOutOfTheTotal) {
    addDocument(5, {});
    // One good value, one empty and one that is text.
    addItems(5, {{{"Z33_1", "12,50"}}, {{"Z33_1", ""}}, {{"Z33_1", "abc"}}});
    open(5);
    MessageRecorder messages;
    edit(1);
    // One message stands for the whole pass over the list, not one per item.
    EXPECT_EQ(messages.texts(), QStringList{"Im Feld 32 befindet sich keine gültige Zahl"});
    EXPECT_EQ(window().Edit1->text(), "12,50 €");
}

TEST_F(StatisticEntryTest, statisticalValuesAreReadStrictly) {
    struct Case {
        const char *value;
        bool number;
    };
    const Case cases[] = {
        {"12,50", true}, {"-3", true}, {"1.234,50", false}, {"abc", false}, {"12.5", false}};
    QVector<QVariantMap> items;
    for (const Case &c : cases)
        items.append({{"Z33_1", QString::fromUtf8(c.value)}});
    addDocument(5, {});
    addItems(5, items);
    open(5);
    module::PositionList &list = window().items().list();
    const module::TextSum sum = statisticalTotal(list);
    // Only 12,50 and -3 are read as numbers, which gives 9,50.
    EXPECT_EQ(num::currency(sum.total), "9,50 €");
    QVector<int> refused;
    // The refused items are reported by their number from 1, here 3, 4 and 5, not by their index.
    for (int i = 0; i < int(std::size(cases)); ++i)
        if (!cases[i].number) refused << i + 1;
    EXPECT_EQ(sum.invalid, refused);
}

TEST_F(StatisticEntryTest, aRefusedAmountKeepsTheStoredValue) {
    addDocument(5, {});
    addItems(5, {{{"Z33_1", "1"}, {"Insgesamt", 12.5}, {"Menge", 3.0}}});
    open(5);
    MessageRecorder messages;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<TfrmZollPos *>(modal);
        ASSERT_NE(w, nullptr);
        // The amounts are on the second page, which has to be in front before they can take the
        // focus.
        w->PageControl1->setCurrentIndex(1);
        QLineEdit *other = w->findChild<QLineEdit *>("Menge1");
        for (QLineEdit *edit : {w->Insgesamt, w->findChild<QLineEdit *>("Menge")}) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, "zwei");
            // Emitted by hand, as typing alone does not finish the edit. The refused text stays in
            // the box for the clerk to correct.
            Q_EMIT edit->editingFinished();
            EXPECT_EQ(edit->text(), "zwei");
        }
        // Leaving an amount is also noticed through the application's focus signal, so that path
        // is tried with the bad text too.
        Q_EMIT qApp->focusChanged(w->Insgesamt, other);
        w->Insgesamt->selectAll();
        QTest::keyClicks(w->Insgesamt, "12,5");
        w->findChild<QLineEdit *>("Menge")->selectAll();
        QTest::keyClicks(w->findChild<QLineEdit *>("Menge"), "3");
        w->Schlieen1->trigger();
    });
    edit(1);
    // Each refusal says what it refused (once per leaving of the edit).
    QStringList said = messages.texts();
    // The same refusal may come from either box and from either signal; what counts is that no
    // other text appears.
    said.removeDuplicates();
    EXPECT_EQ(said, QStringList{"'zwei' ist keine gültige Zahl."});
    const QVector<QVariantMap> rows = window().items().list().rowsAfter(0, 1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("Insgesamt").toDouble(), 12.5);
    EXPECT_EQ(rows.first().value("Menge").toDouble(), 3.0);
}

TEST_F(StatisticEntryTest, leavingAnAmountAddsItToItsCarryOverExactly) {
    addDocument(5, {});
    // 0.105 has no exact binary form and lies slightly below its decimal value, so rounding the
    // raw double to two places would give 0,10. The expected 0,11 needs exact decimal arithmetic.
    addItems(5, {{{"Z33_1", "1"}, {"Insgesamt", 0.105}, {"Betrag_2", 0.105}}});
    open(5);
    QStringList labels;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *w = qobject_cast<TfrmZollPos *>(modal);
        ASSERT_NE(w, nullptr);
        w->PageControl1->setCurrentIndex(1);
        // Taken before any typing: the carry keeps its three decimals, the total is rounded to
        // two.
        labels << w->Uebertrag1->text() << w->Label81->text();
        QLineEdit *other = w->findChild<QLineEdit *>("Menge1");
        // The focus moving on, as the application reports it.
        for (QLineEdit *edit : {w->Insgesamt, w->Betrag_2}) {
            edit->setFocus();
            QTest::keyClicks(edit, "0,2");
            Q_EMIT qApp->focusChanged(edit, other);
        }
        // 0,105 plus 0,2 is 0,305, shown as 0,31 under both amounts; the untouched column must
        // stay at 0,00.
        labels << w->Label81->text() << w->Label84->text() << w->Label82->text();
        w->PageControl1->setCurrentIndex(0);
        // Needed so that the item window accepts being closed.
        QTest::keyClicks(w->Z33_1, "1");
        w->Schlieen1->trigger();
    });
    window().items().press(NavButton::Insert);
    EXPECT_EQ(labels, (QStringList{"0,105", "0,11", "0,31", "0,31", "0,00"}));
}

TEST_F(StatisticEntryTest, theLargestDocumentAddsUpToTheCent) {
    addDocument(5, {});
    // 99,999 amounts of 9.999.999,99.
    addManyItems(5, MaxItems, "9999999,99", 99999999900);
    open(5);
    module::PositionList &list = window().items().list();
    EXPECT_EQ(num::currency(statisticalTotal(list).total), "999.989.999.000,01 €");
    const QVector<num::Units> sums = module::positionSums(list, carriedAmounts());
    // Exactly the four carried columns are summed, and each has to reach the same figure as the
    // total.
    ASSERT_EQ(sums.size(), 4);
    for (num::Units sum : sums)
        EXPECT_EQ(num::number(sum), "999.989.999.000,01");
}

} // namespace
