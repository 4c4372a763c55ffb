/*
 * Drives the EUR-MED entry window the way a clerk would, with keys, clicks and wheel steps, and
 * compares what it shows with what ends up in the table. The tests start the module on a command
 * line and then look at three places: the controls, the window's current record in master(), and
 * the stored row read through document(). Changes reach master() at once but are checked in the
 * table after close(), so the order of these steps matters. Tests that depend on focus call
 * showActive() first.
 */
#include "medfixture.h"
#include "ui/registryaccess.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

using namespace dvl;
using namespace dvl::medmovecert;
using dvltest::MessageRecorder;

namespace {

// Controls are found by object name, which for the edits is the field name, so a renamed field
// shows up here as a missing control.
class MedEntryWindowTest : public MedFixture {
protected:
    // Focus and key handling need an active window, which is why this waits for it. If the wait
    // fails, the ASSERT leaves only this helper and the test itself goes on.
    void showActive() {
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    // The match is case-sensitive, and the table mixes both spellings: we11_1 but We11_7. A name
    // that does not match gives null.
    QLineEdit *edit(const QString &field) { return window().findChild<QLineEdit *>(field); }
    // A check box reacts on its mark and its text, not on the empty space beside them. The click
    // goes six pixels from the left edge at half height, where the mark is, as the middle of a
    // wide box might miss.
    void clickBox(QCheckBox *box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    /// Sends one wheel step to the widget, as the mouse over it would.
    static void wheel(QWidget *over, int delta) {
        const QPoint local(over->width() / 2, over->height() / 2);
        // The step goes in as the angle delta and the pixel delta stays empty, as with an ordinary
        // mouse wheel. Qt passes a wheel event that a widget ignores on to its parents, so sending
        // it to an edit also tests the way up to the page.
        QWheelEvent event(local, over->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }
};

} // namespace

TEST_F(MedEntryWindowTest, windowShowsBothSidesOfTheFormWithAnEditPerFieldLine) {
    // Values for the first box, the last goods line and the second page, so that loading is
    // checked at both ends of the form.
    addDocument(1, {{"we1_1", "Ausführer GmbH"}, {"Eintrag25_3", "RE-25"}, {"we15_2", "Unterschrift"}});
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "1"}), Result::OpenWindow);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("EUR. Med"));
    const QList<QAction *> menu = window().menuBar()->actions();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0]->text(), QStringLiteral("&Drucken"));
    EXPECT_EQ(menu[1]->text(), QStringLiteral("&Schließen"));
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 1"));
    EXPECT_EQ(window().statusText(1), QString());
    QList<int> panelWidths;
    // Direct children only, so that labels nested deeper in the status bar would not be counted as
    // panels.
    for (QLabel *panel : window().StatusBar1->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        panelWidths << panel->sizeHint().width();
    EXPECT_EQ(panelWidths, (QList<int>{600, 50}));

    ASSERT_EQ(window().PageControl1->count(), 2);
    EXPECT_EQ(window().PageControl1->tabText(0), QStringLiteral("Warenverkehrsbescheinigung"));
    EXPECT_EQ(window().PageControl1->tabText(1), QStringLiteral("Erläuterungen des Ausführers / Exporteurs"));
    EXPECT_EQ(window().PageControl1->currentIndex(), 0);

    // One edit for every text field but the two without a control.
    QStringList expected;
    for (const db::Field &f : medmovecertTable().fields)
        if (f.type == db::FieldType::String && f.name != names::lockField && f.name != "We11_8" &&
            !fieldRun("We14_", 5, 11).contains(f.name))
            expected << f.name;
    QStringList shown;
    for (QLineEdit *e : window().findChildren<QLineEdit *>())
        shown << e->objectName();
    // The table lists its fields in another order than the window creates its edits. Sorted, the
    // two lists show a missing or surplus edit on either side.
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    // A fixed number beside the comparison, because a field dropped from the table and the window
    // alike would leave the two lists equal.
    EXPECT_EQ(shown.size(), 120);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(edit("we1_1")->text(), QStringLiteral("Ausführer GmbH"));
    EXPECT_EQ(edit("Eintrag25_3")->text(), QStringLiteral("RE-25"));
    EXPECT_EQ(edit("we15_2")->text(), QStringLiteral("Unterschrift"));
    EXPECT_EQ(edit("we1_1")->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(edit("we1_1")->font().pixelSize(), 13);
    EXPECT_EQ(edit("we13_1")->maxLength(), 65);
    // isVisibleTo and not isVisible: the window has not been shown in this test, and the second
    // page is not the current one. It asks whether the edit would show once its page does.
    EXPECT_TRUE(edit("we1_1")->isVisibleTo(window().ScrollBox1));
    EXPECT_TRUE(edit("we15_1")->isVisibleTo(window().ScrollBox2));
    EXPECT_EQ(window().DBCheckBox1->text(), QStringLiteral("Cumulation applied with"));
    EXPECT_EQ(window().DBCheckBox2->text(), QStringLiteral("No cumulation applied"));
    // The status bar's panels are labels too and are left out of this check.
    for (QLabel *label : window().findChildren<QLabel *>())
        if (!window().StatusBar1->isAncestorOf(label))
            EXPECT_TRUE(label->autoFillBackground()) << label->text().toStdString();
}

TEST_F(MedEntryWindowTest, editsCarryTheHelpContextOfTheirBox) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    // In the goods lines the column decides, not the line: first column 608, second 609, third
    // 610, so Eintrag25_1 has the same number as Eintrag1. From we13_1 on, the fields of boxes 13,
    // 14 and 15 listed here share 613.
    const QList<QPair<QString, int>> cases = {
        {"we1_3", 601},      {"We2_2", 602},  {"we3_8", 603},    {"we4_1", 604},       {"we5_1", 605},
        {"we6_6", 606},      {"we7_2", 607},  {"Eintrag1", 608}, {"Eintrag25_1", 608}, {"Eintrag3_2", 609},
        {"Eintrag3_3", 610}, {"we11_1", 611}, {"We11_7", 611},   {"we12_2", 612},      {"we13_1", 613},
        {"We13_10", 613},    {"we14_4", 613}, {"we15_2", 613},
    };
    for (const auto &[field, help] : cases)
        EXPECT_EQ(edit(field)->property("helpContext").toInt(), help) << field.toStdString();
}

TEST_F(MedEntryWindowTest, tabOrderFollowsTheBoxesAsAClerkTypesThem) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    QStringList chain;
    QWidget *w = edit("we1_1");
    // Qt's focus chain is a ring that also holds scroll areas and other helpers. The filter keeps
    // edits and check boxes that take Tab, contains() drops repeats on a further lap, and the
    // fixed count ends the walk.
    for (int i = 0; i < 2000 && w; ++i, w = w->nextInFocusChain())
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w)) &&
            w->focusPolicy() & Qt::TabFocus && !chain.contains(w->objectName()))
            chain << w->objectName();
    const QStringList start = {"we1_1", "we1_2", "we1_3", "we1_4", "we1_5", "we2_1", "We2_2", "we3_1"};
    EXPECT_EQ(chain.mid(0, start.size()), start);
    // Where the focus goes on from the last control of a box.
    const QList<QPair<QString, QString>> hops = {
        {"we3_8", "we4_1"},           {"we4_1", "we5_1"},         {"we5_1", "we6_1"},
        {"we6_6", "we7_1"},           {"we7_1", "we7_2"},         {"we7_2", "we7_3"},
        {"we7_3", "Eintrag1"},        {"Eintrag2", "Eintrag3_1"}, {"Eintrag3_1", "Eintrag3_2"},
        {"Eintrag3_3", "Eintrag4_1"}, {"Eintrag25_3", "we11_1"},  {"We11_7", "we12_1"},
        {"we12_1", "we12_2"},
    };
    // A name that is not in the chain fails as well: indexOf gives -1, so value(0) returns we1_1,
    // which is no target in the list. A name at the very end gives an empty string.
    for (const auto &[from, to] : hops)
        EXPECT_EQ(chain.value(chain.indexOf(from) + 1), to) << from.toStdString();
}

TEST_F(MedEntryWindowTest, cumulationBoxesAlwaysHoldOppositeStates) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    QCheckBox *with = window().DBCheckBox1, *without = window().DBCheckBox2;
    struct Step {
        QCheckBox *clicked;
        bool with, without;
    };
    // The steps build on each other, each starting from the state the one before left. The third
    // is the one that matters most: unticking a box must tick the other, so the pair cannot end up
    // empty.
    const Step steps[] = {
        {with, true, false},    // ticking "Cumulation applied with"
        {without, false, true}, // ticking "No cumulation applied" unticks the other
        {without, true, false}, // unticking one ticks the other
        {with, false, true},
    };
    for (const Step &s : steps) {
        clickBox(s.clicked);
        EXPECT_EQ(with->isChecked(), s.with);
        EXPECT_EQ(without->isChecked(), s.without);
        // The record must follow with the click itself, for both fields, although just one box was
        // clicked.
        EXPECT_EQ(window().master().value("we7_1"), QVariant(s.with));
        EXPECT_EQ(window().master().value("we7_3"), QVariant(s.without));
    }
    // Closing stores the document with the boxes as shown.
    window().close();
    // The state after the last step: the first box off, the second on.
    EXPECT_EQ(document(1).value("we7_1"), QVariant(false));
    EXPECT_EQ(document(1).value("we7_3"), QVariant(true));
}

TEST_F(MedEntryWindowTest, storedCumulationStatesAreShownAndTheSpaceKeyPairsToo) {
    addDocument(1, {{"we7_1", true}, {"we7_3", false}});
    ASSERT_EQ(start({"EDIT", "1"}), Result::OpenWindow);
    showActive();
    EXPECT_TRUE(window().DBCheckBox1->isChecked());
    EXPECT_FALSE(window().DBCheckBox2->isChecked());
    window().DBCheckBox2->setFocus();
    // The keyboard takes another way into the check box than the mouse does, and the pairing has
    // to work there too.
    QTest::keyClick(window().DBCheckBox2, Qt::Key_Space);
    EXPECT_FALSE(window().DBCheckBox1->isChecked());
    EXPECT_TRUE(window().DBCheckBox2->isChecked());
    window().close();
    EXPECT_EQ(document(1).value("we7_1"), QVariant(false));
    EXPECT_EQ(document(1).value("we7_3"), QVariant(true));
}

TEST_F(MedEntryWindowTest, wheelScrollsThePageUnderTheMouseByItsDelta) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    QScrollBar *front = window().ScrollBox1->verticalScrollBar();
    // The steps below reach 520. On a shorter page the scroll bar would stop at its maximum and
    // the sums would not come out.
    ASSERT_GT(front->maximum(), 600);
    front->setValue(400);
    // Rolling forward (positive delta) scrolls up by the delta in pixels.
    wheel(edit("Eintrag10_1"), 120);
    EXPECT_EQ(front->value(), 280);
    wheel(edit("Eintrag10_2"), -240);
    EXPECT_EQ(front->value(), 520);
    wheel(window().DBCheckBox1, 120);
    EXPECT_EQ(front->value(), 400);
    // Over the status bar nothing scrolls.
    wheel(window().StatusBar1, 120);
    EXPECT_EQ(front->value(), 400);
    wheel(window().PageControl1->tabBar(), 120);
    EXPECT_EQ(front->value(), 400);

    window().PageControl1->setCurrentIndex(1);
    // Noted so that the end of the test can show that the page in the background stays where it
    // was.
    const int frontNow = front->value();
    QScrollBar *back = window().ScrollBox2->verticalScrollBar();
    back->setValue(back->maximum());
    const int before = back->value();
    wheel(edit("we14_1"), 120);
    // The second page may have less than 120 pixels to scroll. If its maximum were 80, the bar
    // would stop at 0 and not at -40.
    EXPECT_EQ(back->value(), qMax(0, before - 120));
    EXPECT_EQ(front->value(), frontNow);
}

TEST_F(MedEntryWindowTest, windowOpensOnTheFirstPageScrolledToTheTopAndIgnoresMaximiert) {
    // Written before the start, so that the window would find the value if it looked for it.
    WriteValuestoRegistry(QStringLiteral("Maximiert"), true);
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    // Small on purpose: with little height the pages have something to scroll, and a window
    // maximized in spite of this would no longer be 400 high.
    window().resize(700, 400);
    showActive();
    EXPECT_EQ(window().PageControl1->currentIndex(), 0);
    EXPECT_EQ(window().ScrollBox1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(window().ScrollBox2->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(edit("we1_1")->hasFocus());
    // Gives a late resize the time to arrive before the height is checked.
    QTest::qWait(50);
    EXPECT_EQ(window().height(), 400);
}

TEST_F(MedEntryWindowTest, typedTextIsStoredOnClose) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    edit("we1_1")->setFocus();
    QTest::keyClicks(edit("we1_1"), QStringLiteral("Mueller Export GmbH"));
    // Return moves on to the next line and does not close the window or start a new line.
    QTest::keyClick(edit("we1_1"), Qt::Key_Return);
    EXPECT_TRUE(edit("we1_2")->hasFocus());
    QTest::keyClicks(edit("we1_2"), QStringLiteral("Hafenstrasse 1"));
    window().close();
    EXPECT_EQ(document(1).value("we1_1").toString(), QStringLiteral("Mueller Export GmbH"));
    EXPECT_EQ(document(1).value("we1_2").toString(), QStringLiteral("Hafenstrasse 1"));
    // The date was not typed. A new document gets the current day by itself.
    EXPECT_EQ(document(1).value("Datum").toDate(), QDate::currentDate());
}

TEST_F(MedEntryWindowTest, copyTakesEveryFieldButNumberDateAndTheLockMark) {
    QVariantMap source;
    // Each text field holds its own name, cut to the field's size, so a value copied into the
    // wrong field is noticed.
    for (const db::Field &f : medmovecertTable().fields)
        if (f.type == db::FieldType::String) source.insert(f.name, f.name.left(f.size));
    source.insert("we7_1", true);
    source.insert("we7_3", false);
    // The lock field is a text field and was filled by the loop above. This insert replaces that
    // value, so it has to come after the loop.
    source.insert(names::lockField, "J");
    // A day in the past, so that a date copied from the source cannot pass for the current one.
    source.insert("Datum", QDate(2020, 1, 2));
    addDocument(1, source);
    MessageRecorder messages;
    ASSERT_EQ(start({"copy", "1", "2"}), Result::OpenWindow);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(window().master().value("Belegnr").toInt(), 2);
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 2"));
    const QVariantMap copy = document(2), original = document(1);
    // Compared with the stored original, not with the map above, so both sides have gone through
    // the database and have the same types.
    for (const db::Field &f : medmovecertTable().fields) {
        SCOPED_TRACE(f.name.toStdString());
        if (f.name == "Belegnr")
            EXPECT_EQ(copy.value(f.name).toInt(), 2);
        else if (f.name == "Datum")
            EXPECT_EQ(copy.value(f.name).toDate(), QDate::currentDate());
        else if (f.name == names::lockField)
            EXPECT_TRUE(copy.value(f.name).toString().isEmpty());
        else
            EXPECT_EQ(copy.value(f.name), original.value(f.name));
    }
    // Copying must leave the mark on the source as it was.
    EXPECT_EQ(original.value(names::lockField).toString(), QStringLiteral("J"));
}

TEST_F(MedEntryWindowTest, startedByHandSaysSoInOneParagraphAndMakesBothSettingsRows) {
    // Gives up the sign the fixture holds for a start by the launcher. It has to happen before
    // start(), which otherwise opens the window.
    m_sign.release();
    MessageRecorder messages;
    EXPECT_EQ(start({"NEW", "1"}), Result::EndWithError);
    EXPECT_EQ(
        messages.texts(),
        QStringList{"Sie haben dieses Programm manuell gestartet. Aus technischen Gründen funktioniert dies "
                    "leider nicht. Starten Sie bitte das Grundprogramm um eine EUR-MED zu erfassen."});
    // The refused start must not leave an empty document under the number it was given.
    EXPECT_TRUE(document(1).isEmpty());
    // One settings row for each side of the form. Both begin with one copy and printer number 0.
    for (const QString &row : {names::frontRow, names::backRow}) {
        EXPECT_EQ(rowValue(row, "Anzahl_Kopien").toInt(), 1) << row.toStdString();
        EXPECT_EQ(rowValue(row, "schnittst").toInt(), 0);
    }
}
