/*
 * Drives print windows through real clicks and key presses and checks what they print, ask and
 * store. A test adjusts the settings rows and a copy of a window definition, opens the window on a
 * document and presses a button. The run finishes inside that click, so the jobs in the recording
 * sink and the texts in the message recorder can be compared right afterwards. Printer lists, the
 * print dialog and the calibration window are replaced through static hooks, which the fixture
 * resets around each test. Settings rows must be changed before the window opens where the printer
 * choice depends on them.
 */
#include "printfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace dvl;
using namespace dvl::print;
using namespace printtest;

namespace {

const QString FrontPrompt = QStringLiteral("Bitte Formular Testbeleg in den Drucker einlegen !");
const QString BackPrompt = QStringLiteral("Bitte Rückseite des Testbelegs in Drucker einlegen !");

// Has no enabledWhen, so its box stays enabled for any document. The drawn position and text are
// checked again in the cancel tests.
PageDef frontPage() {
    return PageDef{
        .settingsRow = FrontRow,
        .checkBox = QStringLiteral("Testbeleg"),
        .prompt = FrontPrompt,
        .jobTitle = QStringLiteral("Testbeleg"),
        .routine = [](PageRun &run) { run.canvas.drawText(280, 180, run.document.text("Feld1")); },
    };
}

// Offered for ticking only while Memo has text: document 1 has one, whereas the document 2 that
// some tests add has none.
PageDef backPage() {
    return PageDef{
        .settingsRow = BackRow,
        .checkBox = QStringLiteral("Rückseite"),
        .enabledWhen = anyFieldHasText({QStringLiteral("Memo")}),
        .prompt = BackPrompt,
        .jobTitle = QStringLiteral("Testbeleg - Rückseite"),
        .routine = [](PageRun &run) { run.canvas.drawText(120, 200, run.document.text("Memo")); },
    };
}

// Returns a new definition on every call, so a test can change its pages without affecting another
// test.
PrintWindowDef twoPages() {
    return PrintWindowDef{.caption = QStringLiteral("Testbeleg - DRUCK"), .pages = {frontPage(), backPage()}};
}

class PrintWindowTest : public PrintFixture {
protected:
    // Connects the recording sink before the window can print, then places it on the document. It
    // uses EXPECT because ASSERT does not compile in a function that returns a value, so a
    // document that is not found still yields a window.
    std::unique_ptr<PrintWindowBase> openWindow(PrintWindowDef def, int belegNr = 1) {
        auto window = std::make_unique<PrintWindowBase>(context, std::move(def));
        window->setJobSink(&sink);
        EXPECT_TRUE(window->findDocument(belegNr));
        window->show();
        return window;
    }
    // Sends a real mouse click and returns when its handler is done, which for BtnOK means after
    // the whole print run. A missing button ends this helper, not the test.
    static void click(PrintWindowBase &window, const char *button) {
        QPushButton *b = window.findChild<QPushButton *>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The marker text makes a missing label fail the comparison instead of crashing on a null
    // pointer.
    static QString label(PrintWindowBase &window, const char *name) {
        QLabel *l = window.findChild<QLabel *>(name);
        return l ? l->text() : QStringLiteral("<fehlt>");
    }

    // Lives in the fixture, so it outlasts the windows a test body creates and collects the jobs
    // of all of them until cleared.
    RecordingJobSink sink;
};

// --- copies -----------------------------------------------------------------

struct CopiesCase {
    // Copies stored in the front and back rows, and the job titles expected from them in printing
    // order.
    int front, back;
    QStringList titles;
};

class CopiesTest : public PrintWindowTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(CopiesTest, eachCopyIsOneJobWithThePageTitle) {
    const CopiesCase &c = GetParam();
    setRow(FrontRow, {{"Anzahl_Kopien", c.front}});
    setRow(BackRow, {{"Anzahl_Kopien", c.back}});
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    click(*window, "BtnOK");
    EXPECT_EQ(sink.titles(), c.titles);
    // The prompt comes once per page, whatever the copies.
    EXPECT_EQ(messages.texts(), (QStringList{FrontPrompt, BackPrompt}));
    // The window repeats the job itself here, so the printer is asked for a single copy per job.
    // With no jobs, as for -2 and 0, the loop checks nothing and the title list alone decides.
    for (const RecordedJob &job : sink.jobs()) {
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.spec.copies, 1);
        EXPECT_EQ(job.sheets(), 1);
    }
}

// Zero and negative counts both mean no job, yet the prompts still appear. With 3 and 1 the three
// front jobs come before the back one: copies are grouped by page, not interleaved.
INSTANTIATE_TEST_SUITE_P(
    Table, CopiesTest,
    ::testing::Values(
        CopiesCase{0, 1, {"Testbeleg - Rückseite"}},
        CopiesCase{3, 1, {"Testbeleg", "Testbeleg", "Testbeleg", "Testbeleg - Rückseite"}},
        CopiesCase{1, 0, {"Testbeleg"}}, CopiesCase{-2, 0, {}},
        CopiesCase{2, 2, {"Testbeleg", "Testbeleg", "Testbeleg - Rückseite", "Testbeleg - Rückseite"}}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

// --- prompts, check boxes, rows ---------------------------------------------

TEST_F(PrintWindowTest, cancelAtOnePromptStillOffersTheNextPage) {
    dvltest::MessageRecorder messages;
    // One answer is queued for two prompts; the second gets the recorder's default, which lets the
    // back page print.
    messages.answerNext(MsgButton::Cancel);
    auto window = openWindow(twoPages());
    click(*window, "BtnOK");
    EXPECT_EQ(messages.texts(), (QStringList{FrontPrompt, BackPrompt}));
    // Stops the test before the indexed checks below if the number of messages is wrong.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Information);
    EXPECT_EQ(messages.messages()[0].buttons, MsgButton::Ok | MsgButton::Cancel);
    EXPECT_EQ(sink.titles(), QStringList{"Testbeleg - Rückseite"});
    // Cancelling a single prompt does not cancel the window: it still closes as accepted once the
    // remaining page is printed.
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PrintWindowTest, cancelAtTheLastPromptKeepsTheFirstPage) {
    dvltest::MessageRecorder messages;
    // Answers are used up in the order the prompts appear, so Ok belongs to the front page and
    // Cancel to the back page.
    messages.answerNext(MsgButton::Ok);
    messages.answerNext(MsgButton::Cancel);
    auto window = openWindow(twoPages());
    click(*window, "BtnOK");
    EXPECT_EQ(sink.titles(), QStringList{"Testbeleg"});
    ASSERT_EQ(sink.count(), 1);
    ASSERT_EQ(sink.job(0).canvas.texts().size(), 1);
    EXPECT_EQ(sink.job(0).canvas.texts()[0].text, "Absender GmbH");
    EXPECT_EQ(sink.job(0).canvas.texts()[0].x, 280);
    EXPECT_EQ(sink.job(0).canvas.texts()[0].y, 180);
    EXPECT_EQ(sink.job(0).canvas.texts()[0].font, FontSpec{}); // "Courier New" 40
}

TEST_F(PrintWindowTest, uncheckedPageShowsNoPromptAndPrintsNothing) {
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    QCheckBox *front = window->pageBox(0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->text(), "Testbeleg");
    EXPECT_TRUE(front->isChecked());
    // Clicks near the left edge, on the box itself. QTest aims at the centre of a widget by
    // default, and in a wide check box that can lie beyond the text, where a click does not toggle
    // it.
    QTest::mouseClick(front, Qt::LeftButton, {}, QPoint(5, front->height() / 2));
    EXPECT_FALSE(front->isChecked());
    click(*window, "BtnOK");
    EXPECT_EQ(messages.texts(), QStringList{BackPrompt});
    EXPECT_EQ(sink.titles(), QStringList{"Testbeleg - Rückseite"});
}

TEST_F(PrintWindowTest, pageBoxIsUncheckedAndDisabledWhenItsFieldIsEmpty) {
    // Document 2 gets no Memo, so the enabledWhen condition of the back page fails while the front
    // page is unaffected.
    addDocument(2, {{"Feld1", "Nur Vorderseite"}});
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages(), 2);
    EXPECT_TRUE(window->pageBox(0)->isEnabled());
    EXPECT_FALSE(window->pageBox(1)->isChecked());
    EXPECT_FALSE(window->pageBox(1)->isEnabled());
    click(*window, "BtnOK");
    EXPECT_EQ(messages.texts(), QStringList{FrontPrompt});
    EXPECT_EQ(sink.titles(), QStringList{"Testbeleg"});
}

TEST_F(PrintWindowTest, pageBoxesHideAndProgressBarShowsWhilePrinting) {
    // The start values are the opposite of what is expected, so the test also fails if the routine
    // never runs.
    bool barVisible = false, boxVisible = true;
    int barValue = -1;
    PrintWindowDef def = twoPages();
    // Capturing by reference works because the routine runs inside the click below, while these
    // variables still exist.
    def.pages[0].routine = [&](PageRun &run) {
        run.progress(10);
        // Progress values are absolute: after 10 and 50 the bar must stand at 50, not at 60.
        run.progress(50);
        barVisible = run.window.progressBar()->isVisible();
        barValue = run.window.progressBar()->value();
        boxVisible = run.window.pageBox(0)->isVisible();
    };
    dvltest::MessageRecorder messages;
    auto window = openWindow(def);
    EXPECT_FALSE(window->progressBar()->isVisible());
    click(*window, "BtnOK");
    EXPECT_TRUE(barVisible);
    EXPECT_EQ(barValue, 50);
    EXPECT_FALSE(boxVisible);
    EXPECT_FALSE(window->progressBar()->isVisible());
}

// A function rather than an object because it serves as the template argument of
// DeclaredPrintWindow. The static inside gives the same object on every call, which the address
// comparison in the test relies on.
const PrintWindowDef &declaredDef() {
    static const PrintWindowDef def{.caption = QStringLiteral("Testbeleg - DRUCK"),
                                    .objectName = QStringLiteral("frmTest_d"),
                                    .pages = {frontPage()},
                                    .progressMaximum = 21};
    return def;
}

TEST_F(PrintWindowTest, aDeclaredWindowTakesItsNameAndProgressRangeFromItsDefinition) {
    DeclaredPrintWindow<declaredDef> window(context);
    window.setJobSink(&sink);
    EXPECT_EQ(&DeclaredPrintWindow<declaredDef>::printDef(), &declaredDef());
    EXPECT_EQ(window.windowTitle(), "Testbeleg - DRUCK");
    EXPECT_EQ(window.objectName(), "frmTest_d");
    // The range must be in place as soon as the window is built, before a document is found or
    // anything is printed.
    EXPECT_EQ(std::pair(window.progressBar()->minimum(), window.progressBar()->maximum()), std::pair(0, 21));
    ASSERT_TRUE(window.findDocument(1));
    window.show();
    dvltest::MessageRecorder messages;
    click(window, "BtnOK");
    EXPECT_EQ(sink.titles(), QStringList{"Testbeleg"});
    // A print run must leave the declared maximum alone and not fall back to 100.
    EXPECT_EQ(window.progressBar()->maximum(), 21);

    // Without them: no name, 0 to 100.
    auto plain = openWindow(twoPages());
    EXPECT_TRUE(plain->objectName().isEmpty());
    EXPECT_EQ(std::pair(plain->progressBar()->minimum(), plain->progressBar()->maximum()), std::pair(0, 100));
}

TEST_F(PrintWindowTest, pageWithoutSettingsRowIsSkippedSilently) {
    PrintWindowDef def = twoPages();
    // The main row still exists, so only the lookup for the front page fails and the printer
    // choice is not touched by it.
    def.mainRow = FrontRow;
    def.pages[0].settingsRow = QStringLiteral("GIBT ES NICHT");
    dvltest::MessageRecorder messages;
    auto window = openWindow(def);
    click(*window, "BtnOK");
    EXPECT_EQ(messages.texts(), QStringList{BackPrompt});
    EXPECT_EQ(sink.titles(), QStringList{"Testbeleg - Rückseite"});
}

TEST_F(PrintWindowTest, pageWithoutCheckBoxPrintsOnlyWhenOfferedAndWithoutPromptWhenItHasNone) {
    PrintWindowDef def = twoPages();
    for (PageDef &page : def.pages) {
        page.checkBox.clear();
        page.prompt.clear();
    }
    // Document 1 has text in Feld2 and prints both pages; document 2 has none and prints the first
    // page alone.
    def.pages[1].offeredWhen = anyFieldHasText({QStringLiteral("Feld2")});
    addDocument(2, {{"Feld1", "Nur Vorderseite"}});
    for (int belegNr : {1, 2}) {
        // Both rounds share the sink, so the two jobs of document 1 would otherwise be counted
        // again for document 2.
        sink.clear();
        dvltest::MessageRecorder messages;
        auto window = openWindow(def, belegNr);
        // A page without a check box still keeps its place in the list; asking for its box gives
        // null.
        EXPECT_EQ(window->pageBox(0), nullptr);
        click(*window, "BtnOK");
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(sink.count(), belegNr == 1 ? 2 : 1) << belegNr;
    }
}

// --- printers ---------------------------------------------------------------

TEST_F(PrintWindowTest, schnittstMinusOnePrintsOnTheDefaultPrinter) {
    // The default is given as "beta" but must match "Beta", so the comparison ignores case and the
    // window shows the spelling from the list.
    Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta", "Gamma"}, "beta");
    setRow(FrontRow, {{"schnittst", -1}});
    setRow(BackRow, {{"schnittst", 2}}); // only the main row chooses the printer
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    EXPECT_EQ(window->printerIndex(), 1);
    EXPECT_EQ(window->statusText(), "Drucker: Beta");
    click(*window, "BtnOK");
    ASSERT_EQ(sink.count(), 2);
    for (const RecordedJob &job : sink.jobs()) {
        EXPECT_EQ(job.spec.printerIndex, 1);
        EXPECT_EQ(job.printerName, "Beta");
    }
}

// A printer list, the system's default printer, the stored index, and the name the window should
// settle on.
struct PrinterCase {
    QStringList printers;
    QString defaultPrinter;
    int schnittst;
    QString expected;
};

class PrinterChoiceTest : public PrintWindowTest, public ::testing::WithParamInterface<PrinterCase> {};

// The chosen name must agree in three places: the window, its status text and the job that reaches
// the sink.
TEST_P(PrinterChoiceTest, storedIndexChoosesThePrinterAndFallsBackWithoutCrashing) {
    const PrinterCase &c = GetParam();
    Printers::setSystemPrintersForTest(c.printers, c.defaultPrinter);
    setRow(FrontRow, {{"schnittst", c.schnittst}});
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    EXPECT_EQ(window->printerName(), c.expected);
    EXPECT_EQ(window->statusText(), "Drucker: " + c.expected);
    click(*window, "BtnOK");
    ASSERT_EQ(sink.count(), 2);
    EXPECT_EQ(sink.job(0).printerName, c.expected);
}

// The PDF target follows the real printers, so with three of them index 3 is still valid and means
// PDF. Any other index outside the list, such as -1, -7 or 9, takes the default printer. If that
// is empty or unknown, as with "Zeta", the first entry is used. With no printers the PDF target is
// itself the first entry, whatever default is named.
INSTANTIATE_TEST_SUITE_P(Table, PrinterChoiceTest,
                         ::testing::Values(PrinterCase{{"Alpha", "Beta", "Gamma"}, "Beta", 0, "Alpha"},
                                           PrinterCase{{"Alpha", "Beta", "Gamma"}, "Beta", 2, "Gamma"},
                                           PrinterCase{{"Alpha", "Beta", "Gamma"}, "Beta", 3, "PDF-Datei"},
                                           PrinterCase{{"Alpha", "Beta", "Gamma"}, "", -1, "Alpha"},
                                           PrinterCase{{"Alpha", "Beta", "Gamma"}, "Zeta", -1, "Alpha"},
                                           PrinterCase{{"Alpha", "Beta", "Gamma"}, "Gamma", 9, "Gamma"},
                                           PrinterCase{{"Alpha", "Beta", "Gamma"}, "", 9, "Alpha"},
                                           PrinterCase{{"Alpha", "Beta", "Gamma"}, "Beta", -7, "Beta"},
                                           PrinterCase{{}, "", -1, "PDF-Datei"},
                                           PrinterCase{{}, "", 0, "PDF-Datei"},
                                           PrinterCase{{}, "Alpha", 5, "PDF-Datei"}),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(PrintWindowTest, missingMainRowFallsBackToTheDefaultPrinter) {
    Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Beta");
    PrintWindowDef def = twoPages();
    // With no main row there is no stored index to read, so the choice goes the same way as for an
    // index outside the list.
    def.mainRow = QStringLiteral("GIBT ES NICHT");
    auto window = openWindow(def);
    EXPECT_EQ(window->statusText(), "Drucker: Beta");
}

// --- calibration and jobs ---------------------------------------------------

TEST_F(PrintWindowTest, eachPagePrintsWithTheCalibrationOfItsOwnRow) {
    setRow(FrontRow, {{"spalte", 20}, {"zeile", 10}});
    setRow(BackRow, {{"spalte", -15}, {"zeile", 30}});
    PrintWindowDef def = twoPages();
    def.pages.append(backPage());
    def.pages[2].jobTitle = QStringLiteral("Vertauscht");
    def.pages[2].calibration = Calibration::Swapped;
    dvltest::MessageRecorder messages;
    auto window = openWindow(def);
    click(*window, "BtnOK");
    ASSERT_EQ(sink.count(), 3);
    // Printable area 200 x 287 mm: centring 50 and -50.
    EXPECT_EQ(sink.job(0).frame, (PageFrame{70, -40}));
    EXPECT_EQ(sink.job(1).frame, (PageFrame{35, -20}));
    EXPECT_EQ(sink.job(2).frame, (PageFrame{80, -65})); // zeile moves left, spalte down
    // The horizontal offset is subtracted and the vertical one added: 280 - 70 = 210 and 120 - 40
    // = 80.
    EXPECT_EQ(sink.job(0).frame.toPrintable(280, 120), QPointF(210, 80));
}

TEST_F(PrintWindowTest, severalSheetsInOneJobAskThePrinterForTheCopies) {
    for (int pos = 1; pos <= 5; ++pos)
        addItem(1, pos, QStringLiteral("Position %1").arg(pos));
    // Belongs to another document and must not show up, which proves that the routine sees the
    // items of the current document alone.
    addItem(2, 1, QStringLiteral("fremd"));
    setRow(FrontRow, {{"Anzahl_Kopien", 3}});
    PrintWindowDef def{
        .caption = QStringLiteral("Druck Lieferantenerklärung"),
        .pages = {PageDef{
            .settingsRow = FrontRow,
            .jobTitleOf =
                [](PrintWindowBase &w) {
                    // Built from the document the window stands on, so the title ends in 1 here.
                    return "Lieferantenerklärung BelegNr.: " + w.document()->text("Belegnr");
                },
            .copies = CopyMode::FromPrinter,
            .routine =
                [](PageRun &run) {
                    // Inside the lambda a failed ASSERT leaves just the routine, before the null
                    // pointer would be used.
                    ASSERT_NE(run.positions, nullptr);
                    int onSheet = 0;
                    for (run.positions->first(); !run.positions->eof(); run.positions->next()) {
                        // Two positions fit on a sheet, and the new page starts only when a third
                        // one is waiting, so no empty sheet trails the job. Five positions give
                        // sheets of 2, 2 and 1.
                        if (onSheet == 2) {
                            run.canvas.newPage();
                            onSheet = 0;
                        }
                        // The counter is used before it is raised, so lines land at 600 and 650.
                        // Position 5 opens the third sheet at 600, and sheets count from 0, hence
                        // sheet 2 below.
                        run.canvas.drawText(230, 600 + 50 * onSheet++, run.positions->text("Text"));
                    }
                },
        }},
        .okCaption = QStringLiteral("&Drucken"),
        .progressBar = false,
    };
    auto window = openWindow(def);
    EXPECT_EQ(window->findChild<QPushButton *>("BtnOK")->text(), "&Drucken");
    click(*window, "BtnOK");
    ASSERT_EQ(sink.count(), 1);
    const RecordedJob &job = sink.job(0);
    EXPECT_EQ(job.spec.title, "Lieferantenerklärung BelegNr.: 1");
    // One job carries the copy count to the printer, unlike the default mode, where three copies
    // would be three jobs.
    EXPECT_EQ(job.spec.copies, 3);
    EXPECT_EQ(job.sheets(), 3);
    const CanvasItem *last = job.canvas.findText("Position 5");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->sheet, 2);
    EXPECT_EQ(last->y, 600);
    EXPECT_EQ(job.canvas.findText("fremd"), nullptr);
}

// The page has a prompt, but with zero copies requested from the printer it is not shown. In the
// default mode the prompt appears even for zero copies. The window closes either way.
TEST_F(PrintWindowTest, askingThePrinterForNoCopiesPrintsNothingAndAsksNothing) {
    setRow(FrontRow, {{"Anzahl_Kopien", 0}});
    PageDef page = frontPage();
    page.copies = CopyMode::FromPrinter;
    dvltest::MessageRecorder messages;
    auto window = openWindow(PrintWindowDef{.pages = {page}});
    click(*window, "BtnOK");
    EXPECT_EQ(sink.count(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(window->isVisible());
}

// Two copies of three sheets make six jobs, with all sheets of one copy before the next copy. The
// copy number starts at 0 and the sheet number at 1.
TEST_F(PrintWindowTest, pageNumbersRunPerCopyEachSheetItsOwnJob) {
    setRow(FrontRow, {{"Anzahl_Kopien", 2}});
    PrintWindowDef def{
        .pages = {PageDef{
            .settingsRow = FrontRow,
            .jobTitle = QStringLiteral("CMR"),
            .sheetsPerCopy = [](PrintWindowBase &) { return 3; },
            .routine =
                [](PageRun &run) {
                    run.canvas.drawText(0, 0, QStringLiteral("%1/%2").arg(run.copy).arg(run.sheet));
                },
        }},
    };
    auto window = openWindow(def);
    click(*window, "BtnOK");
    QStringList order;
    // value(0) yields an empty item for a job without texts, so such a job shows up as a mismatch
    // and not as an access out of range.
    for (const RecordedJob &job : sink.jobs())
        order << job.canvas.texts().value(0).text;
    EXPECT_EQ(order, (QStringList{"0/1", "0/2", "0/3", "1/1", "1/2", "1/3"}));
}

TEST_F(PrintWindowTest, onceIgnoresTheCopiesAndSidewaysPagesSwapTheSheet) {
    setRow(BackRow, {{"Anzahl_Kopien", 3}});
    PrintWindowDef def = twoPages();
    // The back row asks for three copies, but Once prints the page a single time: one front job
    // and one back job.
    def.pages[1].copies = CopyMode::Once;
    def.pages[1].sideways = true;
    dvltest::MessageRecorder messages;
    auto window = openWindow(def);
    click(*window, "BtnOK");
    ASSERT_EQ(sink.count(), 2);
    EXPECT_TRUE(sink.job(1).spec.sideways);
    EXPECT_EQ(sink.job(1).frame, (PageFrame{50, -50})); // 287 x 200 mm on 2970 x 2100
}

TEST_F(PrintWindowTest, aJobThatCannotStartIsReportedAndStopsTheRun) {
    // A null job is how a sink says that printing could not start. The sink is declared before the
    // window so that it outlives it.
    struct FailingSink : JobSink {
        std::unique_ptr<PrintJob> begin(const JobSpec &) override { return nullptr; }
    } failing;
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    window->setJobSink(&failing);
    click(*window, "BtnOK");
    // The two messages are the front prompt and the error. A back prompt would be a third one, so
    // the count also shows that the run stopped.
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts()[1],
              "Der Druckauftrag \"Testbeleg\" konnte auf dem Drucker \"PDF-Datei\" nicht gestartet werden.");
    EXPECT_EQ(messages.messages()[1].kind, MsgKind::Error);
}

// --- window -----------------------------------------------------------------

TEST_F(PrintWindowTest, showsDocumentNumberCopiesAndPrinter) {
    setRow(FrontRow, {{"Anzahl_Kopien", 4}});
    setRow(BackRow, {{"Anzahl_Kopien", 2}});
    auto window = openWindow(twoPages());
    EXPECT_EQ(window->windowTitle(), "Testbeleg - DRUCK");
    QStringList texts;
    // These captions are looked for by text, while the value labels further down are found by
    // object name.
    for (QLabel *l : window->findChildren<QLabel *>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("BelegNr. :"));
    EXPECT_TRUE(texts.contains("Anzahl Kopien : "));
    EXPECT_EQ(label(*window, "DBTextBelegNr"), "1");
    EXPECT_EQ(label(*window, "DBTextKopien"), "4");
    EXPECT_EQ(window->statusText(), "Drucker: PDF-Datei");
    EXPECT_EQ(window->findChild<QPushButton *>("BtnOK")->text(), "OK");
    EXPECT_EQ(window->findChild<QPushButton *>("SpeedButton2")->text(), "Abbrechen");
    QMenu *menu = window->findChild<QMenu *>("Drucker1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Drucker...");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "&Einrichten");
    EXPECT_EQ(menu->actions()[1]->text(), "&Justieren");
    // The copies follow the settings row that is current.
    ASSERT_TRUE(benutz->findKey({BackRow}));
    EXPECT_EQ(label(*window, "DBTextKopien"), "2");
}

TEST_F(PrintWindowTest, abbrechenAndEscapeCloseWithoutPrinting) {
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    click(*window, "SpeedButton2");
    EXPECT_FALSE(window->isVisible());
    // Unlike a cancelled prompt, closing this way reports Rejected.
    EXPECT_EQ(window->result(), QDialog::Rejected);
    window = openWindow(twoPages());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(sink.count(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Return must do nothing unless enterPrints is set, and the window then has to stay open instead
// of closing without printing.
TEST_F(PrintWindowTest, enterPrintsOnlyWhereTheWindowSaysSo) {
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(sink.count(), 0);
    PrintWindowDef def = twoPages();
    def.enterPrints = true;
    window = openWindow(def);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(sink.count(), 2);
}

TEST_F(PrintWindowTest, postErrorShowsTheErrorAndThatNothingWasStored) {
    auto window = openWindow(twoPages());
    db::Table &doc = *window->document();
    ASSERT_TRUE(doc.append());
    // Document 1 already holds this key, so the post must fail on the duplicate.
    doc.setValue("Belegnr", 1); // taken
    dvltest::MessageRecorder messages;
    EXPECT_FALSE(PrintWindowBase::postDocument(doc));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.texts()[0], doc.lastError() + "\rDaten konnten nicht gespeichert werden!");
    EXPECT_FALSE(doc.lastError().isEmpty());
    // The record stays in edit mode after the failure, so what was entered is not lost.
    EXPECT_TRUE(doc.isEditing());
}

// --- printer menu -----------------------------------------------------------

void answerPrintDialog(bool accept) {
    dvltest::onNextModal([accept](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

TEST_F(PrintWindowTest, einrichtenStoresTheChosenPrinterInTheMainRowOnlyOnOk) {
    Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Alpha");
    setRow(FrontRow, {{"schnittst", 1}});
    auto window = openWindow(twoPages());
    EXPECT_EQ(window->statusText(), "Drucker: Beta");

    answerPrintDialog(false);
    window->Druckereinrichten1Click();
    EXPECT_EQ(rowValue(FrontRow, "schnittst").toInt(), 1);
    EXPECT_EQ(window->statusText(), "Drucker: Beta");

    // Without CUPS the system dialog offers printing to a PDF file, which is
    // the PDF target of the list.
    answerPrintDialog(true);
    window->Druckereinrichten1Click();
    // Alpha is 0 and Beta is 1, so the PDF target is stored as 2. The back row keeps its 0, as
    // only the main row is written by default.
    EXPECT_EQ(rowValue(FrontRow, "schnittst").toInt(), 2);
    EXPECT_EQ(rowValue(BackRow, "schnittst").toInt(), 0);
    EXPECT_EQ(window->statusText(), "Drucker: PDF-Datei");
}

TEST_F(PrintWindowTest, einrichtenCanStoreIntoSeveralRowsEvenOnCancel) {
    Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Beta");
    // -1 resolves to the default printer Beta. Even after Cancel both rows receive its real index
    // 1, so the -1 in the front row is replaced.
    setRow(FrontRow, {{"schnittst", -1}});
    PrintWindowDef def = twoPages();
    def.setupRows = {FrontRow, BackRow};
    def.setupStoresOnCancel = true;
    auto window = openWindow(def);
    answerPrintDialog(false);
    window->Druckereinrichten1Click();
    EXPECT_EQ(rowValue(FrontRow, "schnittst").toInt(), 1);
    EXPECT_EQ(rowValue(BackRow, "schnittst").toInt(), 1);
}

// The dialog comes before the prompt, so cancelling it for the front page suppresses that page's
// prompt as well.
TEST_F(PrintWindowTest, printDialogBeforeAPageCancelledSkipsOnlyThatPage) {
    Printers::setSystemPrintersForTest(QStringList{"Alpha"}, "Alpha");
    PrintWindowDef def = twoPages();
    for (PageDef &page : def.pages)
        page.printDialogFirst = true;
    dvltest::MessageRecorder messages;
    auto window = openWindow(def);
    answerPrintDialog(false);
    // The second dialog appears after the first closed.
    QTimer::singleShot(300, [] { answerPrintDialog(true); });
    click(*window, "BtnOK");
    EXPECT_EQ(messages.texts(), QStringList{BackPrompt});
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.job(0).spec.title, "Testbeleg - Rückseite");
    // The printer chosen there is used, but not stored.
    EXPECT_EQ(sink.job(0).printerName, "PDF-Datei");
    EXPECT_EQ(rowValue(FrontRow, "schnittst").toInt(), 0);
}

// The parent sits in a corner of the screen, so a window centred on its parent would miss the
// target clearly. The tolerance of 2 allows for rounding of odd sizes.
TEST_F(PrintWindowTest, aWindowMayBeCentredOnTheScreen) {
    QWidget entry;
    entry.setGeometry(10, 10, 200, 150);
    entry.show();
    PrintWindowDef def = twoPages();
    def.clientSize = {290, 138};
    def.centredOnScreen = true;
    PrintWindowBase window(context, def, &entry);
    window.show();
    QApplication::processEvents();
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 2);
}

TEST_F(PrintWindowTest, printDialogHookAnswersInPlaceOfTheSystemDialog) {
    Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Alpha");
    PrintWindowDef def = twoPages();
    for (PageDef &page : def.pages)
        page.printDialogFirst = true;
    // Front: cancelled; back: "Beta" chosen. "&Einrichten" then offers Beta.
    QList<std::optional<int>> answers{std::nullopt, 1, 0};
    QList<int> offered;
    // Records the index offered each time and returns the next prepared answer, where nullopt
    // means cancelled. There must be one answer for every dialog, since takeFirst needs a list
    // that is not empty.
    PrintWindowBase::printDialog = [&](PrintWindowBase &, int current) {
        offered << current;
        return answers.takeFirst();
    };
    dvltest::MessageRecorder messages;
    auto window = openWindow(def);
    click(*window, "BtnOK");
    EXPECT_EQ(messages.texts(), QStringList{BackPrompt});
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.job(0).printerName, "Beta");
    EXPECT_EQ(rowValue(FrontRow, "schnittst").toInt(), 0);
    window->Druckereinrichten1Click();
    // The cancelled front dialog leaves index 0, so the back page is offered 0 again. Choosing 1
    // there lasts for the window and is offered to the third dialog, though the stored row still
    // holds 0.
    EXPECT_EQ(offered, (QList<int>{0, 0, 1}));
    EXPECT_EQ(rowValue(FrontRow, "schnittst").toInt(), 0);
    EXPECT_EQ(window->statusText(), "Drucker: Alpha");
}

TEST_F(PrintWindowTest, justierenShowsTheSettingsWindowThenTheMainRowAgain) {
    setRow(FrontRow, {{"Anzahl_Kopien", 4}});
    db::Table *seen = nullptr;
    // Stands in for the settings window. It ends with the back row current and the edit not
    // posted, so the check that "spalte" reads 12 from a fresh table shows that returning to the
    // main row stores pending changes.
    PrintWindowBase::justieren = [&](db::Table &tb, QWidget *parent) {
        seen = &tb;
        EXPECT_NE(parent, nullptr);
        // The user calibrates another form and leaves its row current.
        ASSERT_TRUE(tb.findKey({BackRow}));
        tb.edit();
        tb.setValue("Anzahl_Kopien", 7);
        tb.setValue("spalte", 12);
    };
    dvltest::MessageRecorder messages;
    auto window = openWindow(twoPages());
    window->DruckerJustieren1Click();
    EXPECT_EQ(seen, benutz.get());
    EXPECT_EQ(benutz->text("name"), FrontRow);
    EXPECT_EQ(label(*window, "DBTextKopien"), "4");
    EXPECT_EQ(rowValue(BackRow, "spalte").toInt(), 12);
    click(*window, "BtnOK");
    // The front page gives jobs 0 to 3 and the back page jobs 4 to 10, so job 10 is a back page
    // with the new offset, 50 + 12 = 62.
    ASSERT_EQ(sink.count(), 4 + 7);
    EXPECT_EQ(sink.job(10).frame.xOffset, 50 + 12);
}

TEST_F(PrintWindowTest, justierenOpensThePrinterSettingsWindowByDefault) {
    // SetUp clears the hook, so the default has to be put back to get the real settings window.
    PrintWindowBase::justieren = &PrintWindowBase::defaultJustieren;
    auto window = openWindow(twoPages());
    QString shownTitle;
    // Must be armed before the click handler is called, and has to close the window, because the
    // call waits for it.
    dvltest::onNextModal([&](QWidget *modal) {
        shownTitle = modal->windowTitle();
        modal->close();
    });
    window->DruckerJustieren1Click();
    EXPECT_EQ(shownTitle, QStringLiteral("Drucker - Justierung"));
    EXPECT_EQ(benutz->text("name"), FrontRow);
}

// With no hook set nothing opens, but the cursor still returns from the back row to the main row.
TEST_F(PrintWindowTest, justierenWithoutSettingsWindowKeepsTheMainRow) {
    auto window = openWindow(twoPages());
    ASSERT_TRUE(benutz->findKey({BackRow}));
    window->DruckerJustieren1Click();
    EXPECT_EQ(benutz->text("name"), FrontRow);
}

} // namespace

// Both rounds store index 1 through the hook. The open window moves from Alpha to Beta only when
// reselectAfterCalibration is set; otherwise the stored row and the printer in use differ until a
// window is opened again.
TEST_F(PrintWindowTest, justierenSelectsThePrinterAgainOnlyWhereTheWindowAsksForIt) {
    Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Alpha");
    PrintWindowBase::justieren = [](db::Table &tb, QWidget *) {
        ASSERT_TRUE(tb.findKey({FrontRow}));
        tb.edit();
        tb.setValue("schnittst", 1);
    };
    for (const bool reselect : {false, true}) {
        SCOPED_TRACE(reselect ? "reselects" : "keeps");
        // The first round leaves index 1 in the row, so it is set back to 0 to let the second
        // window start on Alpha too.
        setRow(FrontRow, {{"schnittst", 0}});
        PrintWindowDef def = twoPages();
        def.reselectAfterCalibration = reselect;
        auto window = openWindow(def);
        window->DruckerJustieren1Click();
        EXPECT_EQ(window->statusText(), reselect ? "Drucker: Beta" : "Drucker: Alpha");
        EXPECT_EQ(window->printerIndex(), reselect ? 1 : 0);
        EXPECT_EQ(rowValue(FrontRow, "schnittst").toInt(), 1);
    }
}
