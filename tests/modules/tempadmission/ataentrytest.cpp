// The carnet's entry window: the goods list through its buttons, the pages
// bound to one record, Enter, the hints, the page advance and the scroll moves.
#include "atafixture.h"
#include "testenv.h"
#include "tfrmataex.h"

#include <QTimer>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace dvl;
using namespace dvl::ata;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

const QString deleteQuestion = QStringLiteral("Datensatz löschen?");

class AtaEntryTest : public AtaFixture {
protected:
    void edit(int nr) {
        // AtaFixture::SetUp installed a handler that notes messages in `questions` and answers
        // them. It is dropped here, and GoodsButtons creates its own MessageRecorder only after
        // this call.
        dvl::setMessageHandler({});
        ASSERT_EQ(start({"EDIT", QString::number(nr)}), Result::OpenWindow);
    }
    // The page is part of the key because one field, such as "A1", has a box on several pages.
    // EXPECT is used since ASSERT cannot stand in a function that returns a value.
    QLineEdit *box(Tfrmata::Page page, const QString &field) {
        QLineEdit *e = window().edit(page, field);
        EXPECT_NE(e, nullptr) << field.toStdString();
        return e;
    }
    void focusOn(Tfrmata::Page page, const QString &field) {
        // The page comes to the front first, as a box on a hidden tab cannot take the focus. The
        // events are then processed so that whatever hangs on the focus change has run before the
        // caller looks.
        window().PageControl1->setCurrentIndex(page);
        box(page, field)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

enum class Way { Add, DeleteOk, DeleteCancel, Edit };

struct GoodsCase {
    const char *name;
    int stored;  // rows before, "Ware <nr>"
    int current; // place made current before (from 1), 0: as opened
    Way way;
    QStringList rowsAfter; // "nr:bez:AMS"; empty: count only
    int count;
    bool asked; // "Datensatz löschen?" with OK and Cancel
};

class GoodsButtons : public AtaEntryTest, public ::testing::WithParamInterface<GoodsCase> {};

// The item window opens on Add and Edit and closes at once: what it stores is the list's.
TEST_P(GoodsButtons, keepTheRowsNumberedWithTheirMark) {
    const GoodsCase &c = GetParam();
    addCarnet(5, c.stored);
    edit(5);
    int opened = 0;
    // The factory only counts its calls and returns no window, so press() comes back without a
    // modal window waiting for input.
    window().items().setItemWindow([&opened](db::Table &, QWidget *) {
        ++opened;
        return std::unique_ptr<module::ItemWindow>();
    });
    // Places count from 1 but moveTo counts from 0: place 2 becomes index 1, the row "Ware 2".
    if (c.current > 0) ASSERT_TRUE(window().items().table().moveTo(c.current - 1));
    MessageRecorder messages(c.way == Way::DeleteCancel ? MsgButton::Cancel : MsgButton::Ok);
    switch (c.way) {
    case Way::Add:
        window().items().press(NavButton::Insert);
        break;
    case Way::DeleteOk:
    case Way::DeleteCancel:
        window().items().press(NavButton::Delete);
        break;
    case Way::Edit:
        window().items().press(NavButton::Edit);
        break;
    }
    if (c.asked) {
        ASSERT_EQ(messages.texts(), QStringList{deleteQuestion});
        // The question must offer both buttons; a bare OK would leave the clerk no way back.
        EXPECT_EQ(messages.messages().first().buttons, MsgButton::Ok | MsgButton::Cancel);
    } else {
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    }
    const QStringList rows = storedRows(5);
    // An empty list means that only the number of rows is compared, which spares
    // "thousandAfter999" from spelling out 1000 rows.
    if (c.rowsAfter.isEmpty())
        EXPECT_EQ(rows.size(), c.count);
    else
        EXPECT_EQ(rows, c.rowsAfter);
    if (c.way == Way::Add || c.way == Way::Edit) {
        EXPECT_EQ(opened, 1);
        // With a count of 4 this expects "4::M": number, empty text, mark. storedRows sorts by
        // number, so the last entry is the highest one.
        EXPECT_EQ(rows.last(), QStringLiteral("%1::M").arg(c.count)) << "the new row comes last, marked";
    }
}

// Once row 2 of four is gone, "Ware 3" and "Ware 4" move up to 2 and 3, so the numbers stay
// without a gap.
const QStringList fourDeleted = {"1:Ware 1:M", "2:Ware 3:M", "3:Ware 4:M"};

// The lambda makes each case's name part of the test's name, so the names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ata, GoodsButtons,
    ::testing::Values(
        GoodsCase{"addToThree", 3, 0, Way::Add, {"1:Ware 1:M", "2:Ware 2:M", "3:Ware 3:M", "4::M"}, 4, false},
        GoodsCase{"deleteSecondOfFour", 4, 2, Way::DeleteOk, fourDeleted, 3, true},
        GoodsCase{"cancelKeepsAll",
                  4,
                  2,
                  Way::DeleteCancel,
                  {"1:Ware 1:M", "2:Ware 2:M", "3:Ware 3:M", "4:Ware 4:M"},
                  4,
                  true},
        GoodsCase{"editOnEmptyAdds", 0, 0, Way::Edit, {"1::M"}, 1, false},
        GoodsCase{"thousandAfter999", 999, 0, Way::Add, {}, 1000, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AtaEntryTest, copyTakesEveryRowAndDeleteLeavesNone) {
    addCarnet(5, 0, {{"A1", "Muster GmbH"}, {"Fa_53", "Basel"}});
    // The gap at 3 is deliberate: a copy keeps the row numbers 1, 2, 4 as they are, whereas
    // deleting a row closes the gap.
    for (int n : {1, 2, 4})
        addRow(5, n, {{"bez", QStringLiteral("Ware %1").arg(n)}});
    start({"COPY", "5", "6"});
    EXPECT_EQ(storedRows(6), (QStringList{"1:Ware 1:M", "2:Ware 2:M", "4:Ware 4:M"}));
    EXPECT_EQ(document(6).value("A1").toString(), "Muster GmbH");
    EXPECT_EQ(document(6).value("Fa_53").toString(), "Basel");
    // addCarnet dated the original 01.03.2024 because no date was given, so today's date can only
    // come from copying.
    EXPECT_EQ(document(6).value("datum").toString(), QDate::currentDate().toString("dd.MM.yyyy"));

    // edit() is not used in this test, so the fixture's handler is still in place and answers Ok
    // to any question.
    ASSERT_EQ(start({"DELETE", "6"}), Result::EndModule);
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(storedRows(6).isEmpty());
    // The original's three rows must survive, which shows that the deletion keeps to its own
    // document number.
    EXPECT_EQ(storedRows(5).size(), 3);
}

TEST_F(AtaEntryTest, aBoxTypedOnOnePageShowsOnTheOthers) {
    addCarnet(5, 0);
    edit(5);
    // The window has to be active, or the boxes would not get the keyboard focus that typing
    // relies on.
    showActive();
    focusOn(Tfrmata::Ausfuhr, "A1");
    QTest::keyClicks(box(Tfrmata::Ausfuhr, "A1"), "Muster GmbH");
    // The focus is still in the typed box, so the other pages must follow while typing and not
    // only when the box is left.
    EXPECT_EQ(box(Tfrmata::Wiedereinfuhr, "A1")->text(), "Muster GmbH");
    EXPECT_EQ(box(Tfrmata::Hauptseite, "A1")->text(), "Muster GmbH");
}

TEST_F(AtaEntryTest, enterMovesOnButStaysInTheMainPagesSignature) {
    addCarnet(5, 0);
    edit(5);
    showActive();
    focusOn(Tfrmata::Hauptseite, "A1");
    // The key goes to whatever holds the focus, as a real key press would, not to a box picked by
    // name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(Tfrmata::Hauptseite, "A2"));
    focusOn(Tfrmata::Hauptseite, "us");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // "us" keeps the focus on Enter, unlike "A1", which hands it on to "A2".
    EXPECT_EQ(QApplication::focusWidget(), box(Tfrmata::Hauptseite, "us"));
}

TEST_F(AtaEntryTest, enteringABoxShowsItsPagesHintAndLeavingClearsIt) {
    addCarnet(5, 0);
    edit(5);
    showActive();
    // "B1" appears twice because the hint depends on page and field together.
    const struct {
        Tfrmata::Page page;
        const char *field;
        const char *hint;
    } cases[] = {{Tfrmata::Einfuhr, "B1", "Einfuhrblatt - B. Vertreten duch"},
                 {Tfrmata::Ausfuhr, "B1", "Ausfuhrblatt - B. Vertreten durch"},
                 {Tfrmata::Wiederausfuhr, "dat", "Wiederausfuhrblatt - Datum"},
                 {Tfrmata::Transit, "Fa_53", "Transit-blatt - F. Anmeldung zur Wiedereinfuhr"},
                 {Tfrmata::Hauptseite, "us", "Hauptseite - Unterschrift des Inhabers"}};
    for (const auto &c : cases) {
        focusOn(c.page, c.field);
        EXPECT_EQ(window().statusText(0), QString::fromUtf8(c.hint)) << c.field;
    }
    window().PageControl1->setCurrentIndex(Tfrmata::Rueckseite);
    window().DBGrid1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(window().statusText(0), "Positions - Erfassung");
    // "Summe1" has no hint of its own, so an empty panel proves that the grid's hint was cleared
    // on leaving.
    focusOn(Tfrmata::Rueckseite, "Summe1");
    EXPECT_EQ(window().statusText(0), QString());
}

TEST_F(AtaEntryTest, tabPastTheLastPageShowsTheMainPageWithTheFocusInTheHolder) {
    addCarnet(5, 0);
    edit(5);
    showActive();
    focusOn(Tfrmata::Rueckseite, "Summe3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The page change and the focus may come only after further events, so both checks retry for a
    // while.
    QTRY_COMPARE(window().PageControl1->currentIndex(), int(Tfrmata::Hauptseite));
    QTRY_COMPARE(QApplication::focusWidget(), box(Tfrmata::Hauptseite, "A1"));
    // The next typing lands in the box, not in the advance box behind the tabs.
    QTest::keyClicks(QApplication::focusWidget(), "X");
    EXPECT_EQ(window().Edit1->text(), QString());
    EXPECT_EQ(box(Tfrmata::Hauptseite, "A1")->text(), "X");
}

TEST_F(AtaEntryTest, tabbingTwiceRoundTheCarnetAdvancesOnePageAtATime) {
    addCarnet(5, 0);
    edit(5);
    showActive();
    focusOn(Tfrmata::Hauptseite, "A1");
    // A page shown again gives the focus back to the box it last had there;
    // that never counts as a further advance.
    QList<int> visited;
    // The tour ends after 14 page changes, twice round seven pages; the limit of 400 keys stops it
    // if the focus gets stuck.
    for (int i = 0; i < 400 && visited.size() < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        const int now = window().PageControl1->currentIndex();
        // Only changes of page are noted. Until the first one the comparison is with the start
        // page, so tabbing within the main page adds nothing; afterwards it is with the page noted
        // last.
        if (visited.isEmpty() ? now != Tfrmata::Hauptseite : now != visited.last()) visited << now;
    }
    // The start on page 0 is not noted, so a round reads 1 to 6 and then 0. A skipped page would
    // show up as 1, 3.
    const QList<int> once{1, 2, 3, 4, 5, 6, 0};
    EXPECT_EQ(visited, once + once);
    EXPECT_EQ(QApplication::focusWidget(), box(Tfrmata::Hauptseite, "A1"));
}

TEST_F(AtaEntryTest, leavingTheFirstReExportationBoxScrollsThatPageWithTheNextBoxInView) {
    addCarnet(5, 0);
    edit(5);
    showActive();
    focusOn(Tfrmata::Wiederausfuhr, "Fa_21");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QScrollArea *area = window().scrollBox(Tfrmata::Wiederausfuhr);
    EXPECT_EQ(area->verticalScrollBar()->value(), 721);
    QWidget *now = QApplication::focusWidget();
    ASSERT_EQ(now, box(Tfrmata::Wiederausfuhr, "Fa_23"));
    // Both rectangles are in the coordinates of the scrolled content. At a scroll value of 721 the
    // visible part begins at y = 721, and contains() wants the whole box inside it, not just an
    // edge.
    const QRect inView(now->mapTo(area->widget(), QPoint(0, 0)), now->size());
    const QRect shown(QPoint(0, area->verticalScrollBar()->value()), area->viewport()->size());
    EXPECT_TRUE(shown.contains(inView));
}

} // namespace

namespace {

TEST_F(AtaEntryTest, thePositionWindowShowsTheNewRowsNumberAndStoresWhatIsTyped) {
    addCarnet(5, 3);
    edit(5);
    showActive();
    QString panel, hint, caption;
    bool numberRed = false;
    // Queued before the button is pressed, because press() stays in the modal window's event loop
    // until that closes. The callback runs inside that loop and leaves its findings in the
    // variables above, to be checked afterwards.
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<Tfrmataex *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // The hint read below belongs to the box with the focus, so the test waits until "zahl"
        // has it.
        QTRY_VERIFY(w->findChild<QLineEdit *>("zahl")->hasFocus());
        caption = w->windowTitle();
        panel = w->statusText(1);
        hint = w->statusText(0);
        numberRed = w->nr->palette().color(QPalette::Text) == Qt::red && w->nr->isReadOnly();
        QTest::keyClicks(w->findChild<QLineEdit *>("zahl"), "12");
        // Moving on takes the focus off "zahl", while "Bez10" still has it when the window closes.
        // Both values must be stored, so closing may not lose the box being typed in.
        w->findChild<QLineEdit *>("Bez10")->setFocus();
        QTest::keyClicks(w->findChild<QLineEdit *>("Bez10"), "letzte Zeile");
        w->Schlieen1->trigger();
    });
    window().items().press(NavButton::Insert);
    EXPECT_EQ(caption, "A.T.A. Carnet - Position");
    // Three rows were stored, so the new one is the fourth.
    EXPECT_EQ(panel, " (4. Position)");
    EXPECT_EQ(hint, "Stück-Zahl - (Anzahl)");
    EXPECT_TRUE(numberRed);
    QSqlQuery q;
    // The row is read back by SQL and not from the window, which proves that the values reached
    // the database under number 4.
    ASSERT_TRUE(moduleDb().exec("SELECT zahl, Bez10, AMS FROM B_ATA1 WHERE belegnr = 5 AND nr = 4", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "12");
    EXPECT_EQ(q.value(1).toString(), "letzte Zeile");
    EXPECT_EQ(q.value(2).toString(), "M");
}

} // namespace
