/*
 * Drives the print window of the statistical declaration from its choices through the prompts to
 * the jobs it sends. Each test stores a document, opens the window on it, clicks OK with chosen
 * options while a recorder answers the messages, and then compares the message texts, job titles
 * and printed lines. The main sheets (0415) come first with their own prompt, then the
 * continuation sheets (0416) with theirs. A sheet holds four items.
 */
#include "print/printers.h"
#include "print/printjob.h"
#include "statisticfixture.h"
#include "tfrmzoll_d.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace dvl;
using namespace dvl::statisticdecl;
using dvl::print::CarryOverPrintWindow;
using dvltest::MessageRecorder;
using dvltest::recordedLine;

namespace {

// The title is what tells a main sheet's job from a continuation sheet's, so a list of titles
// shows both the kind and the order of the jobs.
const QString t0415 = QStringLiteral("Sammel Zoll-Anmeldung - 0415");
const QString t0416 = QStringLiteral("Sammel Zoll-Anmeldung - 0416");

// The number is that of the sheets for one copy: five items with two copies still ask for 2,
// though four jobs follow.
QString mainPrompt(int sheets) {
    return QStringLiteral("Bitte Legen Sie %1 Formular(e) 0415 in den Drucker ein!").arg(sheets);
}
QString continuationPrompt(int sheets) {
    return QStringLiteral("Bitte Legen Sie %1 Formual(e) 0416 in den Drucker ein!").arg(sheets);
}

class StatisticPrintTest : public StatisticFixture {
protected:
    // Stores the document with numbered items and opens the print window on it; the window's
    // choices are still untouched when it returns.
    CarryOverPrintWindow &openPrint(int nr, int items, const QVariantMap &values = {}) {
        addDocument(nr, values);
        addItems(nr, numberedItems(items));
        return printWindow(nr, makePrintWindow);
    }
};

// There is no group for choosing a form, which is why the tests pass -1 as the second argument of
// clickOk. Before any click no format is chosen (-1) and all sheets are (2).
TEST_F(StatisticPrintTest, windowOffersItsChoicesWithoutAFormChoice) {
    CarryOverPrintWindow &w = openPrint(3, 1);
    EXPECT_EQ(w.windowTitle(), "Zollanmeldung - Druck");
    EXPECT_EQ(w.formatButton(0)->text(), "Hoch-Format");
    EXPECT_EQ(w.formatButton(1)->text(), "Quer-Format");
    EXPECT_EQ(w.findChild<QGroupBox *>("RadioGroup1")->title(), "");
    EXPECT_EQ(w.formButton(0), nullptr);
    EXPECT_EQ(w.findChild<QGroupBox *>("RadioGroup3")->title(), "Formular Druck");
    EXPECT_EQ(w.pagesButton(0)->text(), "nur Haupseiten");
    EXPECT_EQ(w.pagesButton(1)->text(), "nur Ergänungsblätter");
    EXPECT_EQ(w.pagesButton(2)->text(), "Alle Seiten");
    EXPECT_EQ(w.chosenFormat(), -1);
    EXPECT_EQ(w.chosenPages(), 2);
}

// One run through the window: the choices and stored data that go in, and the messages, jobs and
// window state expected afterwards.
struct Flow {
    const char *name;
    // Format: -1 none, 0 portrait, 1 landscape. Pages: 0 main sheets, 1 continuation sheets, 2
    // both.
    int format, pages;
    int items;
    // Copies written to the settings row of the main sheets; the continuation sheets keep theirs.
    int mainCopies;
    QList<MsgButton> answers; ///< to the prompts, in order (then OK)
    QStringList messages;
    QStringList titles;
    bool staysOpen;
    // Expected of every job printed; it has no effect in a flow that prints none.
    bool sideways;
};

class PrintFlow : public StatisticPrintTest, public ::testing::WithParamInterface<Flow> {};

// Answers are queued before OK is clicked, since the prompts come up during the click. Comparing
// the whole list of messages also proves that a prompt is not asked when its sheets are not wanted
// or an earlier one was cancelled.
TEST_P(PrintFlow, asksAndPrintsTheSheetsInOrder) {
    const Flow &f = GetParam();
    CarryOverPrintWindow &w = openPrint(3, f.items);
    setSettingsRow("0415", {{"Anzahl_Kopien", f.mainCopies}});
    MessageRecorder messages;
    for (MsgButton answer : f.answers)
        messages.answerNext(answer);
    clickOk(f.format, -1, f.pages);
    EXPECT_EQ(messages.texts(), f.messages);
    EXPECT_EQ(sink.titles(), f.titles);
    EXPECT_EQ(w.isVisible(), f.staysOpen);
    for (int i = 0; i < sink.count(); ++i)
        EXPECT_EQ(sink.job(i).spec.sideways, f.sideways) << i;
}

// Enough for both prompts; a flow with one prompt uses only the first.
const QList<MsgButton> ok2{MsgButton::Ok, MsgButton::Ok};
// Nine items need three sheets of each kind (4 + 4 + 1). It copies the titles during
// initialisation, so it has to stay below them.
const QStringList threeAndThree{t0415, t0415, t0415, t0416, t0416, t0416};
// Cancelling at the main prompt prints nothing; cancelling at the second keeps the main sheets
// already printed. Both leave the window open, while a run without items asks for 0 sheets twice
// and closes it. The flow's name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, PrintFlow,
    ::testing::Values(
        // Without a format choice there is nothing to warn about: the sheets go landscape.
        Flow{"nineItemsNoFormat",
             -1,
             2,
             9,
             1,
             ok2,
             {mainPrompt(3), continuationPrompt(3)},
             threeAndThree,
             false,
             true},
        Flow{
            "portrait", 0, 2, 9, 1, ok2, {mainPrompt(3), continuationPrompt(3)}, threeAndThree, false, false},
        Flow{"landscape", 1, 0, 5, 1, ok2, {mainPrompt(2)}, {t0415, t0415}, false, true},
        Flow{"continuationOnly", 1, 1, 5, 1, ok2, {continuationPrompt(2)}, {t0416, t0416}, false, true},
        Flow{"noItems", 1, 2, 0, 1, ok2, {mainPrompt(0), continuationPrompt(0)}, {}, false, true},
        Flow{"twoCopiesOfTheMainSheetsFirst",
             1,
             2,
             5,
             2,
             ok2,
             {mainPrompt(2), continuationPrompt(2)},
             {t0415, t0415, t0415, t0415, t0416, t0416},
             false,
             true},
        Flow{"cancelAtMain", 1, 2, 5, 1, {MsgButton::Cancel}, {mainPrompt(2)}, {}, true, true},
        Flow{"cancelAtContinuation",
             1,
             2,
             5,
             1,
             {MsgButton::Ok, MsgButton::Cancel},
             {mainPrompt(2), continuationPrompt(2)},
             {t0415, t0415},
             true,
             true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StatisticPrintTest, aCancelledPromptLeavesTheWindowReadyForAnotherTry) {
    openPrint(3, 1);
    // Cancel is the answer whenever none is queued, so the first click is refused and the second
    // gets the queued OK.
    MessageRecorder messages(MsgButton::Cancel);
    clickOk(1, -1, 0);
    messages.answerNext(MsgButton::Ok);
    clickOk(1, -1, 0);
    EXPECT_EQ(messages.texts(), (QStringList{mainPrompt(1), mainPrompt(1)}));
    EXPECT_EQ(sink.titles(), QStringList{t0415});
}

// Copies go out set by set: jobs 0 and 1 are the first copy of the main sheets, 2 and 3 the
// second. Items 1 to 4 add up to 1000 + 200 + 34 + 0,5 = 1234,50, and the last two bring the value
// to 1237,50. Sums have to start again for each copy; running on, job 2 would end at 2472,00.
TEST_F(StatisticPrintTest, eachCopyCarriesTheTotalsOfItsOwnSheets) {
    addDocument(3, {});
    addItems(3, {{{"Z33_1", "1000"}, {"Insgesamt", 1000.0}},
                 {{"Z33_1", "200"}, {"Insgesamt", 200.0}},
                 {{"Z33_1", "34"}, {"Insgesamt", 34.0}},
                 {{"Z33_1", "0,5"}, {"Insgesamt", 0.5}},
                 {{"Z33_1", "1"}},
                 {{"Z33_1", "2"}}});
    printWindow(3, makePrintWindow);
    setSettingsRow("0415", {{"Anzahl_Kopien", 2}});
    setSettingsRow("0415 - ERGÄNZUNGSBLATT", {{"Anzahl_Kopien", 2}});
    MessageRecorder messages;
    clickOk(1, -1, 2);
    ASSERT_EQ(sink.titles(), (QStringList{t0415, t0415, t0415, t0415, t0416, t0416, t0416, t0416}));
    for (int job : {0, 2}) {
        SCOPED_TRACE(job);
        // The bound 2180 keeps the other texts of that row, such as the count of items, out of the
        // line.
        EXPECT_EQ(recordedLine(sink.job(job), 290, 2180), "");
        EXPECT_EQ(recordedLine(sink.job(job), 1730), "1234,50");
    }
    for (int job : {1, 3}) {
        SCOPED_TRACE(job);
        // Items 1 to 4 carried on top in the number form, all six below in the fixed form.
        EXPECT_EQ(recordedLine(sink.job(job), 290, 2180), "1.234,50");
        EXPECT_EQ(recordedLine(sink.job(job), 1730), "1237,50");
    }
    // A comb of pitch 45 whose first character stands one pitch right of 2180.
    const auto first = sink.job(1).canvas.textsAt(2225, 290);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().text, "1");
    EXPECT_EQ(sink.job(1).canvas.textsAt(2270, 290).first().text, ".");
    // Items 5 and 6 have no Insgesamt, so this column is checked only where the first sheet closes
    // and the second opens.
    for (int job : {4, 6}) {
        EXPECT_EQ(recordedLine(sink.job(job), 440), "") << job;
        EXPECT_EQ(recordedLine(sink.job(job), 1800), "1.234,50") << job;
        EXPECT_EQ(recordedLine(sink.job(job + 1), 440), "1.234,50") << job;
    }
}

// A point between the thousands makes the text no number, so items 2 and 4 are named, in item
// order. The empty value of item 3 is passed over without a message.
TEST_F(StatisticPrintTest, aValueThatIsNoNumberIsNamedWithItsItemBeforeTheFirstPrompt) {
    addDocument(3, {});
    addItems(3, {{{"Z33_1", "12,50"}}, {{"Z33_1", "1.234,50"}}, {{"Z33_1", ""}}, {{"Z33_1", "abc"}}});
    printWindow(3, makePrintWindow);
    MessageRecorder messages;
    clickOk(1, -1, 0);
    EXPECT_EQ(messages.texts(),
              (QStringList{"Im Feld 32 befindet sich keine gültige Zahl\nPosition 2",
                           "Im Feld 32 befindet sich keine gültige Zahl\nPosition 4", mainPrompt(1)}));
    ASSERT_EQ(sink.count(), 1);
    // Its text prints; its value is left out of the total.
    EXPECT_EQ(recordedLine(sink.job(0), 380 + 340 + 260, 2330), "1.234,50");
    // Only item 1 counts: 12,50.
    EXPECT_EQ(recordedLine(sink.job(0), 1730), "12,50");
}

// The check of the values belongs to the main sheets; with these left out, "abc" brings up no
// message and only the prompt is recorded.
TEST_F(StatisticPrintTest, continuationSheetsAloneNameNothing) {
    addDocument(3, {});
    addItems(3, {{{"Z33_1", "abc"}}});
    printWindow(3, makePrintWindow);
    MessageRecorder messages;
    clickOk(1, -1, 1);
    EXPECT_EQ(messages.texts(), QStringList{continuationPrompt(1)});
}

} // namespace
