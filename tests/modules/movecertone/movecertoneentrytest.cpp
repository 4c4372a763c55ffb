// The entry window of the EUR.1: its pages and edits, the order a clerk types
// in, and the hops between the pages.
#include "db/shareddb.h"
#include "eurfixture.h"
#include "tfrmmovecertone_d.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace dvl;
using namespace dvl::movecertone;

namespace {

// Opens the entry window and reports page and focus in a form the tests can compare. Each field's
// edit carries the field name as its object name, and the tab order and hop checks rely on that.
class EurEntryTest : public EurFixture {
protected:
    void open(int nr = 1) {
        ASSERT_EQ(start({"New", QString::number(nr)}), Result::OpenWindow);
        showActive();
        // Qt gives the keyboard focus only to widgets of the active window, so focus checks made
        // before this point could fail by chance.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window().isActiveWindow(); }));
    }
    QLineEdit *edit(const QString &field) {
        QLineEdit *e = window().edit(field);
        // A missing edit is noted as a failure here and null is still returned, so code that
        // expects no edit must ask window().edit() instead.
        EXPECT_NE(e, nullptr) << field.toStdString();
        return e;
    }
    /// Gives the edit the focus as a click on it would.
    void focus(const QString &field) {
        QLineEdit *e = edit(field);
        e->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(e->hasFocus()) << field.toStdString();
    }
    QString focused() const {
        QWidget *w = QApplication::focusWidget();
        // The placeholder stands for "no focus", which makes a failed comparison readable and
        // avoids a null pointer.
        return w ? w->objectName() : QStringLiteral("<keine>");
    }
    int page() { return window().PageControl1->currentIndex(); }
};

/// The fields in the order a clerk fills the form in: the front box by box,
/// the goods line by line, then the back page.
QStringList typingOrder() {
    // The names must match the table's spelling exactly, with its mix of we and We, because they
    // are compared with the object names and case counts.
    QStringList order = fieldRun("we1_", 1, 5) + QStringList{"we2_1", "We2_2"} + fieldRun("we3_", 1, 8) +
                        QStringList{"we4_1", "We4_2", "we5_1", "We5_2"} + box6Fields() + box7Fields() +
                        QStringList{"Eintrag1", "Eintrag2"};
    // Both end lines are included, and the three columns of a line come before the next line, so
    // Tab runs across the goods table and not down a column.
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line)
        order << goodsField(line, 1) << goodsField(line, 2) << goodsField(line, 3);
    order << "we11_1"
          << "we11_2"
          << "we11_3"
          << "we12_1"
          << "we12_2";
    return order + declarationFields() + factFields() + documentFields() + QStringList{"we15_1", "we15_2"};
}

} // namespace

TEST_F(EurEntryTest, windowHoldsOneEditPerFieldOnTwoPages) {
    open();
    EXPECT_EQ(window().windowTitle(), "EUR. 1");
    ASSERT_EQ(window().PageControl1->count(), 2);
    EXPECT_EQ(window().PageControl1->tabText(0), "Warenverkehrsbescheinigung");
    EXPECT_EQ(window().PageControl1->tabText(1), "Erklärung des Ausführers");
    // Each page scrolls up and down only: the form is as wide as the window.
    for (int i = 0; i < 2; ++i) {
        window().PageControl1->setCurrentIndex(i);
        auto *area = qobject_cast<QScrollArea *>(window().PageControl1->currentWidget());
        ASSERT_NE(area, nullptr);
        // Lets the page just brought to the front finish its layout, since the scroll bars are
        // shown or hidden by it.
        QApplication::processEvents();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << i;
        EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << i;
    }
    window().PageControl1->setCurrentIndex(0);
    const QList<QLineEdit *> edits = window().findChildren<QLineEdit *>();
    // The total complements the loop below: the loop finds a missing edit, the total an extra one
    // that belongs to no field.
    EXPECT_EQ(edits.size(), 141);
    for (const db::Field &f : movecertoneTable().fields) {
        // Number and date are not typed by the clerk and have no edit. The window is asked
        // directly because the edit() helper would report the null as a failure.
        if (f.name == "Belegnr" || f.name == "Datum") {
            EXPECT_EQ(window().edit(f.name), nullptr);
            continue;
        }
        QLineEdit *e = edit(f.name);
        ASSERT_NE(e, nullptr);
        // The edit stops at the size of the column, so typed text cannot be longer than what the
        // table holds. Eintrag28_2 takes ten characters, which turns "1234,567890123" into
        // "1234,56789".
        EXPECT_EQ(e->maxLength(), f.size) << f.name.toStdString();
        EXPECT_EQ(e->font().family(), "Courier New") << f.name.toStdString();
        EXPECT_EQ(e->font().pixelSize(), 13) << f.name.toStdString();
        const bool onBack = backPageFields().contains(f.name);
        EXPECT_EQ(onBack ? window().ScrollBox2->widget()->isAncestorOf(e)
                         : window().ScrollBox1->widget()->isAncestorOf(e),
                  true)
            << f.name.toStdString();
    }
}

TEST_F(EurEntryTest, editsCarryTheHelpContextOfTheirBox) {
    open();
    // The context depends on the box and not on the goods line: the columns of a line give 608,
    // 609 and 610, so Eintrag28_1 shares 608 with Eintrag1. The fields of boxes 13 to 15 all share
    // 613.
    const QList<QPair<QString, int>> cases = {
        {"we1_5", 601},       {"We2_2", 602},  {"we3_8", 603},    {"We4_2", 604},       {"we5_1", 605},
        {"We6_7", 606},       {"We7_7", 607},  {"Eintrag1", 608}, {"Eintrag28_1", 608}, {"Eintrag3_2", 609},
        {"Eintrag28_3", 610}, {"we11_3", 611}, {"we12_2", 612},   {"We14_5", 613},      {"We13_10", 613},
        {"We14_11", 613},     {"we15_2", 613}};
    for (const auto &[field, context] : cases)
        EXPECT_EQ(edit(field)->property("helpContext").toInt(), context) << field.toStdString();
}

TEST_F(EurEntryTest, tabOrderFollowsTheFormBoxByBoxAndTheGoodsLineByLine) {
    open();
    QStringList chain;
    QWidget *start = edit("we1_1");
    QWidget *w = start;
    // The focus chain is a ring through all widgets of the window, tabs and scroll areas included,
    // so only the line edits are collected and the walk ends when it is back at we1_1. It does not
    // stop at the page border, which is why one list covers both pages.
    do {
        if (qobject_cast<QLineEdit *>(w)) chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start);
    EXPECT_EQ(chain, typingOrder());
}

TEST_F(EurEntryTest, windowOpensOnTheFrontWithTheExporterFocused) {
    open();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(focused(), "we1_1");
}

// One way of leaving an edit: the focus starts in "from" on startPage, and page and focus say
// where it must end up. clickOn is used by Click alone and is null in the other rows.
struct HopCase {
    const char *name;
    const char *from;
    int startPage;
    enum { Tab, Enter, Click } how;
    const char *clickOn;
    int page;
    const char *focus;
};

// GoogleTest finds this overload by the argument's type and shows the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const HopCase &c, std::ostream *os) {
    *os << c.name;
}

class EurHopTest : public EurEntryTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(EurHopTest, leavingTheLastEditOfAPageMovesToTheOtherPage) {
    const HopCase &c = GetParam();
    open();
    window().PageControl1->setCurrentIndex(c.startPage);
    focus(c.from);
    switch (c.how) {
    case HopCase::Tab:
        QTest::keyClick(edit(c.from), Qt::Key_Tab);
        break;
    case HopCase::Enter:
        QTest::keyClick(edit(c.from), Qt::Key_Return);
        break;
    case HopCase::Click:
        QTest::mouseClick(edit(c.clickOn), Qt::LeftButton);
        break;
    }
    EXPECT_EQ(page(), c.page);
    EXPECT_EQ(focused(), c.focus);
}

// The clicks show that the edit being left decides, not the one being entered: from we12_2 a click
// on we1_3, on the same page, ends on page 1 in We14_5. The last two rows are the counterpart,
// where Tab or Enter just goes to the next edit.
INSTANTIATE_TEST_SUITE_P(
    Table, EurHopTest,
    ::testing::Values(HopCase{"frontByTab", "we12_2", 0, HopCase::Tab, nullptr, 1, "We14_5"},
                      HopCase{"frontByEnter", "we12_2", 0, HopCase::Enter, nullptr, 1, "We14_5"},
                      HopCase{"frontByClick", "we12_2", 0, HopCase::Click, "we1_3", 1, "We14_5"},
                      HopCase{"backByTab", "we15_2", 1, HopCase::Tab, nullptr, 0, "we1_1"},
                      HopCase{"backByEnter", "we15_2", 1, HopCase::Enter, nullptr, 0, "we1_1"},
                      HopCase{"backByClick", "we15_2", 1, HopCase::Click, "we13_1", 0, "we1_1"},
                      // Any other edit moves on as usual and stays on its page.
                      HopCase{"otherEdit", "we12_1", 0, HopCase::Tab, nullptr, 0, "we12_2"},
                      HopCase{"backOtherEdit", "we15_1", 1, HopCase::Enter, nullptr, 1, "we15_2"}),
    [](const auto &info) { return std::string(info.param.name); });

// The hop table starts from a fresh window, while here both pages have been left once and have a
// former focus to fall back to. A hop that ran twice would end on the page it came from, and one
// that restored the old focus would end in we12_2 or we15_2.
TEST_F(EurEntryTest, afterARoundTripAClickAwayFromTheLastEditStillHopsOnce) {
    open();
    const auto leaveByTab = [this](const char *field) {
        focus(field);
        QTest::keyClick(edit(field), Qt::Key_Tab);
    };
    // Each page's last edit is the one it last had the focus in.
    leaveByTab("we12_2");
    // The second leave brings the window back to the front, so the click test below starts there
    // with both pages already visited.
    leaveByTab("we15_2");
    ASSERT_EQ(page(), 0);
    focus("we12_2");
    QTest::mouseClick(edit("we1_3"), Qt::LeftButton);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(focused(), "We14_5");
    focus("we15_2");
    QTest::mouseClick(edit("we13_1"), Qt::LeftButton);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(focused(), "we1_1");
}

// In all three cases we12_2, the front's last edit, loses the focus without the clerk having moved
// on. The page must stay 0 and the focus must be back in we12_2 at the end.
TEST_F(EurEntryTest, aDialogOrAnotherProgramTakingTheFocusIsNoHop) {
    open();
    focus("we12_2");
    // The print window opens modally from the menu and is closed again.
    bool sawPrintWindow = false;
    // Set up before the menu action is triggered, because the action returns only when the modal
    // window is closed. For the same reason the locals captured by reference are still alive when
    // this runs.
    dvltest::onNextModal([&](QWidget *modal) {
        auto *print = dynamic_cast<Tfrmmovecertone_d *>(modal);
        sawPrintWindow = print != nullptr;
        if (print) {
            // An empty back keeps the back page off.
            EXPECT_FALSE(print->pageBox(1)->isEnabled());
            EXPECT_FALSE(print->pageBox(1)->isChecked());
        }
        // Closes the window whatever its type, since the trigger below would otherwise never
        // return.
        modal->close();
    });
    window().Drucken1->trigger();
    EXPECT_TRUE(sawPrintWindow);
    // A message box.
    dvltest::onNextModal([](QWidget *modal) { modal->close(); });
    showMessage(MsgKind::Information, QStringLiteral("Hinweis"));
    // The program losing the focus to another program and getting it back.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&window());
    // The activation may arrive later through the event loop, and the focus can be judged only
    // once the window is active again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().isActiveWindow(); }));
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(focused(), "we12_2");
}

TEST_F(EurEntryTest, theFrontScrollsBackToTheTopWhenTheHopReturns) {
    open();
    focus("we12_2");
    // Shows that reaching the last edit really scrolled the page down. Otherwise the final check
    // for 0 would also pass if nothing had ever moved.
    EXPECT_GT(window().ScrollBox1->verticalScrollBar()->value(), 500);
    QTest::keyClick(edit("we12_2"), Qt::Key_Tab);
    focus("we15_2");
    QTest::keyClick(edit("we15_2"), Qt::Key_Return);
    EXPECT_EQ(focused(), "we1_1");
    EXPECT_EQ(window().ScrollBox1->verticalScrollBar()->value(), 0);
}

TEST_F(EurEntryTest, whatTheClerkTypesIsStoredWhenTheWindowCloses) {
    open(7);
    QTest::keyClicks(edit("we1_1"), QStringLiteral("Muster GmbH"));
    focus("Eintrag28_2");
    QTest::keyClicks(edit("Eintrag28_2"), QStringLiteral("1234,567890123"));
    focus("We14_11");
    QTest::keyClicks(edit("We14_11"), QStringLiteral("Lieferschein 4711"));
    // We14_11 still has the focus at this point, so closing must also store the text of an edit
    // that was never left.
    window().close();
    const QVariantMap stored = document(7);
    EXPECT_EQ(stored.value("we1_1").toString(), "Muster GmbH");
    EXPECT_EQ(stored.value("Eintrag28_2").toString(), "1234,56789"); // ten characters at most
    EXPECT_EQ(stored.value("We14_11").toString(), "Lieferschein 4711");
    // The date is stored although nobody typed it and the window has no edit for it.
    EXPECT_EQ(stored.value("Datum").toDate(), QDate::currentDate());
}

// Starting the module is enough to get both rows, each with one copy. Nothing in this test writes
// them itself.
TEST_F(EurEntryTest, startCreatesBothSettingsRows) {
    open();
    for (const QString &name : {names::frontRow, names::backRow}) {
        db::Table t(sharedDb(), db::sBenutzTable());
        ASSERT_TRUE(t.open());
        EXPECT_TRUE(t.findKey({name})) << name.toStdString();
        EXPECT_EQ(t.value("Anzahl_Kopien").toInt(), 1);
    }
}

TEST_F(EurEntryTest, copyKeepsEveryFieldButNumberAndDateAndDeleteRemovesTheDocument) {
    QVariantMap values;
    for (const db::Field &f : movecertoneTable().fields)
        if (f.type == db::FieldType::String)
            values.insert(f.name, QString(f.name + QString(70, QLatin1Char('#'))).left(f.size));
    addDocument(3, values);
    ASSERT_EQ(start({"copy", "3", "4"}), Result::OpenWindow);
    EXPECT_EQ(window().master().value("Belegnr").toInt(), 4);
    EXPECT_EQ(edit("We14_11")->text(), values.value("We14_11").toString());
    QVariantMap source = document(3), copy = document(4);
    EXPECT_EQ(copy.value("Datum").toDate(), QDate::currentDate());
    // Number and date are meant to differ, so they are checked on their own above and then taken
    // out of both maps. What is left must be equal, which also catches a field that exists on one
    // side only.
    for (const char *field : {"Belegnr", "Datum"}) {
        source.remove(field);
        copy.remove(field);
    }
    EXPECT_EQ(copy, source);
    // Deleting ends the module without opening a window, and the copy must survive the loss of its
    // source.
    ASSERT_EQ(start({"Delete", "3"}), Result::EndModule);
    EXPECT_TRUE(document(3).isEmpty());
    EXPECT_FALSE(document(4).isEmpty());
}

// Needs no fixture, as it reads the definition alone and opens neither window nor database. The
// order of the settings rows counts: front at 0, back at 1.
TEST(EurModuleTest, moduleCarriesItsOwnConstants) {
    const module::ModuleDef &def = movecertoneModule();
    EXPECT_EQ(def.appTitle, "Dovaris Light - EUR 1");
    EXPECT_EQ(def.caption, "EUR. 1");
    EXPECT_EQ(def.database, "movecertone.abs");
    EXPECT_EQ(def.alias, "movecertone");
    EXPECT_EQ(def.master.name, "Movecertone");
    ASSERT_EQ(def.settingsRows.size(), 2);
    EXPECT_EQ(def.settingsRows[0].name, "movecertone");
    EXPECT_EQ(def.settingsRows[1].name, "movecertone RUECKSEITE");
    // Only the end of the text is compared, the part that names this module's own form.
    EXPECT_TRUE(module::manualStartText(def).endsWith(
        "Grundprogramm um\r\neine Warenverkehrsbescheinigung EUR.1 zu erfassen."));
}
// Alt can hand the focus to the menu bar and Escape gives it back, so the last edit of the page
// may lose the focus without being left for another edit.
TEST_F(EurEntryTest, theMenuKeyIsNoHop) {
    open();
    focus("we12_2");
    QTest::keyClick(edit("we12_2"), Qt::Key_Alt);
    QTest::keyClick(window().menuBar(), Qt::Key_Escape);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(focused(), "we12_2");
}
