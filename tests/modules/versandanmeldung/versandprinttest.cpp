/*
 * Runs the print window over a recording sink and checks which questions appear, in which order,
 * and which sheets come out with which items. Each PrintLoop case sets the copies in both settings
 * rows before the window opens, then the choice and the answers, and confirms. Questions appear
 * under the short names from promptNames(), and a job as its sheet number followed by its items.
 * Other tests cover a second run after a cancelled one, the form number, refused sheet numbers and
 * the captions.
 */
#include "versandprintfixture.h"

#include <QLabel>
#include <QLineEdit>

using namespace dvl;
using namespace dvl::versand;

namespace {

using C = VersandPrintFixture::Choice;

// Choice, copies and answers go in; questions, jobs and closes are what must come out.
struct LoopCase {
    const char *name;
    int items;
    C choice;
    // Text as typed into the edits. A single sheet uses first only, and All uses neither.
    QString first, last;
    int firstCopies, continuationCopies;
    // Taken in turn by the prompts and the number box; the entry "dialog" in questions uses up
    // none. An empty list lets every question pass.
    QList<MsgButton> answers;
    QStringList questions;
    QStringList jobs;
    // False for the cancelled runs: the window then stays open for another try.
    bool closes;
};

class PrintLoop : public VersandPrintFixture, public ::testing::WithParamInterface<LoopCase> {};

QStringList times(int n, const QStringList &list) {
    QStringList all;
    for (int i = 0; i < n; ++i)
        all += list;
    return all;
}

// One table for the sheet loop: what is asked, in which order, and which
// sheets go out with which items.
TEST_P(PrintLoop, promptsEverySheetAndPrintsTheChosenOnes) {
    const LoopCase &c = GetParam();
    addDeclaration(5, c.items);
    // Set before openPrint(), so the window meets the wanted copies from the start.
    setRow(firstSheetRow(), {{"Anzahl_Kopien", c.firstCopies}});
    setRow(continuationRow(), {{"Anzahl_Kopien", c.continuationCopies}});
    openPrint(5);
    choose(c.choice, c.first, c.last);
    answers = c.answers;
    clickOk();
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(jobs(), c.jobs);
    EXPECT_EQ(m_print->isVisible(), !c.closes);
    for (const auto &job : sink.jobs())
        EXPECT_EQ(job.spec.title, "Export / Versand: Versandmeldung");
}

// What one continuation sheet asks when all sheets are printed: its form, the printer dialog, and
// the number for its one copy.
const QStringList continuation = {"P2", "dialog", "number"};

// Eight items make sheet 1 with item 1, then 2 to 4, 5 to 7 and 8. The number is asked once for
// each copy of a continuation sheet, so three copies add two more questions, and the copies of a
// sheet come out together. A range asks with P2r, and an end of 9 stops at the last sheet with
// items. A single sheet shows the dialog before P1 and takes its copies from the main row. Sheet 4
// begins with item 3 * 3 - 1 = 8; sheet 7 would begin with 17, so with four items it has none.
INSTANTIATE_TEST_SUITE_P(
    Versand, PrintLoop,
    ::testing::Values(
        LoopCase{"allOfEight",
                 8,
                 C::All,
                 {},
                 {},
                 1,
                 1,
                 {},
                 QStringList{"P1", "dialog"} + times(3, continuation),
                 {"S1:1", "S2:2,3,4", "S3:5,6,7", "S4:8"},
                 true},
        LoopCase{"threeContinuationCopies",
                 5,
                 C::All,
                 {},
                 {},
                 1,
                 3,
                 {},
                 QStringList{"P1", "dialog"} + times(2, continuation + QStringList{"number", "number"}),
                 QStringList{"S1:1"} + times(3, {"S2:2,3,4"}) + times(3, {"S3:5"}),
                 true},
        LoopCase{"oneItem", 1, C::All, {}, {}, 1, 1, {}, {"P1", "dialog"}, {"S1:1"}, true},
        LoopCase{"rangeTwoToThree",
                 8,
                 C::Range,
                 "2",
                 "3",
                 1,
                 1,
                 {},
                 {"P2r", "dialog", "number", "P2r", "dialog", "number"},
                 {"S2:2,3,4", "S3:5,6,7"},
                 true},
        LoopCase{"rangeFromOne",
                 5,
                 C::Range,
                 "1",
                 "2",
                 1,
                 1,
                 {},
                 {"P1", "dialog", "P2r", "dialog", "number"},
                 {"S1:1", "S2:2,3,4"},
                 true},
        LoopCase{"rangeEndsAtTheLastItem",
                 5,
                 C::Range,
                 "3",
                 "9",
                 1,
                 1,
                 {},
                 {"P2r", "dialog", "number"},
                 {"S3:5"},
                 true},
        LoopCase{"sheetFourOfTenWithTheMainRowsCopies",
                 10,
                 C::Single,
                 "4",
                 {},
                 5,
                 2,
                 {},
                 QStringList{"dialog", "P1"} + times(5, {"number"}),
                 times(5, {"S4:8,9,10"}),
                 true},
        LoopCase{"sheetOne", 10, C::Single, "1", {}, 2, 1, {}, {"dialog", "P1"}, {"S1:1", "S1:1"}, true},
        LoopCase{"sheetBeyondTheItemsHeaderOnly",
                 4,
                 C::Single,
                 "7",
                 {},
                 1,
                 1,
                 {},
                 {"dialog", "P1", "number"},
                 {"S7:"},
                 true},
        LoopCase{"cancelAtP2",
                 8,
                 C::All,
                 {},
                 {},
                 1,
                 1,
                 {MsgButton::Ok, MsgButton::Cancel},
                 {"P1", "dialog", "P2"},
                 {"S1:1"},
                 false},
        LoopCase{"cancelAtTheSecondP2",
                 8,
                 C::All,
                 {},
                 {},
                 1,
                 1,
                 {MsgButton::Ok, MsgButton::Ok, MsgButton::Ok, MsgButton::Cancel},
                 QStringList{"P1", "dialog"} + continuation + QStringList{"P2"},
                 {"S1:1", "S2:2,3,4"},
                 false},
        LoopCase{"cancelAtP1OfASingleSheet",
                 8,
                 C::Single,
                 "2",
                 {},
                 1,
                 1,
                 {MsgButton::Cancel},
                 {"dialog", "P1"},
                 {},
                 false}),
    [](const auto &info) { return std::string(info.param.name); });

// A cancelled run leaves the continuation row current; "Seite :" still
// prints as many copies as the main row says, each with the sheet's items.
TEST_F(VersandPrintFixture, aSingleSheetAfterACancelledRunTakesTheMainRowsCopies) {
    addDeclaration(5, 10);
    setRow(firstSheetRow(), {{"Anzahl_Kopien", 5}});
    setRow(continuationRow(), {{"Anzahl_Kopien", 2}});
    openPrint(5);
    // Ok goes to P1 and Cancel to P2, so the first run stops after sheet 1, with the continuation
    // row already in use.
    answers = {MsgButton::Ok, MsgButton::Cancel};
    clickOk();
    ASSERT_TRUE(m_print->isVisible());
    // Sink and questions collect across runs; without clearing them the comparison would include
    // the cancelled run.
    sink.clear();
    questions.clear();
    choose(C::Single, "4");
    clickOk();
    EXPECT_EQ(questions, QStringList({"dialog", "P1"}) + times(5, {"number"}));
    // Five copies, not two: the count comes from the main row although the run before ended on the
    // other one.
    EXPECT_EQ(jobs(), times(5, {"S4:8,9,10"}));
    EXPECT_FALSE(m_print->isVisible());
}

// Cancel in the form-number box keeps the number typed before; the sheet prints.
TEST_F(VersandPrintFixture, cancelInTheFormNumberBoxKeepsTheNumberAndPrints) {
    addDeclaration(5, 5);
    openPrint(5);
    m_print->Edit1->setText("0815");
    // The third answer meets the number box of sheet 2, after P1 and P2. Sheet 3 asks again and is
    // accepted with the same number.
    answers = {MsgButton::Ok, MsgButton::Ok, MsgButton::Cancel};
    clickOk();
    EXPECT_EQ(questions, QStringList({"P1", "dialog"}) + times(2, continuation));
    ASSERT_EQ(sink.count(), 3);
    EXPECT_EQ(m_print->Edit1->text(), "0815");
    EXPECT_TRUE(sink.job(0).canvas.textsAt(840, 60).isEmpty()) << "no form number on the first sheet";
    // Jobs 1 and 2 are the continuation sheets of the five items; both must carry the number
    // exactly once.
    for (int i : {1, 2}) {
        const auto number = sink.job(i).canvas.textsAt(840, 60);
        ASSERT_EQ(number.size(), 1);
        EXPECT_EQ(number.first().text, "0815");
    }
}

// Cases for a single sheet leave last out, which makes it an empty string.
struct BadCase {
    const char *name;
    C choice;
    QString first, last;
};

class BadSheetNumber : public VersandPrintFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSheetNumber, isRefusedBeforeAnythingIsAskedOrPrinted) {
    const BadCase &c = GetParam();
    expectSheetNumberRefused(c.choice, c.first, c.last);
}

// Refused are text that is no number, zero, and a range that runs backwards. Numbers beyond the
// last sheet are not among them: PrintLoop accepts a range to 9 and a single sheet 7.
INSTANTIATE_TEST_SUITE_P(Versand, BadSheetNumber,
                         ::testing::Values(BadCase{"letters", C::Single, "x"},
                                           BadCase{"zero", C::Single, "0"},
                                           BadCase{"backwards", C::Range, "3", "2"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(VersandPrintFixture, captionNamesTheSheetsAndAllThreeEditsStayVisible) {
    addDeclaration(5, 8);
    // One item fits on the first sheet, so this declaration has no continuation sheet and needs no
    // form number. That is why the number edit and its label are hidden for it below.
    addDeclaration(6, 1);
    openPrint(5);
    EXPECT_EQ(m_print->windowTitle(), "EINHEITSPAPIER - DRUCK");
    EXPECT_EQ(m_print->RadioGroup1->title(), "Mögliche Seiten 1 - 4. ");
    // The end of the range is preset to the last sheet: 1 + 7 / 3 rounded up gives 4 for eight
    // items.
    EXPECT_EQ(m_print->RadioGroup1->Edit3->text(), "4");
    EXPECT_EQ(m_print->Label4->text(), "Nummmer - Einheitspapier:");
    auto *g = m_print->RadioGroup1;
    // Switching the choice must not hide the edits that the other choices use.
    for (C choice : {C::All, C::Range, C::Single}) {
        choose(choice);
        EXPECT_TRUE(g->Edit2->isVisible() && g->Edit3->isVisible() && g->Edit4->isVisible());
    }
    EXPECT_TRUE(m_print->Edit1->isVisible());
    openPrint(6);
    EXPECT_EQ(m_print->RadioGroup1->title(), "Mögliche Seiten 1 - 1. ");
    EXPECT_FALSE(m_print->Edit1->isVisible());
    EXPECT_FALSE(m_print->Label4->isVisible());
}

} // namespace
