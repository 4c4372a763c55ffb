// The print window of the EUR.1 on a recording job sink: which pages print,
// how often, with which prompt, title, printer and calibration.
#include "eurfixture.h"
#include "movecertonepages.h"
#include "print/printers.h"
#include "print/printjob.h"
#include "tfrmmovecertone_d.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::movecertone;
using print::RecordedJob;
using print::RecordingJobSink;

namespace {

// The two prompts spell the form's name differently, EUR. 1 here and EUR.1 for the back, and the
// tests compare them exactly.
const QString frontPrompt = QStringLiteral("Bitte Formular EUR. 1 in Drucker einlegen !");
const QString backPrompt = QStringLiteral("Bitte Formular EUR.1 Rückseite in Drucker einlegen !");
const QString title = QStringLiteral("Export / Versand: EUR 1");

/// A document with an exporter on the front and a declaration line on the back.
const QVariantMap bothSides = {{"we1_1", "Vorne GmbH"}, {"We14_5", "Hinten"}};

// The window gets a pointer to the sink, which belongs to the fixture and so outlives the windows
// the tests create. A test opens the window, presses OK and then reads the jobs from the sink.
class EurPrintTest : public EurFixture {
protected:
    void SetUp() override {
        EurFixture::SetUp();
        // The settings rows name a printer by its place in this list, so 0 is Drucker A, the
        // default, and 1 is Drucker B.
        print::Printers::setSystemPrintersForTest(QStringList{"Drucker A", "Drucker B"}, "Drucker A");
    }
    /// Starts the module on document 1 and opens its print window on it.
    std::unique_ptr<Tfrmmovecertone_d> openPrint(const QVariantMap &values) {
        // The document is stored before the module starts on it, and the sink is set before the
        // window is shown, so no job goes to a printer. The checks are EXPECTs because an ASSERT
        // cannot be used in a function that returns a value.
        addDocument(1, values);
        EXPECT_EQ(start({"EDIT", "1"}), module::EntryWindow::StartResult::OpenWindow);
        auto w = std::make_unique<Tfrmmovecertone_d>(context());
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(1));
        w->show();
        return w;
    }
    static void ok(Tfrmmovecertone_d &w) {
        // The click is handled before the call returns, so the jobs and messages can be read
        // straight afterwards.
        QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    }
    /// "front" or "back" for each job, by what it printed.
    QStringList pagesPrinted() const {
        QStringList list;
        for (const RecordedJob &job : sink.jobs())
            list << (job.canvas.findText("Vorne GmbH") ? "front"
                     : job.canvas.findText("Hinten")   ? "back"
                                                       : "?");
        return list;
    }
    RecordingJobSink sink;
};

} // namespace

TEST_F(EurPrintTest, windowOffersBothPagesUnderTheirCaptions) {
    auto w = openPrint(bothSides);
    EXPECT_EQ(w->windowTitle(), "movecertone - Druck");
    ASSERT_NE(w->pageBox(0), nullptr);
    ASSERT_NE(w->pageBox(1), nullptr);
    EXPECT_EQ(w->pageBox(0)->text(), "Warenverkehrsbescheinigung");
    EXPECT_EQ(w->pageBox(1)->text(), "Erklärung des Ausführers / Exporteurs");
    EXPECT_TRUE(w->pageBox(0)->isChecked());
    EXPECT_TRUE(w->pageBox(1)->isChecked());
}

// The copies set in the two settings rows and the pages expected from them, in print order.
struct CopiesCase {
    int front, back;
    QStringList pages;
};

void PrintTo(const CopiesCase &c, std::ostream *os) {
    *os << "front " << c.front << ", back " << c.back;
}

class EurCopiesTest : public EurPrintTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(EurCopiesTest, frontPrintsItsRowsCopiesAsJobsAndTheBackAlwaysOnce) {
    const CopiesCase &c = GetParam();
    // The rows are written before the print window is opened.
    setRow(names::frontRow, c.front);
    setRow(names::backRow, c.back);
    dvltest::MessageRecorder messages;
    auto w = openPrint(bothSides);
    ok(*w);
    EXPECT_EQ(pagesPrinted(), c.pages);
    // One prompt per page, whatever the copies; information boxes with OK and Cancel.
    EXPECT_EQ(messages.texts(), (QStringList{frontPrompt, backPrompt}));
    for (const dvltest::ShownMessage &m : messages.messages()) {
        EXPECT_EQ(m.kind, MsgKind::Information);
        EXPECT_EQ(m.buttons, MsgButton::Ok | MsgButton::Cancel);
    }
    for (const RecordedJob &job : sink.jobs()) {
        EXPECT_EQ(job.spec.title, title);
        // Copies are made as separate jobs of one copy each: three fronts are three jobs, not one
        // job with a count of three.
        EXPECT_EQ(job.spec.copies, 1);
        EXPECT_TRUE(job.ended);
    }
    // A print run closes the window.
    EXPECT_FALSE(w->isVisible());
}

// Back counts of 3, 0, 5 and 1 all give a single back page, while the front follows its row down
// to 0.
INSTANTIATE_TEST_SUITE_P(Table, EurCopiesTest,
                         ::testing::Values(CopiesCase{3, 3, {"front", "front", "front", "back"}},
                                           CopiesCase{1, 0, {"front", "back"}}, CopiesCase{0, 5, {"back"}},
                                           CopiesCase{2, 1, {"front", "front", "back"}}),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(EurPrintTest, cancelAtAPromptSkipsThatPageOnly) {
    setRow(names::frontRow, 2);
    {
        dvltest::MessageRecorder messages;
        // The answer goes to the first prompt, the front's; the back prompt is still shown and its
        // page prints.
        messages.answerNext(MsgButton::Cancel);
        auto w = openPrint(bothSides);
        ok(*w);
        EXPECT_EQ(messages.texts(), (QStringList{frontPrompt, backPrompt}));
        EXPECT_EQ(pagesPrinted(), QStringList{"back"});
    }
    // The sink belongs to the fixture and still holds the back job of the first run.
    sink.clear();
    dvltest::MessageRecorder messages;
    messages.answerNext(MsgButton::Ok);
    // Answers are used up in the order they are given, so this one meets the back prompt. The
    // front has been accepted by then and prints its row's two copies.
    messages.answerNext(MsgButton::Cancel);
    // The window is built by hand because openPrint would store document 1 and start the module a
    // second time.
    auto w = std::make_unique<Tfrmmovecertone_d>(context());
    w->setJobSink(&sink);
    ASSERT_TRUE(w->findDocument(1));
    w->show();
    ok(*w);
    EXPECT_EQ(pagesPrinted(), (QStringList{"front", "front"}));
}

TEST_F(EurPrintTest, anUncheckedFrontPrintsOnlyTheBackWithoutTheFrontPrompt) {
    dvltest::MessageRecorder messages;
    auto w = openPrint(bothSides);
    // The box starts out checked, so one click clears it.
    QTest::mouseClick(w->pageBox(0), Qt::LeftButton);
    ASSERT_FALSE(w->pageBox(0)->isChecked());
    ok(*w);
    EXPECT_EQ(messages.texts(), QStringList{backPrompt});
    EXPECT_EQ(pagesPrinted(), QStringList{"back"});
}

struct BackBoxCase {
    const char *name;
    QVariantMap values;
    // Decides three things below: whether the back's box is enabled and checked, whether its
    // prompt appears, and whether one job or two are recorded.
    bool offered;
};

TEST_F(EurPrintTest, backPageIsOfferedByAnyOfItsFieldsAndOnlyByThem) {
    const BackBoxCase cases[] = {
        {"declaration line", {{"we1_1", "Vorne GmbH"}, {"We14_6", "Zeile 2"}}, true},
        {"place and date", {{"we1_1", "Vorne GmbH"}, {"we15_1", "Bonn, 01.03.2024"}}, true},
        {"ninth document", {{"we1_1", "Vorne GmbH"}, {"We14_11", "Rechnung"}}, true},
        {"last fact", {{"we1_1", "Vorne GmbH"}, {"We13_10", "Zehn"}}, true},
        {"first fact", {{"we1_1", "Vorne GmbH"}, {"we13_1", "Eins"}}, true},
        {"front only",
         {{"we1_1", "Vorne GmbH"}, {"we12_2", "Unterschrift"}, {"Eintrag28_1", "Kiste"}},
         false},
    };
    int nr = 1;
    for (const BackBoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Raised before its first use, so the cases get the documents 2 to 7.
        ++nr;
        addDocument(nr, c.values);
        // The module is started by the first case only; the later ones open their print window on
        // the same context.
        if (!m_session)
            ASSERT_EQ(start({"EDIT", QString::number(nr)}), module::EntryWindow::StartResult::OpenWindow);
        dvltest::MessageRecorder messages;
        // Each case counts its own jobs, so those of the case before have to go.
        sink.clear();
        Tfrmmovecertone_d w(context());
        w.setJobSink(&sink);
        ASSERT_TRUE(w.findDocument(nr));
        w.show();
        EXPECT_EQ(w.pageBox(1)->isEnabled(), c.offered);
        EXPECT_EQ(w.pageBox(1)->isChecked(), c.offered);
        ok(w);
        EXPECT_EQ(messages.texts().contains(backPrompt), c.offered);
        EXPECT_EQ(sink.count(), c.offered ? 2 : 1);
    }
}

TEST_F(EurPrintTest, eachPagePrintsWithItsOwnRowsCalibrationOnTheFrontRowsPrinter) {
    // After the copies come line offset, column offset and printer index, as the checks below
    // show: 12, 3 and Drucker B at index 1.
    setRow(names::frontRow, 1, 12, 3, 1);
    // Index 0 would be Drucker A, so a back job that followed its own row would differ from the
    // expected printer.
    setRow(names::backRow, 1, -7, 5, 0);
    dvltest::MessageRecorder messages;
    auto w = openPrint(bothSides);
    EXPECT_EQ(w->statusText(), "Drucker: Drucker B");
    ok(*w);
    ASSERT_EQ(sink.count(), 2);
    EXPECT_EQ(sink.job(0).spec.zeile, 12);
    EXPECT_EQ(sink.job(0).spec.spalte, 3);
    EXPECT_EQ(sink.job(1).spec.zeile, -7);
    EXPECT_EQ(sink.job(1).spec.spalte, 5);
    // The back row's printer is never applied.
    EXPECT_EQ(sink.job(0).printerName, "Drucker B");
    EXPECT_EQ(sink.job(1).printerName, "Drucker B");
}

TEST_F(EurPrintTest, aMissingBackRowSkipsTheBackSilently) {
    auto w = openPrint(bothSides);
    // The row is removed after the window has opened, since starting the module creates it. The
    // back box is checked at this point, yet neither a prompt nor a job for the back follows.
    ASSERT_TRUE(
        sharedDb().exec(QStringLiteral("DELETE FROM \"S_benutz\" WHERE \"name\" = ?"), {names::backRow}));
    dvltest::MessageRecorder messages;
    ok(*w);
    EXPECT_EQ(messages.texts(), QStringList{frontPrompt});
    EXPECT_EQ(pagesPrinted(), QStringList{"front"});
}

TEST_F(EurPrintTest, printedPagesCarryTheLayoutOfTheirRoutines) {
    dvltest::MessageRecorder messages;
    auto w = openPrint(
        {{"we1_1", "Vorne GmbH"}, {"Eintrag28_3", "R-28"}, {"we11_1", "EX-1"}, {"We14_5", "Hinten"}});
    ok(*w);
    ASSERT_EQ(sink.count(), 2);
    const print::RecordingCanvas &front = sink.job(0).canvas;
    // The search gives null when the text was not printed, so this check has to come before the
    // position is read.
    ASSERT_NE(front.findText("R-28"), nullptr);
    EXPECT_EQ(front.findText("R-28")->x, 1810);
    EXPECT_EQ(front.findText("R-28")->y, 2250);
    EXPECT_EQ(front.findText("EX-1")->font, narrowFont());
    // The canvas ends in the normal 35 font, although the narrow one was used for EX-1 on the same
    // page.
    EXPECT_EQ(front.font(), pageFont(35));
    const print::RecordingCanvas &back = sink.job(1).canvas;
    ASSERT_NE(back.findText("Hinten"), nullptr);
    EXPECT_EQ(back.findText("Hinten")->x, 420);
    EXPECT_EQ(back.findText("Hinten")->y, 540);
    // The back page is set in height 40, the front in 35.
    EXPECT_EQ(back.findText("Hinten")->font, pageFont(40));
}
