// A declaration printed for real: every sheet through the QPrinter path onto
// the PDF target, then measured with pdftotext.
#include "pdfwords.h"
#include "versandprintfixture.h"

#include <QDir>
#include <QFile>

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

constexpr double Tolerance = 0.3; // mm

class VersandPdfTest : public VersandPrintFixture {
protected:
    // Expects a file of one page and compares the word's xMin and yMin in millimetres. The trace
    // names the word, since the helper is called several times in one test.
    static void expectAt(const QString &pdf, const QString &word, double xMm, double yMm) {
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
};

TEST_F(VersandPdfTest, everySheetIsAFileWithItsFieldsWhereTheFormHasThem) {
    // Only item 3 gets a mark, so finding it proves that the second place of the second sheet was
    // printed.
    addDeclaration(5, 5, {{"F51_4", "DE007"}, {"D5", "Z-99"}, {"A2", "ZOLLAMT"}}, [](int pos) {
        return pos == 3 ? QVariantMap{{"f35_2", "KG3"}} : QVariantMap();
    });
    openPrint(5);
    dvl::print::PrinterJobSink pdf;
    m_print->setJobSink(&pdf);
    clickOk();
    const QStringList files = pdf.pdfFiles();
    // Five items need three sheets: item 1, items 2 to 4, and item 5.
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        for (int i = 0; i < files.size(); ++i) {
            // QFile::copy does not overwrite, so a file kept from an earlier run is removed first.
            QFile::remove(keep + QStringLiteral("/versand-%1.pdf").arg(i + 1));
            QFile::copy(files[i], keep + QStringLiteral("/versand-%1.pdf").arg(i + 1));
        }
    }
    // Canvas units are tenths of a millimetre: the position 1150, 2400 is expected at 115.0,
    // 240.0.
    expectAt(files[0], "DE007", 115.0, 240.0);
    expectAt(files[0], "Z-99", 26.0, 266.0);
    expectAt(files[1], "ZOLLAMT", 147.0, 21.0);
    expectAt(files[1], "KG3", 191.0, 97.0);
}

} // namespace
