/*
 * Drives the print window from the choice of sheets to the finished jobs and checks what is asked,
 * what is printed and whether the window closes. The fixture logs prompts under their short names
 * in questions and takes the replies from answers, while the sink records the jobs. A job reads as
 * sheet and items: "S2:2,3,4" is sheet 2 with items 2, 3 and 4. The replies must be set before OK
 * is clicked, since the whole run happens inside that click.
 */
#include "ausfuhrprintfixture.h"

#include <climits>
#include <QLabel>
#include <QLineEdit>

using namespace dvl;
using namespace dvl::ausfuhr;

namespace {

// One run: the choice and its sheet numbers, the copies for both kinds of sheet, the replies, and
// the outcome expected. Empty answers let the run go through. For a Single choice, first holds the
// sheet and last stays empty.
struct LoopCase {
    const char *name;
    int items;
    AusfuhrPrintFixture::Choice choice;
    QString first, last;
    int firstCopies, continuationCopies;
    QList<MsgButton> answers;
    QStringList questions;
    QStringList jobs;
    bool closes;
};

class PrintLoop : public AusfuhrPrintFixture, public ::testing::WithParamInterface<LoopCase> {};

// One table for the sheet loop: what is asked, in which order, and which
// sheets go out with which items.
TEST_P(PrintLoop, asksOnceForEachStationeryAndPrintsTheChosenSheets) {
    const LoopCase &c = GetParam();
    addDeclaration(5, c.items);
    // The copies live in two settings rows, one for sheet 1 and one shared by all continuation
    // sheets, so the two counts can differ.
    setRow(firstSheetRow(), {{"Anzahl_Kopien", c.firstCopies}});
    setRow(continuationRow(), {{"Anzahl_Kopien", c.continuationCopies}});
    openPrint(5);
    choose(c.choice, c.first, c.last);
    answers = c.answers;
    clickOk();
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(jobs(), c.jobs);
    // A finished run closes the window; a cancelled one leaves it open for another try.
    EXPECT_EQ(m_print->isVisible(), !c.closes);
    for (const auto &job : sink.jobs())
        EXPECT_EQ(job.spec.title, "Export / Versand: Ausfuhrmeldung");
}

using C = AusfuhrPrintFixture::Choice;
// The first reply goes to P1 and the second to P2. The printer dialog between them is logged as a
// question but takes no reply from this list.
const QList<MsgButton> cancelAtP2 = {MsgButton::Ok, MsgButton::Cancel};

// Eight items need four sheets: item 1, then 2 to 4, 5 to 7, and 8. P2 and the form number are
// asked once, before the first continuation sheet, however many follow. Copies come sheet by
// sheet, S2 twice and then S3 twice. A range reaching past the end stops at the last item, so 3 to
// 9 gives sheets 3 and 4, but a single sheet past the end is printed without items. INT_MAX is
// used there because three times that number no longer fits an int.
INSTANTIATE_TEST_SUITE_P(
    Ausfuhr, PrintLoop,
    ::testing::Values(
        LoopCase{"allOfEight",
                 8,
                 C::All,
                 {},
                 {},
                 1,
                 1,
                 {},
                 {"P1", "dialog", "P2", "dialog", "number"},
                 {"S1:1", "S2:2,3,4", "S3:5,6,7", "S4:8"},
                 true},
        LoopCase{"oneItem", 1, C::All, {}, {}, 1, 1, {}, {"P1", "dialog"}, {"S1:1"}, true},
        LoopCase{"rangeOneToTwo",
                 8,
                 C::Range,
                 "1",
                 "2",
                 1,
                 1,
                 {},
                 {"P1r", "dialog", "P2", "dialog", "number"},
                 {"S1:1", "S2:2,3,4"},
                 true},
        LoopCase{"rangeThreeToFour",
                 8,
                 C::Range,
                 "3",
                 "4",
                 1,
                 1,
                 {},
                 {"P2", "dialog", "number"},
                 {"S3:5,6,7", "S4:8"},
                 true},
        LoopCase{"rangeEndsAtTheLastItem",
                 8,
                 C::Range,
                 "3",
                 "9",
                 1,
                 1,
                 {},
                 {"P2", "dialog", "number"},
                 {"S3:5,6,7", "S4:8"},
                 true},
        LoopCase{"sheetFourOfTen",
                 10,
                 C::Single,
                 "4",
                 {},
                 1,
                 1,
                 {},
                 {"P2", "dialog", "number"},
                 {"S4:8,9,10"},
                 true},
        LoopCase{"sheetOne", 10, C::Single, "1", {}, 1, 1, {}, {"P1", "dialog"}, {"S1:1"}, true},
        LoopCase{"copiesThreeAndTwo",
                 6,
                 C::All,
                 {},
                 {},
                 3,
                 2,
                 {},
                 {"P1", "dialog", "P2", "dialog", "number"},
                 {"S1:1", "S1:1", "S1:1", "S2:2,3,4", "S2:2,3,4", "S3:5,6", "S3:5,6"},
                 true},
        LoopCase{"cancelAtP2", 8, C::All, {}, {}, 1, 1, cancelAtP2, {"P1", "dialog", "P2"}, {"S1:1"}, false},
        LoopCase{"cancelAtP1", 8, C::All, {}, {}, 1, 1, {MsgButton::Cancel}, {"P1"}, {}, false},
        LoopCase{"sheetFarBeyond",
                 8,
                 C::Single,
                 QString::number(INT_MAX),
                 {},
                 1,
                 1,
                 {},
                 {"P2", "dialog", "number"},
                 {QStringLiteral("S%1:").arg(INT_MAX)},
                 true}),
    [](const auto &info) { return std::string(info.param.name); });

// After a Cancel the next OK prints the whole declaration, also when the
// first sheet has no copies: the run goes by sheet numbers.
TEST_F(AusfuhrPrintFixture, aSecondOkAfterACancelPrintsEverySheet) {
    addDeclaration(5, 8);
    openPrint(5);
    answers = {MsgButton::Ok, MsgButton::Cancel};
    clickOk();
    ASSERT_TRUE(m_print->isVisible());
    sink.clear();
    questions.clear();
    // The row changes while the window is open, and the next OK already goes by it: the copies are
    // read at printing, not at opening. With 0 copies P1 is still asked, but no S1 goes out.
    setRow(firstSheetRow(), {{"Anzahl_Kopien", 0}});
    clickOk();
    EXPECT_EQ(questions, QStringList({"P1", "dialog", "P2", "dialog", "number"}));
    EXPECT_EQ(jobs(), QStringList({"S2:2,3,4", "S3:5,6,7", "S4:8"}));
    EXPECT_FALSE(m_print->isVisible());
}

TEST_F(AusfuhrPrintFixture, theFormNumberTypedIsPrintedOnEveryContinuationSheet) {
    addDeclaration(5, 5);
    openPrint(5);
    m_print->Edit1->setText("0815");
    clickOk();
    // Five items make three sheets: item 1, items 2 to 4, and item 5. Job 0 is the first sheet,
    // which has nothing at the number's place.
    ASSERT_EQ(sink.count(), 3);
    EXPECT_TRUE(sink.job(0).canvas.textsAt(830, 50).isEmpty());
    for (int i : {1, 2}) {
        const auto number = sink.job(i).canvas.textsAt(830, 50);
        ASSERT_EQ(number.size(), 1);
        EXPECT_EQ(number.first().text, "0815");
    }
}

// A choice with a sheet number that must be refused. Where last is left out it is a null string,
// which a Single choice does not use.
struct BadCase {
    const char *name;
    AusfuhrPrintFixture::Choice choice;
    QString first, last;
};

class BadSheetNumber : public AusfuhrPrintFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSheetNumber, isRefusedBeforeAnythingIsAskedOrPrinted) {
    const BadCase &c = GetParam();
    expectSheetNumberRefused(c.choice, c.first, c.last);
}

// Numbers must be whole, at least 1, and in a range not run backwards. A number that is merely too
// high is not refused: the loop table prints it.
INSTANTIATE_TEST_SUITE_P(Ausfuhr, BadSheetNumber,
                         ::testing::Values(BadCase{"letters", C::Single, "x"},
                                           BadCase{"empty", C::Single, ""}, BadCase{"zero", C::Single, "0"},
                                           BadCase{"negative", C::Single, "-2"},
                                           BadCase{"fraction", C::Single, "1,5"},
                                           BadCase{"backwards", C::Range, "3", "2"},
                                           BadCase{"rangeLetters", C::Range, "x", "2"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AusfuhrPrintFixture, captionNamesTheSheetsAndTheFormNumberIsHiddenAtOneItem) {
    addDeclaration(5, 8);
    addDeclaration(6, 1);
    openPrint(5);
    EXPECT_EQ(m_print->windowTitle(), "Ausfuhranmeldung - DRUCK");
    // The last possible sheet is 1 for item 1 plus one for each further three items or part of
    // them: eight items give 1 + 3 = 4, one item gives 1. Edit3, the end of the range, starts out
    // at that number.
    EXPECT_EQ(m_print->RadioGroup1->title(), "Mögliche Seiten 1 - 4. ");
    EXPECT_EQ(m_print->RadioGroup1->Edit3->text(), "4");
    EXPECT_TRUE(m_print->Edit1->isVisible());
    EXPECT_EQ(m_print->Label4->text(), "Nummmer - Einheitspapier:");
    // Opening declaration 6 changes what m_print shows, so the widgets are reached through m_print
    // again instead of through pointers kept from declaration 5.
    openPrint(6);
    EXPECT_EQ(m_print->RadioGroup1->title(), "Mögliche Seiten 1 - 1. ");
    EXPECT_FALSE(m_print->Edit1->isVisible());
    EXPECT_FALSE(m_print->Label4->isVisible());
}

TEST_F(AusfuhrPrintFixture, onlyTheChosenItemsEditsAreShown) {
    addDeclaration(5, 8);
    openPrint(5);
    auto *g = m_print->RadioGroup1;
    // Asks the widgets anew at each call, so the same lambda serves before and after every change
    // of choice. Edit2 and Edit3 belong to the range, Edit4 to the single sheet.
    auto shown = [g] {
        return std::tuple(g->Edit2->isVisible(), g->Edit3->isVisible(), g->Edit4->isVisible());
    };
    EXPECT_EQ(shown(), std::tuple(false, false, false));
    choose(C::Range);
    EXPECT_EQ(shown(), std::tuple(true, true, false));
    choose(C::Single);
    EXPECT_EQ(shown(), std::tuple(false, false, true));
}

} // namespace
