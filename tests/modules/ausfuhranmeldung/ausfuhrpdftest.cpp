// A declaration printed for real: every sheet through the QPrinter path onto
// the PDF target, then measured with pdftotext.
#include "ausfuhrprintfixture.h"
#include "pdfwords.h"

#include <QDir>
#include <QFile>

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

constexpr double Tolerance = 0.3; // mm

class AusfuhrPdfTest : public AusfuhrPrintFixture {
protected:
    // A failed ASSERT leaves just this helper, so the test goes on to its next word.
    static void expectAt(const QString &pdf, const QString &word, double xMm, double yMm) {
        SCOPED_TRACE(word.toStdString());
        QVector<PdfWord> words;
        QVector<PdfPage> pages;
        dvltest::readPdfWords(pdf, words, pages);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_NEAR(pages[0].width, 210.0, 0.5);
        const PdfWord *w = dvltest::findPdfWord(words, word);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->xMin, xMm, Tolerance);
        EXPECT_NEAR(w->yMin, yMm, Tolerance);
    }
};

TEST_F(AusfuhrPdfTest, everySheetIsAFileWithItsFieldsWhereTheFormHasThem) {
    // Eight items put item 1 on sheet 1, three each on sheets 2 and 3, and item 8 on sheet 4, so
    // `Q08` marks the last file. The texts hold no space, because pdftotext splits words there.
    addDeclaration(5, 8, {{"F29_1", "DE004711"}, {"FB_1", "Zollamt-Nord"}}, [](int pos) {
        return pos == 8 ? QVariantMap{{"F37_2", "Q08"}} : QVariantMap();
    });
    openPrint(5);
    dvl::print::PrinterJobSink pdf;
    m_print->setJobSink(&pdf);
    clickOk();
    const QStringList files = pdf.pdfFiles();
    ASSERT_EQ(files.size(), 4) << files.join(", ").toStdString();
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        for (int i = 0; i < files.size(); ++i) {
            // QFile::copy does not overwrite, so a file kept from an earlier run has to go first.
            QFile::remove(keep + QStringLiteral("/ausfuhr-%1.pdf").arg(i + 1));
            QFile::copy(files[i], keep + QStringLiteral("/ausfuhr-%1.pdf").arg(i + 1));
        }
    }
    // Millimetres are a tenth of the canvas units: `F29_1` is drawn at (230, 1060), which is 23.0
    // and 106.0 here.
    expectAt(files[0], "DE004711", 23.0, 106.0);
    expectAt(files[0], "Zollamt-Nord", 142.0, 197.0);
    expectAt(files[3], "4", 116.0, 22.0);
    expectAt(files[3], "Q08", 151.0, 46.5);
}

} // namespace
