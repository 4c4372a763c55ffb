/*
 * Tests the print window: which prompts it raises, in which order, and which jobs reach the
 * recording sink. A case stores items and copy counts, opens the window, chooses sheets, lays out
 * the answers and clicks OK. The fixture notes the prompts in questions and gives the jobs as
 * short texts such as "S2:2,3,4", meaning sheet 2 with items 2 to 4. Further tests cover refused
 * sheet numbers, the captions, the visibility of the sheet edits and the form number.
 */
#include "einfuhrfixture.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

using namespace dvl;
using namespace dvl::einfuhr;

namespace {

// questions lists the set-up dialog and the prompts P1 and P2 as they come. The answers go to P1
// and P2 only, one each, and not to the dialog; with an empty list the prompts count as confirmed.
// jobs has one entry for each copy.
struct LoopCase {
    const char *name;
    int items;
    EinfuhrFixture::Choice choice;
    QString first, last;
    int mainCopies, continuationCopies;
    QList<MsgButton> answers;
    QStringList questions;
    QStringList jobs;
};

class PrintLoop : public EinfuhrFixture, public ::testing::WithParamInterface<LoopCase> {};

// One table for the sheet loop: what is asked, in which order, and which
// sheets go out with which items. Every run closes the window.
TEST_P(PrintLoop, asksForEachStationeryUntilConfirmedAndFollowsTheItems) {
    const LoopCase &c = GetParam();
    addDeclaration(5, c.items);
    // Main and continuation sheets have separate copy counts; unlike values such as 3 and 2 show
    // that they are not mixed up.
    setRow(mainSheetRow(), {{"Anzahl_Kopien", c.mainCopies}});
    setRow(continuationRow(), {{"Anzahl_Kopien", c.continuationCopies}});
    openPrint(5);
    choose(c.choice, c.first, c.last);
    answers = c.answers;
    clickOk();
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(jobs(), c.jobs);
    // Holds for cancelled runs too, where few or no jobs went out.
    EXPECT_FALSE(m_print->isVisible());
    for (const auto &job : sink.jobs())
        EXPECT_EQ(job.spec.title, "Export / Versand: Einfuhrmeldung");
}

using C = EinfuhrFixture::Choice;
const MsgButton Ok = MsgButton::Ok;
const MsgButton Cancel = MsgButton::Cancel;
// The dialog comes once for each sheet, ahead of that sheet's stationery prompt.
const QString d = "dialog";

// From sheet 2 on, sheet n holds items 3n - 4 to 3n - 2 as far as they exist: sheet 3 holds 5 to
// 7, and with 8 items sheet 4 holds just item 8. In copiesThreeAndTwo, P2 is confirmed at sheet 2
// and not asked again at sheet 3, and 3 + 2 + 2 copies make 7 jobs. A range stops with the items,
// so 3 to 9 ends at sheet 4, but a single sheet beyond them goes out empty as "S3:".
INSTANTIATE_TEST_SUITE_P(
    Einfuhr, PrintLoop,
    ::testing::Values(
        LoopCase{"oneItem", 1, C::All, {}, {}, 1, 1, {}, {d, "P1"}, {"S1:1"}},
        LoopCase{"fourItems", 4, C::All, {}, {}, 1, 1, {}, {d, "P1", d, "P2"}, {"S1:1", "S2:2,3,4"}},
        LoopCase{"twoItems", 2, C::All, {}, {}, 1, 1, {}, {d, "P1", d, "P2"}, {"S1:1", "S2:2"}},
        LoopCase{"noItemsAll", 0, C::All, {}, {}, 1, 1, {}, {d, "P1"}, {"S1:"}},
        LoopCase{"noItemsSingle", 0, C::Single, "1", {}, 1, 1, {}, {}, {}},
        LoopCase{"copiesThreeAndTwo",
                 5,
                 C::All,
                 {},
                 {},
                 3,
                 2,
                 {},
                 {d, "P1", d, "P2", d},
                 {"S1:1", "S1:1", "S1:1", "S2:2,3,4", "S2:2,3,4", "S3:5", "S3:5"}},
        LoopCase{"cancelAtTheMainSheet", 8, C::All, {}, {}, 1, 1, {Cancel}, {d, "P1"}, {}},
        // The second copy asks again; the sheet holds item 1, and the run ends there.
        LoopCase{
            "mainSheetAfterACancelledCopy", 8, C::All, {}, {}, 2, 1, {Cancel, Ok}, {d, "P1", "P1"}, {"S1:1"}},
        LoopCase{
            "cancelAtTheContinuation", 8, C::All, {}, {}, 1, 1, {Ok, Cancel}, {d, "P1", d, "P2"}, {"S1:1"}},
        // A later confirmed copy of a continuation sheet places the items anew: the run goes on.
        LoopCase{"continuationConfirmedAtTheSecondCopy",
                 8,
                 C::All,
                 {},
                 {},
                 1,
                 2,
                 {Ok, Cancel, Ok},
                 {d, "P1", d, "P2", "P2", d, d},
                 {"S1:1", "S2:2,3,4", "S3:5,6,7", "S3:5,6,7", "S4:8", "S4:8"}},
        LoopCase{"rangeTwoToThree", 8, C::Range, "2", "3", 1, 1, {}, {d, "P2", d}, {"S2:2,3,4", "S3:5,6,7"}},
        LoopCase{
            "rangeEndsWithTheItems", 8, C::Range, "3", "9", 1, 1, {}, {d, "P2", d}, {"S3:5,6,7", "S4:8"}},
        LoopCase{"sheetBeyondTheItems", 4, C::Single, "3", {}, 1, 1, {}, {d, "P2"}, {"S3:"}},
        LoopCase{"sheetOneOfTen", 10, C::Single, "1", {}, 1, 1, {}, {d, "P1"}, {"S1:1"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Cases with a single sheet leave out last, which is then an empty string.
struct BadCase {
    const char *name;
    EinfuhrFixture::Choice choice;
    QString first, last;
};

class BadSheetNumber : public EinfuhrFixture, public ::testing::WithParamInterface<BadCase> {};

// A number past the last sheet is not among the cases, because it is accepted, as
// sheetBeyondTheItems shows.
TEST_P(BadSheetNumber, isRefusedBeforeAnythingIsAskedOrPrinted) {
    const BadCase &c = GetParam();
    expectSheetNumberRefused(c.choice, c.first, c.last);
}

INSTANTIATE_TEST_SUITE_P(Einfuhr, BadSheetNumber,
                         ::testing::Values(BadCase{"letters", C::Single, "x"},
                                           BadCase{"zero", C::Single, "0"},
                                           BadCase{"negative", C::Single, "-2"},
                                           BadCase{"backwards", C::Range, "3", "2"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EinfuhrFixture, captionNamesTheSheetsAndTheFormNumberIsHiddenAtOneItem) {
    addDeclaration(5, 999);
    addDeclaration(6, 1);
    openPrint(5);
    EXPECT_EQ(m_print->windowTitle(), "Einfuhranmeldung - Druck");
    // The window asks for its size and the middle of the screen; it grows
    // where the captions need more room.
    EXPECT_EQ(dvl::einfuhr::TfrmEinfuhr_d::printDef().clientSize, QSize(427, 208));
    EXPECT_GE(m_print->width(), 427);
    // 999 items make 1 + 998 / 3 rounded up, so 334 sheets; Edit3 is preset to the last of them.
    EXPECT_EQ(m_print->RadioGroup1->title(), "Mögliche Seiten 1 - 334. ");
    EXPECT_EQ(m_print->RadioGroup1->Edit3->text(), "334");
    EXPECT_TRUE(m_print->Edit1->isVisible());
    EXPECT_EQ(m_print->Label4->text(), "Nummmer - Einheitspapier:");
    // One item fits on the main sheet, which carries no form number, so the edit and its label are
    // hidden.
    openPrint(6);
    EXPECT_EQ(m_print->RadioGroup1->title(), "Mögliche Seiten 1 - 1. ");
    EXPECT_FALSE(m_print->Edit1->isVisible());
    EXPECT_FALSE(m_print->Label4->isVisible());
}

// The edits' visibility is set by a click on the group only.
TEST_F(EinfuhrFixture, allSheetEditsShowUntilTheGroupIsClicked) {
    addDeclaration(5, 8);
    openPrint(5);
    auto *g = m_print->RadioGroup1;
    // One digit each for Edit2, Edit3 and Edit4, 1 meaning visible: "110" is a range with its two
    // ends.
    auto shown = [g] {
        return QStringLiteral("%1%2%3")
            .arg(int(g->Edit2->isVisible()))
            .arg(int(g->Edit3->isVisible()))
            .arg(int(g->Edit4->isVisible()));
    };
    EXPECT_EQ(shown(), "111");
    // The activation is sent by hand, to show that it leaves the visibility as it was.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(m_print.get(), &activate);
    EXPECT_EQ(shown(), "111");
    choose(C::Range);
    EXPECT_EQ(shown(), "110");
    choose(C::All);
    EXPECT_EQ(shown(), "000");
}

// The form number typed is printed on every continuation sheet, never asked.
TEST_F(EinfuhrFixture, theFormNumberTypedIsPrintedOnEveryContinuationSheet) {
    addDeclaration(5, 5);
    openPrint(5);
    m_print->Edit1->setText("0815");
    clickOk();
    ASSERT_EQ(sink.count(), 3);
    // Five items make three sheets. Job 0 is the main sheet and must have nothing at this place;
    // jobs 1 and 2 must each have the number there exactly once.
    EXPECT_TRUE(sink.job(0).canvas.textsAt(800, 50).isEmpty());
    for (int i : {1, 2}) {
        const auto number = sink.job(i).canvas.textsAt(800, 50);
        ASSERT_EQ(number.size(), 1);
        EXPECT_EQ(number.first().text, "0815");
    }
}

} // namespace
