/*
 * Opens the EUR-MED print window in the test's own process and checks its prompts, its print jobs
 * and what it stores. The usual path is: put a document and settings rows in the database, get a
 * window from openWindow, click or press a key, then compare the recorded messages and the jobs in
 * the recording sink. That sink takes the place of a printer, so copies, offsets, texts and fonts
 * can be read back directly. The print command builds its window itself, so that test installs the
 * sink as the default for the length of the call.
 */
#include "medfixture.h"
#include "print/printjob.h"
#include "tfrmmedmovecert_d.h"
#include "ui/registryaccess.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::medmovecert;
using dvltest::MessageRecorder;
using print::RecordedJob;
using print::RecordingJobSink;

namespace {

class MedPrintWindowTest : public MedFixture {
protected:
    // Document 1 has front-page data only, so printing it gives a single prompt. Its one ticked
    // field, we7_1, is what the print command test later looks for as an "X".
    void SetUp() override {
        MedFixture::SetUp();
        addDocument(1, {{"we1_1", "Ausfuehrer"}, {"we7_1", true}, {"we7_2", "CH"}});
    }
    /// The print window as the entry window's print call makes it, placed on the document.
    std::unique_ptr<Tfrmmedmovecert_d> openWindow(int belegNr = 1) {
        // The module is started only while there is no entry window, so a second call in the same
        // test reuses it and adds just a new print window. The check is an EXPECT because the
        // ASSERT macros need a function that returns void.
        if (!m_window) {
            EXPECT_EQ(start({"EDIT", QString::number(belegNr)}), Result::OpenWindow);
        }
        auto w = std::make_unique<Tfrmmedmovecert_d>(context(), &window());
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(belegNr));
        w->show();
        return w;
    }
    // The click is handled inside this call, so prompts and jobs can be compared as soon as it
    // returns. A MessageRecorder has to exist before it if the test wants to see the prompts.
    static void clickOk(Tfrmmedmovecert_d &w) {
        QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    }
    // Call this before the step that opens the dialog, as that step blocks until the dialog is
    // closed. The lambda copies accept because it runs after this function has returned.
    static void answerPrintDialog(bool accept) {
        dvltest::onNextModal([accept](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            accept ? dialog->accept() : dialog->reject();
        });
    }
    // Shared by the windows of one test, so jobs add up from print to print until clear() is
    // called. As a fixture member it outlives the windows held in the test bodies.
    RecordingJobSink sink;
};

} // namespace

TEST_F(MedPrintWindowTest, windowOffersNoPageChoiceButTheBoldOptionAndThePrinterMenu) {
    auto w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("EUR-MED - DRUCK"));
    EXPECT_EQ(w->pageBox(0), nullptr);
    EXPECT_EQ(w->pageBox(1), nullptr);
    EXPECT_EQ(w->findChildren<QCheckBox *>().size(), 1);
    EXPECT_EQ(w->chk_1->text(), QStringLiteral("Felder Fett andrucken."));
    EXPECT_FALSE(w->chk_1->isChecked());
    EXPECT_EQ(w->findChild<QPushButton *>("BtnOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(w->findChild<QPushButton *>("SpeedButton2")->text(), QStringLiteral("Abbrechen"));
    QMenu *menu = w->findChild<QMenu *>("Drucker1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Drucker ..."));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("... &einrichten"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("... justieren"));
    EXPECT_EQ(w->statusText(), QStringLiteral("Drucker: PDF-Datei"));
}

// One row of the page table. The prompts and titles are listed in the order expected, with a title
// repeated for each copy, and the name becomes part of the test's name, so it must be unique and
// without spaces.
struct PagesCase {
    const char *name;
    QVariantMap back; // back-page fields of the document
    int frontCopies, backCopies;
    QStringList prompts;
    QStringList titles;
};

class MedPagesTest : public MedPrintWindowTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(MedPagesTest, backPageComesOnlyWithDataAndEachRowGivesItsCopies) {
    const PagesCase &c = GetParam();
    addDocument(2, c.back);
    setRow(names::frontRow, {{"Anzahl_Kopien", c.frontCopies}});
    setRow(names::backRow, {{"Anzahl_Kopien", c.backCopies}});
    MessageRecorder messages;
    auto w = openWindow(2);
    clickOk(*w);
    // A page is prompted for once, however many copies follow: with frontCopies 2 there is one
    // front prompt but two front jobs.
    EXPECT_EQ(messages.texts(), c.prompts);
    for (const dvltest::ShownMessage &m : messages.messages()) {
        EXPECT_EQ(m.kind, MsgKind::Information);
        EXPECT_EQ(m.buttons, MsgButton::Ok | MsgButton::Cancel);
    }
    EXPECT_EQ(sink.titles(), c.titles);
    // Every job starts afresh on the chosen printer: one copy, its own sheet.
    for (const RecordedJob &job : sink.jobs()) {
        EXPECT_TRUE(job.ended);
        // Copies come from repeating the job and not from the job's own copy count, so backCopies
        // 3 shows up as three jobs with copies 1.
        EXPECT_EQ(job.spec.copies, 1);
        EXPECT_EQ(job.sheets(), 1);
        EXPECT_EQ(job.printerName, QStringLiteral("PDF-Datei"));
    }
    // This holds for the row with zero copies too: the window ends as accepted although no job was
    // sent.
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());
}

const QString front = names::frontJobTitle, back = names::backJobTitle;

// In the first row the back allows one copy, yet no back prompt comes because the document has no
// back data. In the last row both prompts come but 0 copies leave the title list empty, so the
// copy count has no say in whether a page is prompted for.
INSTANTIATE_TEST_SUITE_P(
    Pages, MedPagesTest,
    ::testing::Values(
        PagesCase{"emptyBackPageIsNotOffered", {{"we1_1", "A"}}, 2, 1, {names::frontPrompt}, {front, front}},
        PagesCase{"we14_9AloneOffersTheBackPage",
                  {{"We14_9", "ohne Feld"}},
                  2,
                  1,
                  {names::frontPrompt, names::backPrompt},
                  {front, front, back}},
        PagesCase{"backRowCopiesAreHonoured",
                  {{"we15_2", "Unterschrift"}},
                  1,
                  3,
                  {names::frontPrompt, names::backPrompt},
                  {front, back, back, back}},
        PagesCase{"noCopiesPrintNothingAfterThePrompt",
                  {{"we13_1", "A"}},
                  0,
                  0,
                  {names::frontPrompt, names::backPrompt},
                  {}}),
    [](const auto &info) { return std::string(info.param.name); });

// We14_9 counts as back-page data but leaves no text on the canvas. The back job is sent all the
// same, after a front job for a document without front fields.
TEST_F(MedPrintWindowTest, we14_9AlonePrintsABackPageWithoutVisibleText) {
    addDocument(2, {{"We14_9", "ohne Feld"}});
    MessageRecorder messages;
    auto w = openWindow(2);
    clickOk(*w);
    ASSERT_EQ(sink.count(), 2);
    EXPECT_EQ(sink.job(1).spec.title, back);
    EXPECT_TRUE(sink.job(1).canvas.texts().isEmpty());
}

TEST_F(MedPrintWindowTest, cancelledPromptOrMissingRowSkipsOnlyThatPage) {
    addDocument(2, {{"we1_1", "A"}, {"we14_1", "Nachweis"}});
    {
        MessageRecorder messages;
        // Only the first prompt, the one for the front, is cancelled. The back prompt is answered
        // as usual and its job is the only one sent.
        messages.answerNext(MsgButton::Cancel);
        auto w = openWindow(2);
        clickOk(*w);
        EXPECT_EQ(messages.texts(), (QStringList{names::frontPrompt, names::backPrompt}));
        EXPECT_EQ(sink.titles(), QStringList{back});
    }
    sink.clear();
    // Without its row the back page gets neither prompt nor job, although we14_1 holds data. The
    // entry window is still there, so openWindow does not start the module again between this
    // delete and the print.
    ASSERT_TRUE(
        sharedDb().exec(QStringLiteral("DELETE FROM \"S_benutz\" WHERE \"name\" = ?"), {names::backRow}));
    MessageRecorder messages;
    auto w = openWindow(2);
    clickOk(*w);
    EXPECT_EQ(messages.texts(), QStringList{names::frontPrompt});
    EXPECT_EQ(sink.titles(), QStringList{front});
}

// The calibration moves the frame only: spalte is added to x and zeile to y, giving (60, -55) for
// the front and (30, -20) for the back. The texts keep their form positions on the canvas, such as
// x 220 for "A".
TEST_F(MedPrintWindowTest, eachPagePrintsWithTheCalibrationOfItsOwnRow) {
    addDocument(2, {{"we1_1", "A"}, {"we15_1", "Ort"}});
    setRow(names::frontRow, {{"spalte", 10}, {"zeile", -5}});
    setRow(names::backRow, {{"spalte", -20}, {"zeile", 30}});
    MessageRecorder messages;
    auto w = openWindow(2);
    clickOk(*w);
    ASSERT_EQ(sink.count(), 2);
    // Printable area 200 x 287 mm: centring gives 50 and -50.
    EXPECT_EQ(sink.job(0).frame.xOffset, 50 + 10);
    EXPECT_EQ(sink.job(0).frame.yOffset, -50 - 5);
    EXPECT_EQ(sink.job(1).frame.xOffset, 50 - 20);
    EXPECT_EQ(sink.job(1).frame.yOffset, -50 + 30);
    ASSERT_NE(sink.job(0).canvas.findText("A"), nullptr);
    EXPECT_EQ(sink.job(0).canvas.findText("A")->x, 220);
    ASSERT_NE(sink.job(1).canvas.findText("Ort"), nullptr);
    EXPECT_EQ(sink.job(1).canvas.findText("Ort")->y, 1970);
}

TEST_F(MedPrintWindowTest, boldOptionIsKeptInTheRegistryAndPrintsBothPagesBold) {
    addDocument(2, {{"we1_1", "Ausfuehrer"}, {"we11_2", "EX-1"}, {"we15_1", "Ort"}});
    MessageRecorder messages;
    {
        auto w = openWindow(2);
        EXPECT_FALSE(w->chk_1->isChecked());
        // The click is aimed near the left edge, where the tick box is. The default would be the
        // middle of the widget, which can lie outside the part of a check box that reacts to
        // clicks.
        QTest::mouseClick(w->chk_1, Qt::LeftButton, {}, QPoint(6, w->chk_1->height() / 2));
        EXPECT_TRUE(w->chk_1->isChecked());
        // The second argument is the opposite of the value expected, here and in the later read,
        // so a result that merely echoed it would fail. The read comes before Escape, which shows
        // that the click itself stores the option.
        EXPECT_TRUE(ReadValuesfromRegistry(names::printBoldValue, false).toBool());
        QTest::keyClick(w.get(), Qt::Key_Escape);
    }
    // A new window (as at the next start of the program) shows the option set and prints bold.
    m_window.reset();
    m_session.reset();
    auto w = openWindow(2);
    EXPECT_TRUE(w->chk_1->isChecked());
    clickOk(*w);
    ASSERT_EQ(sink.count(), 2);
    for (const RecordedJob &job : sink.jobs()) {
        // Without this check a job with no texts would pass the loop below unnoticed.
        ASSERT_FALSE(job.canvas.texts().isEmpty());
        for (const print::CanvasItem &item : job.canvas.texts())
            EXPECT_TRUE(item.font.bold) << item.text.toStdString();
    }
    EXPECT_EQ(sink.job(0).canvas.findText("EX-1")->font.height, 30);

    // Unticking is stored too, and the next print is regular again.
    sink.clear();
    // This window opens with the option ticked, as the registry still says so, and one click
    // therefore unticks it.
    auto again = openWindow(2);
    QTest::mouseClick(again->chk_1, Qt::LeftButton, {}, QPoint(6, again->chk_1->height() / 2));
    EXPECT_FALSE(ReadValuesfromRegistry(names::printBoldValue, true).toBool());
    clickOk(*again);
    ASSERT_EQ(sink.count(), 2);
    for (const RecordedJob &job : sink.jobs())
        for (const print::CanvasItem &item : job.canvas.texts())
            EXPECT_FALSE(item.font.bold) << item.text.toStdString();
}

TEST_F(MedPrintWindowTest, enterPrintsAndEscapeCloses) {
    {
        MessageRecorder messages;
        auto w = openWindow();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(sink.count(), 0);
        EXPECT_EQ(w->result(), QDialog::Rejected);
        EXPECT_FALSE(w->isVisible());
    }
    MessageRecorder messages;
    auto w = openWindow();
    // The option gets the focus on purpose: Return must print even from there.
    w->chk_1->setFocus();
    QTest::keyClick(w->chk_1, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{names::frontPrompt});
    EXPECT_EQ(sink.titles(), QStringList{front});
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // Enter is swallowed: the focused option is not changed by it.
    EXPECT_FALSE(w->chk_1->isChecked());
}

// The value -1 shows the system's default printer, Beta. After an accepted dialog both rows hold
// 2, the place of the PDF target after Alpha (0) and Beta (1), while a cancelled dialog leaves -1
// and does not write Beta's own 1.
TEST_F(MedPrintWindowTest, printerSetUpStoresIntoBothRowsOnOkAndNothingOnCancel) {
    print::Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Beta");
    setRow(names::frontRow, {{"schnittst", -1}});
    setRow(names::backRow, {{"schnittst", -1}});
    auto w = openWindow();
    EXPECT_EQ(w->statusText(), QStringLiteral("Drucker: Beta"));

    answerPrintDialog(false);
    w->Druckereinrichten1Click();
    EXPECT_EQ(rowValue(names::frontRow, "schnittst").toInt(), -1);
    EXPECT_EQ(rowValue(names::backRow, "schnittst").toInt(), -1);
    EXPECT_EQ(w->statusText(), QStringLiteral("Drucker: Beta"));

    // Without CUPS the dialog prints to a file: the PDF target of the list.
    answerPrintDialog(true);
    w->Druckereinrichten1Click();
    EXPECT_EQ(rowValue(names::frontRow, "schnittst").toInt(), 2);
    EXPECT_EQ(rowValue(names::backRow, "schnittst").toInt(), 2);
    EXPECT_EQ(w->statusText(), QStringLiteral("Drucker: PDF-Datei"));
}

TEST_F(MedPrintWindowTest, printCommandShowsOnlyThePrintWindowAndEnds) {
    // The sink has to be in place before start, which returns only after the print window has
    // closed. It is taken out again ahead of the checks, because an ASSERT may leave the test
    // early and the pointer would then outlive the fixture's sink.
    print::PrintWindowBase::setDefaultJobSinkForTest(&sink);
    MessageRecorder messages;
    QString shown;
    dvltest::onNextModal([&](QWidget *modal) {
        shown = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    EXPECT_EQ(start({"print", "1"}), Result::EndModule);
    print::PrintWindowBase::setDefaultJobSinkForTest(nullptr);
    EXPECT_EQ(shown, QStringLiteral("EUR-MED - DRUCK"));
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(messages.texts(), QStringList{names::frontPrompt});
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.job(0).spec.title, front);
    // The document's own texts, and the cross of the ticked cumulation statement.
    EXPECT_NE(sink.job(0).canvas.findText("Ausfuehrer"), nullptr);
    ASSERT_NE(sink.job(0).canvas.findText("X"), nullptr);
    EXPECT_EQ(sink.job(0).canvas.findText("X")->y, 880);
}
