// Printing the certificate: the print window with its language choice, one
// job per copy without any prompt, and one real PDF measured with pdftotext.
#include "gelangenfixture.h"
#include "pdfwords.h"
#include "print/printjob.h"
#include "tprintfrm.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace dvl;
using namespace dvl::gelangen;

namespace {

/// What the print window showed when it opened.
struct Shown {
    QString caption, belegNr, copies, status, checkedLanguage;
    QStringList languages, menu;
};

// Each test queues printInNextWindow first and triggers the print action after it. The queued
// handler fills m_shown from the open window and clicks through it, so by the time trigger()
// returns the test can compare m_shown, the recorded jobs and the messages.
class GelangenPrintTest : public GelangenFixture {
protected:
    /// In the next print window: notes what it shows, picks the language
    /// (-1: leaves it) and clicks OK.
    void printInNextWindow(int language) {
        // The language is captured by value because the handler runs later, when this method has
        // long returned.
        dvltest::onNextModal([this, language](QWidget *w) {
            Shown shown;
            shown.caption = w->windowTitle();
            shown.belegNr = w->findChild<QLabel *>("DBTextBelegNr")->text();
            shown.copies = w->findChild<QLabel *>("DBTextKopien")->text();
            shown.status = w->findChild<QLabel *>("StatusPanel0")->text();
            auto *group = w->findChild<QGroupBox *>("Sprache");
            shown.languages << group->title();
            // The group's title goes in ahead of the button texts, so one list comparison covers
            // the title, the items and their order.
            for (QRadioButton *item : group->findChildren<QRadioButton *>()) {
                shown.languages << item->text();
                // Read before any click below, so it holds the choice the window opened with, not
                // the one the test makes.
                if (item->isChecked()) shown.checkedLanguage = item->text();
            }
            // The menu is flattened: each top entry is followed at once by its sub-entries, which
            // gives "&Drucker...", "&Einrichten", "&Justieren".
            for (QAction *item : w->findChild<QMenuBar *>()->actions()) {
                shown.menu << item->text();
                if (item->menu())
                    for (QAction *sub : item->menu()->actions())
                        shown.menu << sub->text();
            }
            m_shown << shown;
            // The buttons are numbered from 0, so 1 picks "Englisch" and 2 "Französisch". The
            // click goes near the left edge, where the round indicator is, because the default
            // centre of a wide button can lie beside its text.
            if (language >= 0)
                QTest::mouseClick(w->findChild<QRadioButton *>(QStringLiteral("Sprache%1").arg(language)),
                                  Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        });
    }

    // The first test hands over this sink's address and then reads the jobs from it. The real PDF
    // test sets no sink, since it needs a file to measure.
    print::RecordingJobSink m_sink;
    dvltest::MessageRecorder m_messages;
    QVector<Shown> m_shown;
};

TEST_F(GelangenPrintTest, copiesPrintThatManyJobsInTheChosenLanguageAndEachOpeningStartsOnGerman) {
    addDocument(5, {{"NameAnschrift1", "Client SARL"}, {"Datum1", "01.03.2024"}});
    // A second certificate with another customer: its name must be absent from the sheets, which
    // shows that the print takes number 5 alone.
    addDocument(6, {{"NameAnschrift1", "Andere AG"}, {"Datum1", "01.03.2024"}});
    // Has to be in place before the first trigger(), as the jobs are counted in this sink.
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    struct Case {
        int copies;
        int language;      // the item clicked; -1 leaves "Deutsch"
        const char *first; // the first statement line on every sheet
    };
    // The second row follows an English print and clicks no language, so its German text shows
    // that the earlier choice was not kept. The row with 0 copies expects no job at all; its null
    // text is not read because the loop over the jobs does not run. It stands last because the
    // checks after the loop expect "0" copies.
    const Case cases[] = {
        {2, 1, "I as the customer hereby certify my receipt / the entry"},
        {1, -1, "Hiermit bestätige ich als Abnehmer, dass ich folgenden Gegenstand / dass folgender Gegen-"},
        {3, 2, "J'atteste par les présentes en qualité de destinataire que j'ai reçu"},
        {0, 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.copies);
        // Both records start empty for each row, so the counts below belong to this row alone.
        m_sink.clear();
        m_shown.clear();
        setCopies(c.copies);
        // The handler must be waiting before the trigger, because the print window is modal and
        // needs someone to click OK.
        printInNextWindow(c.language);
        window().Drucken1->trigger();
        EXPECT_TRUE(m_messages.messages().isEmpty()) << m_messages.texts().join(" | ").toStdString();
        // Stops the test here if no window came up, as the next line reads element 0.
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_EQ(m_shown[0].checkedLanguage, QStringLiteral("Deutsch"));
        // Three copies must arrive as three jobs of one copy each, not as one job with a copy
        // count of 3.
        ASSERT_EQ(m_sink.count(), c.copies);
        for (int i = 0; i < c.copies; ++i) {
            const print::RecordedJob &job = m_sink.job(i);
            EXPECT_EQ(job.spec.title, QStringLiteral("Gelangenserklärung"));
            EXPECT_EQ(job.spec.copies, 1);
            EXPECT_TRUE(job.ended);
            EXPECT_EQ(job.sheets(), 1);
            ASSERT_NE(job.canvas.findText(QString::fromUtf8(c.first)), nullptr);
            ASSERT_NE(job.canvas.findText("Client SARL"), nullptr);
            EXPECT_EQ(job.canvas.findText("Andere AG"), nullptr);
        }
    }
    // The entry of the last row, since m_shown is cleared at the start of each pass.
    const Shown &shown = m_shown[0];
    EXPECT_EQ(shown.caption, QStringLiteral("Gelangensbestätigung - DRUCK"));
    EXPECT_EQ(shown.belegNr, QStringLiteral("5"));
    EXPECT_EQ(shown.copies, QStringLiteral("0"));
    EXPECT_EQ(shown.status, QStringLiteral("Drucker: PDF-Datei"));
    EXPECT_EQ(shown.languages, (QStringList{"Sprache", "Deutsch", "Englisch", "Französisch"}));
    EXPECT_EQ(shown.menu, (QStringList{"&Drucker...", "&Einrichten", "&Justieren"}));
}

TEST_F(GelangenPrintTest, setUpStoresThePrinterOnlyOnOkAndCalibrationGoesThroughThePrinterSettingsWindow) {
    // With one system printer, stored number 0 shows as "Büro" and number 1 as the PDF file, so
    // the rows below can tell the two apart.
    print::Printers::setSystemPrintersForTest(QStringList{QStringLiteral("Büro")});
    addDocument(5, {{"Datum1", "01.03.2024"}});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    // Written before the print window is built, so that it starts on printer 0.
    setRow(SettingsRow, {{"schnittst", 0}});
    TPrintFrm frm(context(), &window());
    ASSERT_TRUE(frm.findDocument(5));
    EXPECT_EQ(frm.statusText(), QStringLiteral("Drucker: Büro"));
    struct Case {
        std::optional<int> chosen; // nothing: the dialog is cancelled
        int stored;
        const char *status;
    };
    // The rows build on each other: cancelling leaves 0, choosing 1 stores 1, and cancelling again
    // must keep that 1 instead of falling back to 0.
    const Case cases[] = {{std::nullopt, 0, "Drucker: Büro"},
                          {1, 1, "Drucker: PDF-Datei"},
                          {std::nullopt, 1, "Drucker: PDF-Datei"}};
    for (const Case &c : cases) {
        // The hook answers in place of the real dialog. It captures the row by reference, which
        // holds because the action is triggered within the same pass.
        print::PrintWindowBase::printDialog = [&](print::PrintWindowBase &, int) { return c.chosen; };
        frm.findChild<QAction *>("Druckereinrichten1")->trigger();
        EXPECT_EQ(rowValue(SettingsRow, "schnittst").toInt(), c.stored);
        EXPECT_EQ(frm.statusText(), QString::fromUtf8(c.status));
    }
    // "&Justieren": the printer-settings window over the entry window's
    // settings table; afterwards the certificate's row is current again.
    db::Table *shown = nullptr;
    // Moves the table to its first row, as a user browsing the settings would, so that the way
    // back to the certificate's row is put to the test.
    print::PrintWindowBase::justieren = [&](db::Table &tbbenutz, QWidget *) {
        shown = &tbbenutz;
        tbbenutz.first();
    };
    // If the table stayed on this row, the copies label would read 7 instead of the expected 4.
    setRow(QStringLiteral("AAA andere Zeile"), {{"Anzahl_Kopien", 7}});
    setCopies(4);
    window().tbbenutz().refresh();
    frm.findChild<QAction *>("DruckerJustieren1")->trigger();
    // Compares addresses: the hook must get the entry window's own table object, not a second one
    // on the same data.
    EXPECT_EQ(shown, &window().tbbenutz());
    EXPECT_EQ(window().tbbenutz().text("name"), SettingsRow);
    EXPECT_EQ(frm.findChild<QLabel *>("DBTextKopien")->text(), QStringLiteral("4"));
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

TEST_F(GelangenPrintTest, realPdfOfAnEnglishCertificateHoldsWordingAndDataAtTheirPlaces) {
    // The values are hyphenated because pdftotext splits at blanks; each stays one word and can be
    // found by a single position.
    addDocument(5, {{"NameAnschrift1", "Dupont-SARL"},
                    {"Menge2", "12-Paletten"},
                    {"Datum1", "05.03.2024"},
                    {"Unterschrift", "Jean-Dupont"}});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    printInNextWindow(1);
    window().Drucken1->trigger();
    EXPECT_TRUE(m_messages.messages().isEmpty()) << m_messages.texts().join(" | ").toStdString();

    const QString pdf = dvltest::onlyPdf(pdfFolder, QStringLiteral("gelangen.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdf, words, pages);
    // Without pages the size checks below would read past the end, so the test stops here and
    // names the likely cause.
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    // A4 upright, in millimetres.
    EXPECT_NEAR(pages[0].width, 210.0, 0.1);
    EXPECT_NEAR(pages[0].height, 297.0, 0.1);
    struct Expect {
        const char *word;
        double x, y; // 0.1 mm
    };
    // Positions are given in tenths of a millimetre and divided by 10 for the comparison: 150 and
    // 460 mean 15.0 mm from the left and 46.0 mm from the top.
    const Expect expected[] = {
        {"Dupont-SARL", 150, 460}, {"12-Paletten", 150, 850},  {"on", 150, 1170}, {"05.03.2024", 150, 2070},
        {"(Date", 150, 2130},      {"Jean-Dupont", 150, 2230}, {"I", 150, 620},   {"(Name", 150, 560},
    };
    constexpr double tolerance = 0.3; // mm
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.word);
        // The word may stand elsewhere too ("(Date" begins two captions).
        const auto at = std::find_if(words.begin(), words.end(), [&](const dvltest::PdfWord &w) {
            return w.text == QString::fromUtf8(e.word) && std::abs(w.xMin - e.x / 10.0) <= tolerance &&
                   std::abs(w.yMin - e.y / 10.0) <= tolerance;
        });
        EXPECT_NE(at, words.end());
    }
    // No German wording on the English sheet.
    EXPECT_EQ(dvltest::findPdfWord(words, QStringLiteral("Hiermit")), nullptr);
    const QString fonts = dvltest::runTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono-Bold"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
}

} // namespace
