/*
 * Drives the order window and its position window with simulated keys and clicks, then compares
 * what the database holds, what the edits show and, for the totals, what the sheet prints. Orders
 * are written first through the fixture, and start() then opens the window on one of them. A
 * handler for the position window has to be registered before the click that opens it, and a
 * MessageRecorder has to exist before the action whose messages it answers. Stored amounts are
 * whole ten-thousandths, so 7,25 is compared as 72500.
 */
#include "print/printjob.h"
#include "tfrmvers_d.h"
#include "tfrmversanl.h"
#include "versfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using namespace dvl;
using namespace dvl::versandauftrag;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

using Typing = QVector<std::pair<const char *, const char *>>;

class VersEntryTest : public VersFixture {
protected:
    void click(NavButton b) { QTest::mouseClick(window().DBNavigator1->button(b), Qt::LeftButton); }
    /// Answers the next item window: types into its edits and closes it by its menu.
    void typeItem(const Typing &typing) {
        // Captures by copy because the handler runs during a later click, when the caller's
        // temporary list is already gone. The assertions inside it leave this lambda, not the
        // test.
        dvltest::onNextModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmVersAnl *>(modal);
            ASSERT_NE(dialog, nullptr);
            for (const auto &[field, text] : typing) {
                auto *e = dialog->findChild<QLineEdit *>(QString::fromLatin1(field));
                ASSERT_NE(e, nullptr) << field;
                e->setFocus();
                e->selectAll();
                // Typing an empty string would send no key and leave the selected old text in
                // place, so an empty entry is played as the Delete key on the selection.
                if (*text)
                    QTest::keyClicks(e, QString::fromUtf8(text));
                else
                    QTest::keyClick(e, Qt::Key_Delete);
            }
            dialog->Schlieen1->trigger();
        });
    }
    QString shown(const char *field) {
        auto *e = window().findChild<QLineEdit *>(QString::fromLatin1(field));
        return e ? e->text() : QStringLiteral("<none>");
    }
};

struct Step {
    NavButton button;
    int place = 0; ///< the position made current first (from 1); 0: as it stands
    // Pairs of edit name and text, read for Insert and Edit alone. An empty text clears the edit.
    Typing typing;
    MsgButton answer = MsgButton::Yes; ///< to the delete question
};

// One order, the steps played on it and the same result in two forms: a stored 72500 in totals
// belongs to "7,25" in shownTotals, and both lists keep the order S25_1, S27_1, S28_1.
struct TotalsCase {
    const char *name;
    int crates; ///< the order's positions before the steps (see crates())
    QVector<Step> steps;
    QStringList positions;   ///< "POS:S18" afterwards
    QList<qint64> totals;    ///< stored S25_1, S27_1, S28_1 (ten-thousandths)
    QStringList shownTotals; ///< as the window shows them
};

class Totals : public VersEntryTest, public ::testing::WithParamInterface<TotalsCase> {};

// Plays the steps of a case one after another on order 5, then checks the renumbered positions,
// the stored totals, the shown totals and the printed ones. The starting totals are written to
// match the positions, so a change that adds or subtracts a difference and one that sums afresh
// must both end at the same figures.
TEST_P(Totals, everyNavigatorChangeStoresTheExactSumsOfThePositions) {
    const TotalsCase &c = GetParam();
    // The stored totals start as the positions give them.
    qint64 s19 = 0, s23 = 0, s24 = 0;
    // Mirrors crates(): for three positions this gives 1+2+3 = 6, 10+20+30 = 60 and 100+200+300 =
    // 600.
    for (int k = 1; k <= c.crates; ++k)
        s19 += k, s23 += 10 * k, s24 += 100 * k;
    addDocument(5, {{"S25_1", s19}, {"S27_1", s23}, {"S28_1", s24}}, crates(c.crates));
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    for (const Step &s : c.steps) {
        // Places count from 1 and moveTo() from 0, so place 2 moves to row 1. Place 0 skips the
        // move and keeps the current row.
        if (s.place) ASSERT_TRUE(window().positionEditor().table().moveTo(s.place - 1));
        // A recorder for this step alone, so that a declined delete in one step cannot decide the
        // answer in the next.
        MessageRecorder messages(s.answer);
        // Comes before the click, since the position window opens during it. A delete opens no
        // such window, and a handler left over from it would wait for the wrong one.
        if (s.button == NavButton::Insert || s.button == NavButton::Edit) typeItem(s.typing);
        click(s.button);
    }
    EXPECT_EQ(positionsOf(5), c.positions);
    EXPECT_EQ(totalsOf(5), c.totals);
    EXPECT_EQ((QStringList{shown("S25_1"), shown("S27_1"), shown("S28_1")}), c.shownTotals);
    // The totals follow from the positions, so their edits must refuse both typing and focus.
    for (const char *f : {"S25_1", "S27_1", "S28_1"}) {
        auto *e = window().findChild<QLineEdit *>(f);
        EXPECT_TRUE(e->isReadOnly() && !e->isEnabled()) << f;
    }
    // The sheet prints the totals as the window shows them.
    print::RecordingJobSink sink;
    {
        // The print window lives in this inner block and the sink outside it, so the recorded jobs
        // can still be read after the window is gone.
        Tfrmvers_d print(context(), &window());
        print.setJobSink(&sink);
        ASSERT_TRUE(print.findDocument(5));
        MessageRecorder prompt(MsgButton::Ok);
        print.BtnOKClick();
    }
    // Guards the index below: with no job recorded, count() - 1 would be -1.
    ASSERT_GT(sink.count(), 0);
    QStringList printed;
    // The x places of S25_1, S27_1 and S28_1 in the totals line at y 1750, in the order of
    // shownTotals. The last job is read because the totals stand on the last sheet of a copy.
    for (int x : {650, 1800, 2000}) {
        const QVector<print::CanvasItem> texts = sink.job(sink.count() - 1).canvas.textsAt(x, 1750);
        // Anything but one text at the place becomes "<0 texts>" or "<2 texts>", which fails the
        // comparison with the count in view and avoids first() on an empty list.
        printed << (texts.size() == 1 ? texts.first().text : QStringLiteral("<%1 texts>").arg(texts.size()));
    }
    EXPECT_EQ(printed, c.shownTotals);
}

// Deleting the second of three crates takes 2, 20 and 200 from 6, 60 and 600, leaving 4, 40 and
// 400, and Kiste 3 moves up to POS 2. In tenthsAddUpExactly 1000 + 2000 must give 3000, shown as
// "0,3"; binary fractions would not add up so exactly. Fields left untouched or cleared count as 0
// in the sums. Edit on an empty list must create position 1.
INSTANTIATE_TEST_SUITE_P(
    Vers, Totals,
    ::testing::Values(TotalsCase{"firstPositionOfANewOrder",
                                 0,
                                 {{NavButton::Insert, 0, {{"S18", "A"}, {"S19", "2"}, {"S24", "7,25"}}}},
                                 {"1:A"},
                                 {20000, 0, 72500},
                                 {"2", "0", "7,25"}},
                      TotalsCase{"deletingTheSecondOfThreeRenumbersAndSubtracts",
                                 3,
                                 {{NavButton::Delete, 2}},
                                 {"1:Kiste 1", "2:Kiste 3"},
                                 {40000, 400000, 4000000},
                                 {"4", "40", "400"}},
                      TotalsCase{"aDeclinedDeleteChangesNothing",
                                 3,
                                 {{NavButton::Delete, 2, {}, MsgButton::No}},
                                 {"1:Kiste 1", "2:Kiste 2", "3:Kiste 3"},
                                 {60000, 600000, 6000000},
                                 {"6", "60", "600"}},
                      TotalsCase{"grossWeightFrom100To150",
                                 1,
                                 {{NavButton::Edit, 1, {{"S24", "150"}}}},
                                 {"1:Kiste 1"},
                                 {10000, 100000, 1500000},
                                 {"1", "10", "150"}},
                      TotalsCase{"emptyValuesCountZero",
                                 1,
                                 {{NavButton::Edit, 1, {{"S19", ""}, {"S23", ""}, {"S24", ""}}}},
                                 {"1:Kiste 1"},
                                 {0, 0, 0},
                                 {"0", "0", "0"}},
                      TotalsCase{"tenthsAddUpExactly",
                                 0,
                                 {{NavButton::Insert, 0, {{"S24", "0,1"}}},
                                  {NavButton::Insert, 0, {{"S24", "0,2"}}}},
                                 {"1:", "2:"},
                                 {0, 0, 3000},
                                 {"0", "0", "0,3"}},
                      TotalsCase{"editOnAnEmptyListActsAsInsert",
                                 0,
                                 {{NavButton::Edit, 0, {{"S18", "B"}, {"S23", "12,5"}}}},
                                 {"1:B"},
                                 {0, 125000, 0},
                                 {"0", "12,5", "0"}}),
    [](const auto &info) { return std::string(info.param.name); });

// One typing that is to be refused. The field decides where it is typed: S6_1 is in the order
// window, the other fields are in the position window.
struct Refusal {
    const char *name;
    const char *field;
    const char *typed;
    const char *message;
    const char *restored; ///< what Escape shows afterwards: the stored value
};

class Refusals : public VersEntryTest, public ::testing::WithParamInterface<Refusal> {};

// Types a bad value, leaves the edit with Tab and expects one message, the typing still there and
// the table value untouched. Escape must then bring the stored value back. The same steps serve
// both windows through typeAndLeave.
TEST_P(Refusals, whatDoesNotReadIsRefusedWithTheTypingKeptAndTheStoredValueUnchanged) {
    const Refusal &r = GetParam();
    // Supplies the values Escape has to restore: the date 04.03.2025 and, from one crate, 1, 10
    // and 100 for S19, S23 and S24.
    addDocument(5, {{"S6_1", QDate(2025, 3, 4)}}, crates(1));
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    const QString field = QString::fromLatin1(r.field);
    const bool onOrder = field == QLatin1String("S6_1");
    QStringList messages;
    QString keptTyping, restored;
    // Works on whichever form and table it is given and leaves its findings in messages,
    // keptTyping and restored, which are compared after the window has closed.
    auto typeAndLeave = [&](QWidget *form, db::Table &table) {
        auto *e = form->findChild<QLineEdit *>(field);
        ASSERT_NE(e, nullptr);
        const QVariant before = table.value(field);
        // Leaving the edit needs its window active.
        form->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(r.typed));
        // Set up after the typing and before Tab, so the texts it holds come from leaving the
        // edit.
        MessageRecorder recorder;
        QTest::keyClick(e, Qt::Key_Tab);
        // Messages and typing are read before Escape, which replaces the text in the edit.
        messages = recorder.texts();
        keptTyping = e->text();
        EXPECT_EQ(table.value(field), before);
        QTest::keyClick(e, Qt::Key_Escape);
        restored = e->text();
    };
    if (onOrder) {
        window().show();
        typeAndLeave(&window(), window().master());
        // Posted before the stored date is read back, so a refused date that had reached the
        // record would show up in that check.
        window().master().post();
    } else {
        // Captures by reference, unlike typeItem(), because the click below runs it while this
        // test's locals are still alive.
        dvltest::onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmVersAnl *>(modal);
            ASSERT_NE(dialog, nullptr);
            typeAndLeave(dialog, dialog->positions());
            dialog->Schlieen1->trigger();
        });
        click(NavButton::Edit);
    }
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(r.message)});
    EXPECT_EQ(keptTyping, QString::fromUtf8(r.typed));
    EXPECT_EQ(restored, QString::fromUtf8(r.restored));
    // A position's value is checked through the totals: one untouched crate keeps them at 1, 10
    // and 100, stored as 10000, 100000 and 1000000.
    if (onOrder)
        EXPECT_EQ(document(5).value("S6_1").toDate(), QDate(2025, 3, 4));
    else
        EXPECT_EQ(totalsOf(5), (QList<qint64>{10000, 100000, 1000000}));
}

// The decimal sign is the comma, so "12.5" does not read as a number. "1,00001" does read, but its
// fifth decimal is finer than a ten-thousandth and gets a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Vers, Refusals,
    ::testing::Values(Refusal{"pointInsteadOfComma", "S24", "12.5", "'12.5' ist keine gültige Zahl.", "100"},
                      Refusal{"letters", "S19", "abc", "'abc' ist keine gültige Zahl.", "1"},
                      Refusal{"negative", "S23", "-1", "Bitte geben Sie eine Zahl größer oder gleich 0 ein!",
                              "10"},
                      Refusal{"fiveDecimals", "S24", "1,00001",
                              "Bitte geben Sie höchstens vier Nachkommastellen ein!", "100"},
                      Refusal{"noSuchDate", "S6_1", "31.02.2025",
                              "Bitte geben Sie ein gültiges Datum ein (TT.MM.JJJJ)!", "04.03.2025"}),
    [](const auto &info) { return std::string(info.param.name); });

// Follows one amount the whole way: typed as "7,25", stored as the integer 72500, shown again when
// the position is reopened, and carried into the total S25_1 as its single summand.
TEST_F(VersEntryTest, aGermanNumberIsStoredExactlyAndShownAsTyped) {
    addDocument(5, {}, {});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    MessageRecorder messages;
    QString shownAgain;
    typeItem({{"S19", "7,25"}});
    click(NavButton::Insert);
    // Replaces typing with reading: this handler notes what the reopened position shows and closes
    // it unchanged.
    dvltest::onNextModal([&](QWidget *modal) {
        shownAgain = modal->findChild<QLineEdit *>("S19")->text();
        static_cast<TfrmVersAnl *>(modal)->Schlieen1->trigger();
    });
    click(NavButton::Edit);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    QSqlQuery q;
    ASSERT_TRUE(moduleDb().exec("SELECT S19 FROM Vpos WHERE BELEGNR = 5", {}, &q) && q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 72500);
    EXPECT_EQ(shownAgain, QStringLiteral("7,25"));
    EXPECT_EQ(shown("S25_1"), QStringLiteral("7,25"));
}

TEST_F(VersEntryTest, aDoubleClickEditsThePositionUnderTheMouseWhereverTheFormStands) {
    addDocument(5, {}, crates(3));
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    grid::TDBGridPlus *grid = window().DBGrid1;
    QScrollBar *scroll = window().ScrollBox1->verticalScrollBar();
    // The form as it opens (the grid's top in view, the typing in the first
    // line) and scrolled so far that the grid is whole in view.
    const int gridInView = grid->y() - 20;
    // The test needs a form too small for its grid. If the grid were whole in view unscrolled, the
    // second scroll position would prove nothing new.
    ASSERT_GT(grid->geometry().bottom(), window().ScrollBox1->viewport()->height())
        << "the grid is not whole in view";
    for (int scrolledTo : {0, gridInView}) {
        for (int row = 0; row < 3; ++row) {
            window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
            // Puts the focus back on the first line before each double click, so that every round
            // starts from the same typing place. The scroll value is set afterwards and is
            // therefore the one in force when the mouse comes.
            window().findChild<QLineEdit *>("S1_1")->setFocus();
            scroll->setValue(scrolledTo);
            const QRect cell = grid->visualRect(grid->model()->index(row, 1));
            // The cell's rectangle is in the grid viewport's coordinates, while the click goes to
            // the window, so the point is mapped first.
            const QPoint at = grid->viewport()->mapTo(&window(), cell.center());
            // The point must lie within both the window and the visible part of the scroll area,
            // otherwise the click would hit something else.
            if (!window().rect().contains(at) || !window().ScrollBox1->viewport()->rect().contains(
                                                     window().ScrollBox1->viewport()->mapFrom(&window(), at)))
                continue; // the row is out of view
            QString seen;
            dvltest::onNextModal([&](QWidget *modal) {
                seen = modal->findChild<QLineEdit *>("S18")->text();
                static_cast<TfrmVersAnl *>(modal)->Schlieen1->trigger();
            });
            // Through the window, as the display sends it: two presses hit
            // whatever lies under the mouse at each.
            QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, at);
            // Row 0 must open "Kiste 1". If no window opened, seen is still empty and the check
            // fails.
            EXPECT_EQ(seen, QStringLiteral("Kiste %1").arg(row + 1)) << "scrolled to " << scrolledTo;
        }
    }
}

TEST_F(VersEntryTest, copyTakesEveryPositionAsStoredAndTheTotalsAsTheyStand) {
    QVector<QVariantMap> rows = crates(3);
    // The third row keeps POS 4, so the copy can be seen to take the numbers over and not to close
    // the gap.
    rows[2].insert("POS", 4); // older data with a gap
    for (QVariantMap &r : rows)
        r.insert("ARTNR", "A-" + r.value("S18").toString().right(1));
    rows[0].insert("DATUM", QDate(2020, 1, 2));
    // The totals are set apart from the sums of the crates (6, 60 and 600), so a copy that
    // recalculated them would be noticed.
    addDocument(5, {{"S25_1", 99}, {"S27_1", 98}, {"S28_1", 97}, {"DATUM", QDate(2021, 5, 6)}}, rows);
    MessageRecorder messages;
    ASSERT_EQ(start({"COPY", "5", "6"}), Result::OpenWindow);
    EXPECT_EQ(totalsOf(6), (QList<qint64>{units(99), units(98), units(97)}));
    EXPECT_EQ(positionsOf(6), (QStringList{"1:Kiste 1", "2:Kiste 2", "4:Kiste 3"}));
    // The order's own date becomes today's, whereas the position's date of 2020 is kept, as the
    // list below shows.
    EXPECT_EQ(document(6).value("DATUM").toDate(), QDate::currentDate());
    QSqlQuery q;
    ASSERT_TRUE(moduleDb().exec("SELECT ARTNR, DATUM FROM Vpos WHERE BELEGNR = 6 ORDER BY POS", {}, &q));
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString() + "/" + q.value(1).toString();
    // Rows without a DATUM end in a bare slash: the copy must not fill in a date.
    EXPECT_EQ(stored, (QStringList{"A-1/2020-01-02", "A-2/", "A-3/"}));
}

TEST_F(VersEntryTest, deleteTakesThePositionsWithTheOrder) {
    addDocument(5, {}, crates(3));
    // A second order shows that the delete stays within its own BELEGNR.
    addDocument(6, {}, crates(2));
    MessageRecorder messages;
    EXPECT_EQ(start({"DELETE", "5"}), Result::EndModule);
    EXPECT_TRUE(document(5).isEmpty());
    EXPECT_TRUE(positionsOf(5).isEmpty());
    EXPECT_EQ(positionsOf(6).size(), 2);
}

TEST_F(VersEntryTest, aNewOrderMakesTheDatabaseAndTheSettingsRow) {
    MessageRecorder messages;
    // The file must be absent beforehand, or its existence afterwards would say nothing about the
    // new order having made it.
    ASSERT_FALSE(QFile::exists(moduleFile()));
    ASSERT_EQ(start({"New", "5"}), Result::OpenWindow);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(dataPath() + "Versand.abs"));
    EXPECT_EQ(rowValue("VERSANDAUFTRAG", "Anzahl_Kopien"), QVariant(1));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Versandauftrag"));
    EXPECT_TRUE(positionsOf(5).isEmpty());
    // Three times -1 means the row exists with null totals. A missing row would give an empty
    // list, and a calculated total would give 0.
    EXPECT_EQ(totalsOf(5), (QList<qint64>{-1, -1, -1}));
}

// Checks reading, refusing and showing of amounts without a window, with S24 as the field and the
// rules of the position window.
TEST(VersAmounts, positionAmountsTakeGermanNumbersFromZeroWithFourDecimals) {
    const db::Field &gross = *vposTable().field("S24");
    for (const auto &[text, value] : {std::pair{"0", 0LL},
                                      {"7,25", 72500LL},
                                      {",5", 5000LL},
                                      {"12", 120000LL},
                                      {"0,0001", 1LL},
                                      {" 3,10 ", 31000LL}}) {
        EXPECT_EQ(ui::numberRefusal(gross, QString::fromLatin1(text), amountRules()), QString()) << text;
        EXPECT_EQ(num::parse(QString::fromLatin1(text)), std::optional<num::Units>(value)) << text;
    }
    // Empty text is accepted, which is what lets a position's amount be cleared.
    EXPECT_EQ(ui::numberRefusal(gross, QString(), amountRules()), QString());
    const QString atMostFour = QStringLiteral("Bitte geben Sie höchstens vier Nachkommastellen ein!");
    const QString fromZero = QStringLiteral("Bitte geben Sie eine Zahl größer oder gleich 0 ein!");
    // An empty message stands for the general "keine gültige Zahl". 922337203685477,5808 times
    // 10000 is 9223372036854775808, one more than a signed 64-bit integer holds, so it is refused
    // instead of wrapping round. A point is refused even where it could separate thousands.
    for (const auto &[bad, message] : {std::pair{"12.5", QString()},
                                       {"1.000", QString()},
                                       {"abc", QString()},
                                       {",", QString()},
                                       {"1,2,3", QString()},
                                       {"1e3", QString()},
                                       {"922337203685478", QString()},
                                       {"922337203685477,5808", QString()},
                                       {"-1", fromZero},
                                       {"-0,5", fromZero},
                                       {"1,00001", atMostFour}})
        EXPECT_EQ(ui::numberRefusal(gross, QString::fromLatin1(bad), amountRules()),
                  message.isEmpty()
                      ? QStringLiteral("'%1' ist keine gültige Zahl.").arg(QString::fromLatin1(bad))
                      : message)
            << bad;
    // The way back drops trailing zeros and a bare comma: 3000 gives "0,3", and 1234567890000
    // gives "123456789" without separators.
    for (const auto &[value, text] : {std::pair{0LL, "0"},
                                      {3000LL, "0,3"},
                                      {72500LL, "7,25"},
                                      {1LL, "0,0001"},
                                      {1234567890000LL, "123456789"}})
        EXPECT_EQ(num::plain(value), QString::fromLatin1(text)) << value;
}

} // namespace
