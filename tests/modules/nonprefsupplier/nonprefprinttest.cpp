// Printing the declaration: the print window as the module shows it, one job
// per copy without any prompt, and one real PDF measured with pdftotext.
#include "nonpreffixture.h"
#include "pdfwords.h"
#include "print/fonts.h"
#include "print/printjob.h"
#include "tfrmnonprefsupplier_d.h"
#include "ui/registryaccess.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

using namespace dvl;
using namespace dvl::nonprefsupplier;

namespace {

/// What the print window showed before OK was clicked in it.
struct Shown {
    QString caption, belegNr, copies, status;
    // A count of children cannot be negative, so -1 says the print window was never looked at,
    // while 0 is a real finding and the one the tests expect.
    int checkBoxes = -1;
    QStringList menu;
};

class NonprefPrintTest : public NonprefFixture {
protected:
    /// Clicks OK in the next print window, noting what it shows.
    void clickOkInPrintWindow() {
        // This only arms a callback, so it has to be called before whatever opens the print
        // window. Reading happens inside the callback, while the window still exists, and the test
        // compares the notes in m_shown afterwards.
        dvltest::onNextModal([this](QWidget *w) {
            m_shown.caption = w->windowTitle();
            m_shown.belegNr = w->findChild<QLabel *>("DBTextBelegNr")->text();
            m_shown.copies = w->findChild<QLabel *>("DBTextKopien")->text();
            m_shown.status = w->findChild<QLabel *>("StatusPanel0")->text();
            m_shown.checkBoxes = int(w->findChildren<QCheckBox *>().size());
            // Flattens the menu bar by one level: each title is followed directly by the entries
            // below it, so a single list comparison covers names, nesting and order.
            for (QAction *item : w->findChild<QMenuBar *>()->actions()) {
                m_shown.menu << item->text();
                if (item->menu())
                    for (QAction *sub : item->menu()->actions())
                        m_shown.menu << sub->text();
            }
            // The click comes last because OK prints and ends the window; everything worth noting
            // must have been read from it by then.
            QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        });
    }

    print::RecordingJobSink m_sink;
    dvltest::MessageRecorder m_messages;
    Shown m_shown;
};

TEST_F(NonprefPrintTest, threeCopiesPrintThreeJobsWithoutAPrompt) {
    addDocument(5, {{"Firma", "Kunde GmbH"}, {"F2_9_1", "J"}});
    // The second note is a decoy: the window is opened on 6 while 5 is to be printed, so a sheet
    // with "Andere AG" would show that the wrong record was taken.
    addDocument(6, {{"Firma", "Andere AG"}});
    // The print window is created inside the module, out of the test's reach before it prints, so
    // the sink is set as the default for such windows.
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    // From the menu of the open window, and by the PRINT command.
    for (const bool command : {false, true}) {
        SCOPED_TRACE(command ? "PRINT 5" : "&Drucken");
        // Both rounds share these members. Without the reset the second round would count 6 jobs
        // instead of 3 and could pass on labels noted in the first.
        m_sink.clear();
        m_messages.clear();
        m_shown = {};
        ASSERT_EQ(start({"EDIT", "6"}), Result::OpenWindow); // makes the settings row
        setCopies(3);
        clickOkInPrintWindow();
        if (command) {
            EXPECT_EQ(start({"print", "5"}), Result::EndModule);
        } else {
            // Moves the open window from 6 to 5, so the menu must print the record that is current
            // now and not the one given on the command line.
            ASSERT_TRUE(window().master().findKey({5}));
            window().Drucken1->trigger();
        }
        EXPECT_TRUE(m_messages.messages().isEmpty()) << m_messages.texts().join(" | ").toStdString();
        // An assertion and not an expectation, because the loop below indexes the recorded jobs up
        // to 2.
        ASSERT_EQ(m_sink.count(), 3);
        for (int i = 0; i < 3; ++i) {
            const print::RecordedJob &job = m_sink.job(i);
            EXPECT_EQ(job.spec.title, JobTitle);
            // Three copies are three jobs of one copy each. A copy count of 3 in the job as well
            // would give nine sheets.
            EXPECT_EQ(job.spec.copies, 1);
            EXPECT_TRUE(job.ended);
            EXPECT_EQ(job.sheets(), 1);
            const print::CanvasItem *firma = job.canvas.findText("Kunde GmbH");
            ASSERT_NE(firma, nullptr);
            // Canvas positions are tenths of a millimetre: 470 and 490 are 47.0 mm and 49.0 mm,
            // which the PDF test measures for the same field.
            EXPECT_EQ(firma->x, 470);
            EXPECT_EQ(firma->y, 490);
            EXPECT_EQ(job.canvas.findText("Andere AG"), nullptr);
            ASSERT_NE(job.canvas.findText("X"), nullptr);
            // F2_9_1 decides the height of the cross: "J" puts it at 1990, while "N" in the PDF
            // test puts it at 212.0 mm, which is 2120 here.
            EXPECT_EQ(job.canvas.findText("X")->y, 1990);
        }
        EXPECT_EQ(m_shown.caption, QStringLiteral("Langzeitlieferantenerklärung - DRUCK"));
        EXPECT_EQ(m_shown.belegNr, QStringLiteral("5"));
        EXPECT_EQ(m_shown.copies, QStringLiteral("3"));
        EXPECT_EQ(m_shown.status, QStringLiteral("Drucker: PDF-Datei"));
        EXPECT_EQ(m_shown.checkBoxes, 0);
        EXPECT_EQ(m_shown.menu, (QStringList{"&Drucker...", "&Einrichten", "&Justieren"}));
    }
    // The comparison with job.spec.title uses the same constant on both sides and would not notice
    // a change of its wording; these two lines do.
    EXPECT_TRUE(JobTitle.contains(QStringLiteral("Lieferantenerklärung")));
    EXPECT_TRUE(JobTitle.contains(QStringLiteral("ohne Präferenz")));
}

TEST_F(NonprefPrintTest, noCopiesPrintNothing) {
    addDocument(5, {{"Firma", "Kunde GmbH"}});
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    // Zero is kept as zero and not raised to one copy: the window still opens and takes the OK,
    // yet no job starts and no message appears.
    setCopies(0);
    clickOkInPrintWindow();
    window().Drucken1->trigger();
    EXPECT_EQ(m_sink.count(), 0);
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

TEST_F(NonprefPrintTest, realPdfHoldsEveryFieldAtItsSheetPosition) {
    const QString pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);
    struct Expect {
        const char *field, *text;
        int x, y, height = 40;
    };
    // One table feeds the stored values and the expected positions. Its texts have no blanks,
    // hence "Kunde-GmbH", because pdftotext splits at blanks and each field must be found as a
    // single word.
    const Expect expected[] = {
        {"Firma", "Kunde-GmbH", 470, 490},      {"F1_1_1", "Stahlrohre", 220, 1100},
        {"F1_5_1", "Kupferdraht", 220, 1360},   {"F1_6", "1.234,56", 1670, 1450},
        {"F2_7", "Deutschland", 500, 1600},     {"F2_8", "Schweiz", 770, 1660},
        {"F2_9_2", "Norwegen", 840, 1980},      {"F2_1", "01.01.2025", 1510, 2235, 30},
        {"F2_2", "31.12.2025", 1760, 2235, 30}, {"F2_3", "Abnehmer-AG", 880, 2360},
        {"F2_4_1", "Hamburg", 220, 2715},       {"F2_4_2", "15.05.2025", 220, 2755},
        {"F2_5_1", "Erika", 520, 2635},         {"F2_5_4", "Hafenstraße", 520, 2755},
        {"F2_6", "Mustermann", 1640, 2755},
    };
    // "N" moves the cross to its lower place. F1_1_2 is stored but must stay off the sheet, which
    // the last check relies on.
    QVariantMap values{{"F2_9_1", "N"}, {"F1_1_2", "Vormaterial"}};
    for (const Expect &e : expected)
        values.insert(e.field, QString::fromUtf8(e.text));
    addDocument(5, values);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    clickOkInPrintWindow();
    window().Drucken1->trigger();
    EXPECT_TRUE(m_messages.messages().isEmpty()) << m_messages.texts().join(" | ").toStdString();

    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString pdf = pdfFolder + files.first();
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        // QFile::copy does not overwrite, so a PDF kept by an earlier run has to go first.
        QFile::remove(keep + QStringLiteral("/nonprefsupplier.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/nonprefsupplier.pdf"));
    }
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdf, words, pages);
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    EXPECT_NEAR(pages[0].width, 210.0, 0.1);
    EXPECT_NEAR(pages[0].height, 297.0, 0.1);
    constexpr double tolerance = 0.3; // mm
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.field);
        const dvltest::PdfWord *w = dvltest::findPdfWord(words, QString::fromUtf8(e.text));
        ASSERT_NE(w, nullptr);
        const print::FontSpec font{.height = e.height};
        EXPECT_NEAR(w->xMin, e.x / 10.0, tolerance);
        EXPECT_NEAR(w->yMin, e.y / 10.0, tolerance);
        EXPECT_NEAR(w->yMax - w->yMin, print::fontGeometry(font).cellHeight / 10.0, tolerance);
        // Height and width are compared with the program's own font metrics, so a substituted or
        // scaled font fails even where the upper left corner is right.
        EXPECT_NEAR(w->xMax - w->xMin, print::textAdvance(font, QString::fromUtf8(e.text)) / 10.0, tolerance);
    }
    const dvltest::PdfWord *cross = dvltest::findPdfWord(words, QStringLiteral("X"));
    ASSERT_NE(cross, nullptr);
    EXPECT_NEAR(cross->xMin, 27.0, tolerance);
    EXPECT_NEAR(cross->yMin, 212.0, tolerance);
    // Fields, the cross, nothing else: no number, no date, no other goods column.
    EXPECT_EQ(words.size(), std::size(expected) + 1);
    EXPECT_EQ(dvltest::findPdfWord(words, QStringLiteral("Vormaterial")), nullptr);
}

} // namespace
