// One certificate printed for real: through the QPrinter path onto the PDF
// target, then measured with pdftotext.
#include "pdfwords.h"
#include "print/printers.h"
#include "settings/registry.h"
#include "tfrmursprung_d.h"
#include "ursprungfixture.h"

#include <QPushButton>

using dvl::print::PrintWindowBase;
using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

// This equals three canvas units, far less than a goods row of 3.5 mm, so a text that slips by one
// row is still caught.
constexpr double Tolerance = 0.3; // mm

/// The words and pages of one PDF file.
struct PdfText {
    QVector<PdfWord> words;
    QVector<PdfPage> pages;
    const PdfWord *word(const QString &text) const { return dvltest::findPdfWord(words, text); }
};

// Reports no failure itself; callers check the page count before they look for words.
PdfText readPdf(const QString &file) {
    PdfText text;
    dvltest::readPdfWords(file, text.words, text.pages);
    return text;
}

class UrsprungPdfTest : public UrsprungModuleFixture {
protected:
    void SetUp() override {
        UrsprungModuleFixture::SetUp();
        // The fixture leaves the PDF target as the only printer.
        PrintWindowBase::printDialog = [](PrintWindowBase &, int current) -> std::optional<int> {
            return current;
        };
    }
    /// The files the PDF target wrote, in the order they were printed (file
    /// times are too coarse to tell two quick jobs apart).
    QStringList pdfFiles() const { return printerSink.pdfFiles(); }
    dvl::print::PrinterJobSink printerSink;
    static void expectAt(const PdfText &text, const QString &word, double xMm, double yMm) {
        SCOPED_TRACE(word.toStdString());
        const PdfWord *w = text.word(word);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->xMin, xMm, Tolerance);
        EXPECT_NEAR(w->yMin, yMm, Tolerance);
    }
};

TEST_F(UrsprungPdfTest, certificatePrintsItsNumberAndGoodsRowsWhereTheFormHasThem) {
    addDocument(8, {{"Nummer", "UZ-4711"},
                    {"We1_1", "Absender-GmbH"},
                    {"We3", "Deutschland"},
                    {"Eintrag4_1", "1-Kiste"},
                    {"Eintrag30_1", "Maschinenteile"},
                    {"Eintrag30_2", "1250kg"},
                    {"We9", "Rückseite-Zeile-0\n\nRückseite-Zeile-2"}});
    ASSERT_EQ(start({QStringLiteral("EDIT"), QStringLiteral("8")}), Result::OpenWindow);
    {
        dvl::ursprung::TfrmUrsprung_d print(m_session->context(), &window());
        print.setJobSink(&printerSink);
        ASSERT_TRUE(print.findDocument(8));
        ASSERT_EQ(print.statusText(), QStringLiteral("Drucker: PDF-Datei"));
        print.show();
        dvltest::MessageRecorder messages;
        QTest::mouseClick(print.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        EXPECT_EQ(messages.messages().size(), 2);
    }
    const QStringList files = pdfFiles();
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, QStringLiteral("ursprung"));

    const PdfText front = readPdf(files[0]);
    ASSERT_EQ(front.pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    EXPECT_NEAR(front.pages[0].width, 210.0, 0.1);
    EXPECT_NEAR(front.pages[0].height, 297.0, 0.1);
    expectAt(front, "UZ-4711", 115.0, 23.5);
    expectAt(front, "Absender-GmbH", 28.0, 18.0);
    expectAt(front, "Deutschland", 120.0, 69.0);
    expectAt(front, "1-Kiste", 28.0, 128.5);
    expectAt(front, "Maschinenteile", 28.0, 219.5);
    expectAt(front, "1250kg", 166.0, 219.5);
    // Goods rows are 3.5 mm high, the other lines 4 mm.
    const PdfWord *goods = front.word("Maschinenteile");
    const PdfWord *sender = front.word("Absender-GmbH");
    ASSERT_TRUE(goods && sender);
    EXPECT_LT(goods->yMax - goods->yMin, sender->yMax - sender->yMin);
    EXPECT_EQ(front.word("Rückseite-Zeile-0"), nullptr);

    const PdfText back = readPdf(files[1]);
    ASSERT_EQ(back.pages.size(), 1);
    expectAt(back, "Rückseite-Zeile-0", 12.0, 20.0);
    expectAt(back, "Rückseite-Zeile-2", 12.0, 28.0);
    EXPECT_EQ(back.word("UZ-4711"), nullptr);
}

} // namespace
