// A carnet printed for real: every sheet through the QPrinter path onto the
// PDF target, then measured with pdftotext.
#include "atafixture.h"
#include "pdfwords.h"

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

constexpr double Tolerance = 0.3; // mm

// Measures the word's upper left corner in millimetres. Each sheet is a job and a file of its own,
// so a file must have exactly one page.
void expectAt(const QString &pdf, const QString &word, double xMm, double yMm) {
    SCOPED_TRACE(word.toStdString());
    QVector<PdfWord> words;
    QVector<PdfPage> pages;
    dvltest::readPdfWords(pdf, words, pages);
    ASSERT_EQ(pages.size(), 1);
    const PdfWord *w = dvltest::findPdfWord(words, word);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->xMin, xMm, Tolerance);
    EXPECT_NEAR(w->yMin, yMm, Tolerance);
}

class AtaPdfTest : public AtaFixture {};

TEST_F(AtaPdfTest, theSheetsAreFilesWithTheirFieldsWhereTheCarnetHasThem) {
    addCarnet(5, 2, {{"A1", "Musterfirma"}, {"Fa_11", "EINFUHR-7"}}, [](int nr) {
        return nr == 1 ? QVariantMap{{"bez", "Messgeraete"}} : QVariantMap();
    });
    openPrint(5);
    dvl::print::PrinterJobSink pdf;
    m_print->setJobSink(&pdf);
    clickOk();
    const QStringList files = pdf.pdfFiles();
    ASSERT_EQ(files.size(), 12) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, QStringLiteral("ata"));
    // The files follow the job order: 0 is the cover, 1 its reverse, 4 the third front. Canvas
    // units are tenths of a millimetre, so the first goods line at 230, 680 is measured at 23.0,
    // 68.0.
    expectAt(files[0], "Musterfirma", 24.0, 39.0);
    expectAt(files[4], "EINFUHR-7", 28.0, 194.0);
    expectAt(files[1], "Messgeraete", 23.0, 68.0);
}

} // namespace
