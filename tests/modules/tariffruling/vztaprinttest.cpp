// Printing: the print window's two sides, their prompts, printer, offsets and
// copies, and one real PDF of both sheets measured with pdftotext.
#include "pdfwords.h"
#include "print/printers.h"
#include "print/printjob.h"
#include "tfrmvzta_d.h"
#include "vztafixture.h"

#include <QCheckBox>
#include <QPushButton>

using namespace dvl;
using namespace dvl::tariffruling;

namespace {

// Both prompts are compared whole with the recorded messages, so wording, spacing and the CR LF
// breaks all count.
const QString frontText = QStringLiteral("Bitte Formular Antrag auf Erteilung\r\neiner Verbindlichen "
                                         "Zolltarifauskunft\r\nin den Drucker einlegen !");
const QString backText = QStringLiteral(
    "Bitte Formular Antrag auf Erteilung\r\neiner Verbindlichen Zolltarifauskunft\r\nRückseite in "
    "den Drucker einlegen !");

class VztaPrintTest : public VztaFixture {
protected:
    // The base runs first because addDocument needs the program folder it prepares. "Antragsteller
    // AG" prints on the front and "Handelsname" on the back, which is how the tests tell the two
    // sheets apart.
    void SetUp() override {
        VztaFixture::SetUp();
        addDocument(5, {{"VZTA1_1", "Antragsteller AG"}, {"VZTA9_1", "Handelsname"}, {"VZTA0_3", "2024"}});
    }
    /// Opens document 5 and prints it from the menu with the sides ticked as
    /// given; notes how the boxes showed and whether the window closed.
    void printFromMenu(bool front, bool back) {
        // Each call starts the program anew, so the cases of a loop do not share an entry window.
        ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
        // This has to be armed before the menu action: trigger() returns only once the modal print
        // window is done, so the window can be worked only from inside this callback.
        dvltest::onNextModal([this, front, back](QWidget *w) {
            auto *print = dynamic_cast<TfrmVZTA_d *>(w);
            // A failed ASSERT leaves the callback alone; printFromMenu and its caller carry on.
            ASSERT_NE(print, nullptr);
            m_caption = print->windowTitle();
            // The ticks are read before the setChecked calls below, as afterwards they would show
            // the test's own choice.
            m_shownTicked = {print->pageBox(0)->isChecked(), print->pageBox(1)->isChecked()};
            m_boxTexts = {print->pageBox(0)->text(), print->pageBox(1)->text()};
            print->pageBox(0)->setChecked(front);
            print->pageBox(1)->setChecked(back);
            QTest::mouseClick(print->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
            m_closed = !print->isVisible();
        });
        window().Drucken1->trigger();
    }
    /// The jobs whose sheet holds that text.
    int jobsWith(const QString &text) const {
        int n = 0;
        // Each job adds 0 or 1 however often the text stands on its sheet, so the result counts
        // sheets and not hits.
        for (const print::RecordedJob &job : m_sink.jobs())
            n += job.canvas.findText(text) != nullptr;
        return n;
    }

    // Jobs land here only in tests that pass it to setDefaultJobSinkForTest; the PDF test does
    // not, and reads files instead.
    print::RecordingJobSink m_sink;
    dvltest::MessageRecorder m_messages;
    QString m_caption;
    QList<bool> m_shownTicked;
    QStringList m_boxTexts;
    bool m_closed = false;
};

TEST_F(VztaPrintTest, theTickedSidesPrintAfterTheirPrompts) {
    struct Case {
        const char *name;
        bool front, back;
        QList<dvl::MsgButton> answers;
        QStringList prompts;
        int frontJobs, backJobs;
    };
    // In "frontCancelled" the one queued Cancel meets the front's prompt and the back's gets the
    // recorder's default answer. Both prompts are noted, yet only the back prints: 0 and 1 jobs.
    const Case cases[] = {
        {"frontOnly", true, false, {}, {frontText}, 1, 0},
        {"backOnly", false, true, {}, {backText}, 0, 1},
        {"both", true, true, {}, {frontText, backText}, 1, 1},
        {"frontCancelled", true, true, {MsgButton::Cancel}, {frontText, backText}, 0, 1},
        {"neither", false, false, {}, {}, 0, 0},
    };
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Sink and recorder live as long as the test, so without clearing them the jobs and
        // prompts of earlier cases would be counted again.
        m_sink.clear();
        m_messages.clear();
        for (MsgButton answer : c.answers)
            m_messages.answerNext(answer);
        printFromMenu(c.front, c.back);
        EXPECT_EQ(m_caption, QStringLiteral("VZTA - Druck"));
        // Whatever was ticked the last time: the window opens on the front alone.
        EXPECT_EQ(m_shownTicked, (QList<bool>{true, false}));
        EXPECT_EQ(m_boxTexts, (QStringList{"Vorderseite", "Rückseite"}));
        EXPECT_EQ(m_messages.texts(), c.prompts);
        EXPECT_EQ(jobsWith("Antragsteller AG"), c.frontJobs);
        EXPECT_EQ(jobsWith("Handelsname"), c.backJobs);
        // The total also catches a sheet that carries neither text, which both jobsWith counts
        // would miss.
        EXPECT_EQ(m_sink.count(), c.frontJobs + c.backJobs);
        for (const QString &title : m_sink.titles())
            EXPECT_EQ(title, QStringLiteral("VZTA"));
        EXPECT_TRUE(m_closed);
    }
}

TEST_F(VztaPrintTest, eachSideTakesItsOwnRowsOffsetsAndCopiesOnTheFrontsPrinter) {
    print::Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Alpha");
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow); // makes both settings rows
    // The rows must exist before they can be changed, hence the start above; printFromMenu then
    // starts again and reads these values. The front's 1 leads to "Beta", while the back's own 0
    // must not send its sheets to "Alpha".
    setRow(names::frontRow, {{"schnittst", 1}, {"zeile", 4}, {"spalte", -6}, {"Anzahl_Kopien", 1}});
    setRow(names::backRow, {{"schnittst", 0}, {"zeile", -12}, {"spalte", 20}, {"Anzahl_Kopien", 3}});
    printFromMenu(true, true);
    // One front copy and three back copies make 1 + 3 = 4 jobs, the front first.
    ASSERT_EQ(m_sink.count(), 4);
    EXPECT_NE(m_sink.job(0).canvas.findText("Antragsteller AG"), nullptr);
    EXPECT_EQ(m_sink.job(0).spec.zeile, 4);
    EXPECT_EQ(m_sink.job(0).spec.spalte, -6);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        const print::RecordedJob &job = m_sink.job(i);
        EXPECT_NE(job.canvas.findText("Handelsname"), nullptr);
        EXPECT_EQ(job.printerName, QStringLiteral("Beta"));
        EXPECT_EQ(job.spec.zeile, -12);
        EXPECT_EQ(job.spec.spalte, 20);
        // Three copies become three jobs of one copy each; a 3 here as well would give nine
        // sheets.
        EXPECT_EQ(job.spec.copies, 1);
    }
    EXPECT_EQ(m_sink.job(0).printerName, QStringLiteral("Beta"));
}

TEST_F(VztaPrintTest, noCopiesStillAskButPrintNothing) {
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    // Zero and a negative count must both mean no copies.
    for (const int copies : {0, -1}) {
        SCOPED_TRACE(copies);
        m_sink.clear();
        m_messages.clear();
        ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
        setRow(names::frontRow, {{"Anzahl_Kopien", copies}});
        // One copy of the back shows that an empty front does not end the run: two prompts, one
        // job.
        setRow(names::backRow, {{"Anzahl_Kopien", 1}});
        printFromMenu(true, true);
        EXPECT_EQ(m_messages.texts(), (QStringList{frontText, backText}));
        ASSERT_EQ(m_sink.count(), 1);
        EXPECT_NE(m_sink.job(0).canvas.findText("Handelsname"), nullptr);
    }
}

TEST_F(VztaPrintTest, realPdfOfBothSheetsHoldsTheItemsAtTheirSheetPositions) {
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    printFromMenu(true, true);
    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    struct Expect {
        const char *text;
        double x, y; // mm
    };
    // Single words are listed because pdftotext splits at spaces: "Antragsteller AG" is found by
    // its first word.
    const Expect expected[] = {
        {"Antragsteller", 28.0, 37.0}, {"4", 153.0, 44.5}, {"Handelsname", 24.0, 26.0}};
    // The words of both sheets are pooled, so it does not matter which file holds which side.
    QVector<dvltest::PdfWord> words;
    for (const QString &file : files) {
        QVector<dvltest::PdfWord> fileWords;
        QVector<dvltest::PdfPage> pages;
        dvltest::readPdfWords(pdfFolder + file, fileWords, pages);
        ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
        words += fileWords;
        // With DVL_KEEP_PDF set, the sheets are also copied to that folder for viewing.
        // QFile::copy does not replace a file that is already there.
        if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::copy(pdfFolder + file, keep + QStringLiteral("/") + file);
        }
    }
    // In millimetres: an expected 28.0 passes from 27.7 to 28.3.
    constexpr double tolerance = 0.3;
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.text);
        const dvltest::PdfWord *w = dvltest::findPdfWord(words, QString::fromUtf8(e.text));
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->xMin, e.x, tolerance);
        EXPECT_NEAR(w->yMin, e.y, tolerance);
    }
}

} // namespace
