/*
 * Drives the print window with recorded message boxes and a recording sink, and checks the
 * prompts, the order of the sheets and the totals on them. openPrint stores a document, starts the
 * program on it and opens the print window; print makes the choices and clicks OK, after which the
 * sink holds one job for each printed sheet. A finished run closes the window, so a test that
 * prints again calls reopenPrint first, while a warning or a Cancel leaves it open for another
 * click. Copy counts and offsets come from settings rows that the tests change before printing.
 */
#include "print/printers.h"
#include "print/printjob.h"
#include "supplementfixture.h"
#include "tfrmergzoll_d.h"

#include <QPushButton>
#include <QRadioButton>

using namespace dvl;
using namespace dvl::supplementdecl;
using dvl::print::CarryOverPrintWindow;
using dvl::print::RecordedJob;
using dvl::print::RecordingJobSink;
using dvltest::MessageRecorder;

namespace {

// The message texts are compared letter for letter, including the \r inside these warnings and the
// capital in "Legen" that sets continuationPrompt apart from mainPrompt.
const QString noFormat =
    QStringLiteral("Sie haben keine Auswahl, \rwie das Formular bedruckt werden soll, angewählt");
const QString noForm =
    QStringLiteral("Sie haben keine Auswahl, \rwelches Formular bedruckt werden soll, angewählt");
const QString t0512 = QStringLiteral("Ergänzende Zollanmeldung - 0512");
const QString t0514 = QStringLiteral("Ergänzende Zollanmeldung - 0514");
const QString t0516 = QStringLiteral("Ergänzende Zollanmeldung - 0516");

// The number is that of a single copy: two copies of two sheets still ask for 2.
QString mainPrompt(int sheets, const QString &form) {
    return QStringLiteral("Bitte legen Sie %1 Formular(e) %2 in den Drucker ein!").arg(sheets).arg(form);
}
QString continuationPrompt(int sheets) {
    return QStringLiteral("Bitte Legen Sie %1 Formular(e) 0516 in den Drucker ein!").arg(sheets);
}

using dvltest::recordedLine;

class SupplementPrintTest : public SupplementFixture {
protected:
    // The start is checked with EXPECT because ASSERT needs a function returning void, and this
    // one returns the window.
    CarryOverPrintWindow &openPrint(int nr, int items, const QVariantMap &values = {}) {
        addDocument(nr, values);
        addItems(nr, numberedItems(items));
        EXPECT_EQ(start({QStringLiteral("EDIT"), QString::number(nr)}), Result::OpenWindow);
        return reopenPrint(nr);
    }
    CarryOverPrintWindow &reopenPrint(int nr) { return printWindow(nr, makePrintWindow); }
    // A format or form of -1 leaves that choice unmade, which leads to a warning; pages of -1
    // keeps the window's preset, all pages.
    void print(int format, int form, int pages = -1) { clickOk(format, form, pages); }
};

TEST_F(SupplementPrintTest, windowOffersItsChoices) {
    CarryOverPrintWindow &w = openPrint(3, 1);
    EXPECT_EQ(w.windowTitle(), "Ergänzende Zollanmeldung - Druck");
    EXPECT_EQ(w.formatButton(0)->text(), "Hoch-Format");
    EXPECT_EQ(w.formatButton(1)->text(), "Quer-Format");
    EXPECT_EQ(w.formButton(0)->text(), "Formular 0512");
    EXPECT_EQ(w.formButton(1)->text(), "Formular 0514");
    EXPECT_EQ(w.pagesButton(0)->text(), "nur Haupseiten");
    EXPECT_EQ(w.pagesButton(1)->text(), "nur Ergänungsblätter");
    EXPECT_EQ(w.pagesButton(2)->text(), "Alle Seiten");
    // Format and form start without a choice, so the clerk has to make both; the pages start on
    // "Alle Seiten".
    EXPECT_EQ(w.chosenFormat(), -1);
    EXPECT_EQ(w.chosenForm(), -1);
    EXPECT_EQ(w.chosenPages(), 2);
}

struct Flow {
    const char *name;
    int format, form, pages;
    int items;
    // Written to Anzahl_Kopien of the rows "0512" and "0512 - POSITIONEN".
    int mainCopies, continuationCopies;
    QList<MsgButton> answers; ///< to the prompts, in order (then OK)
    QStringList messages;
    QStringList titles;
    bool staysOpen;
};

class PrintFlow : public SupplementPrintTest, public ::testing::WithParamInterface<Flow> {};

TEST_P(PrintFlow, warnsAsksAndPrintsTheSheetsInOrder) {
    const Flow &f = GetParam();
    CarryOverPrintWindow &w = openPrint(3, f.items);
    // The rows change after the window has opened, so the copy counts must be read when printing
    // starts and not when the window is built.
    setSettingsRow("0512", {{"Anzahl_Kopien", f.mainCopies}});
    setSettingsRow("0512 - POSITIONEN", {{"Anzahl_Kopien", f.continuationCopies}});
    MessageRecorder messages;
    // The answers are queued before the click because the prompts come up inside it.
    for (MsgButton answer : f.answers)
        messages.answerNext(answer);
    print(f.format, f.form, f.pages);
    EXPECT_EQ(messages.texts(), f.messages);
    EXPECT_EQ(sink.titles(), f.titles);
    EXPECT_EQ(w.isVisible(), f.staysOpen);
}

// The flows that print one kind of sheet show a single prompt and leave the second answer unused.
const QList<MsgButton> ok2{MsgButton::Ok, MsgButton::Ok};
// Five items at four to a sheet make two sheets of each kind. With two main copies that gives 2 x
// 2 = 4 main jobs ahead of the two continuation sheets. Without items both prompts still appear,
// asking for 0 sheets, and the window closes with nothing printed. A Cancel at the continuation
// prompt comes after the main sheets have gone out, so those two stay in the sink.
INSTANTIATE_TEST_SUITE_P(
    Choices, PrintFlow,
    ::testing::Values(
        Flow{"noFormat", -1, 0, 2, 5, 1, 1, {}, {noFormat}, {}, true},
        Flow{"noForm", 1, -1, 2, 5, 1, 1, {}, {noForm}, {}, true},
        Flow{"noItems", 1, 0, 2, 0, 1, 1, ok2, {mainPrompt(0, "0512"), continuationPrompt(0)}, {}, false},
        Flow{"mainOnly", 0, 1, 0, 5, 1, 1, ok2, {mainPrompt(2, "0514")}, {t0514, t0514}, false},
        Flow{"continuationOnly", 1, 0, 1, 5, 1, 1, ok2, {continuationPrompt(2)}, {t0516, t0516}, false},
        Flow{"twoCopiesMainFirst",
             1,
             0,
             2,
             5,
             2,
             1,
             ok2,
             {mainPrompt(2, "0512"), continuationPrompt(2)},
             {t0512, t0512, t0512, t0512, t0516, t0516},
             false},
        Flow{"cancelAtMain", 1, 0, 2, 5, 1, 1, {MsgButton::Cancel}, {mainPrompt(2, "0512")}, {}, true},
        Flow{"cancelAtContinuation",
             1,
             0,
             2,
             5,
             1,
             1,
             {MsgButton::Ok, MsgButton::Cancel},
             {mainPrompt(2, "0512"), continuationPrompt(2)},
             {t0512, t0512},
             true}),
    [](const auto &info) { return std::string(info.param.name); });

// The second click works on the same window: the stopped run must leave no job behind and must not
// block the complete run after it.
TEST_F(SupplementPrintTest, theWindowCanBeUsedAgainAfterAStop) {
    openPrint(3, 1);
    MessageRecorder messages;
    print(-1, 0);
    print(1, 0);
    EXPECT_EQ(messages.texts(), (QStringList{noFormat, mainPrompt(1, "0512"), continuationPrompt(1)}));
    EXPECT_EQ(sink.titles(), (QStringList{t0512, t0516}));
}

TEST_F(SupplementPrintTest, landscapeCentresTheSideWaysSheet) {
    openPrint(3, 1);
    // A value other than 0 shows that the row's column offset is added to the sheet's own shift:
    // 50 + 7 = 57.
    setSettingsRow("0512", {{"spalte", 7}});
    MessageRecorder messages;
    print(1, 0, 0);
    ASSERT_EQ(sink.count(), 1);
    EXPECT_TRUE(sink.job(0).spec.sideways);
    EXPECT_EQ(sink.job(0).frame.xOffset, 57);
    reopenPrint(3);
    print(0, 0, 0);
    ASSERT_EQ(sink.count(), 2);
    EXPECT_FALSE(sink.job(1).spec.sideways);
}

// Items 1 to 4 fill sheet 1 with 1000 + 200 + 34 + 0.5 = 1234.50. "1.000" counts as one thousand,
// so items 5 and 6 bring sheet 2 to 2236.50. They have no AbgabensatzZEDM, and the duty carried to
// the second continuation sheet is that of the first four.
TEST_F(SupplementPrintTest, sheetsCarryTheTotalsOfTheirCopy) {
    addDocument(3, {});
    addItems(3, {{{"S32_1", "1000"}, {"AbgabensatzZEDM", 1000.0}},
                 {{"S32_1", "200"}, {"AbgabensatzZEDM", 200.0}},
                 {{"S32_1", "34"}, {"AbgabensatzZEDM", 34.0}},
                 {{"S32_1", "0,5"}, {"AbgabensatzZEDM", 0.5}},
                 {{"S32_1", "1.000"}},
                 {{"S32_1", "2"}}});
    ASSERT_EQ(start({"EDIT", "3"}), Result::OpenWindow);
    reopenPrint(3);
    setSettingsRow("0512", {{"Anzahl_Kopien", 2}});
    MessageRecorder messages;
    print(1, 0);
    ASSERT_EQ(sink.titles(), (QStringList{t0512, t0512, t0512, t0512, t0516, t0516}));
    // Sheet 1 of each copy: no carried total; the sheet total in the fixed form.
    for (int job : {0, 2}) {
        // Jobs 0 and 2 open the first and the second copy; equal totals show that the sum starts
        // again from zero for each copy.
        EXPECT_EQ(recordedLine(sink.job(job), 300), "") << job;
        EXPECT_EQ(recordedLine(sink.job(job), 1710), "1234,50") << job;
    }
    // Sheet 2: items 1 to 4 carried on top in the number form, all six below.
    EXPECT_EQ(recordedLine(sink.job(1), 300), "1.234,50");
    EXPECT_EQ(recordedLine(sink.job(1), 1710), "2236,50");
    // One character a box: the first one pitch right of the field's place.
    const auto top = sink.job(1).canvas.textsAt(2330, 300);
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top.first().text, "1");
    // The pitch is 50: the "1" stands at 2330 and the dot at 2380, which puts the field itself at
    // 2280.
    EXPECT_EQ(sink.job(1).canvas.textsAt(2380, 300).first().text, ".");
    // The continuation sheets: carried duty total on sheet 2, with the number form.
    EXPECT_EQ(recordedLine(sink.job(4), 200), "");
    EXPECT_EQ(recordedLine(sink.job(4), 1670), "1.234,50");
    EXPECT_EQ(recordedLine(sink.job(5), 200), "1.234,50");
}

// The dot groups thousands, so "1.234,50" is a number and "12.5" is not. The refused value adds
// nothing to the total, which is that of item 3 alone, and the empty value brings no second
// message.
TEST_F(SupplementPrintTest, aValueThatIsNoNumberIsNamedBeforeTheFirstPromptAndStillPrinted) {
    addDocument(3, {});
    addItems(3, {{{"S32_1", "12.5"}}, {{"S32_1", ""}}, {{"S32_1", "1.234,50"}}});
    ASSERT_EQ(start({"EDIT", "3"}), Result::OpenWindow);
    reopenPrint(3);
    MessageRecorder messages;
    print(1, 0, 0);
    EXPECT_EQ(messages.texts(),
              (QStringList{"Im Feld 32 befindet sich keine gültige Zahl", mainPrompt(1, "0512")}));
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(recordedLine(sink.job(0), 1710), "1234,50");
    // The first item's block starts at 360 and its value line lies 250 below; 2290 to 2900 narrows
    // the read to that field's columns.
    EXPECT_EQ(recordedLine(sink.job(0), 360 + 250, 2290, 2900), "12.5");
}

} // namespace
