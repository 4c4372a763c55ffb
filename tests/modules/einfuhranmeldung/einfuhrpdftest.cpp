// A declaration printed for real: every sheet through the QPrinter path onto
// the PDF target, then measured with pdftotext.
#include "einfuhrfixture.h"
#include "pdfwords.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

constexpr double Tolerance = 0.3; // mm

class EinfuhrPdfTest : public EinfuhrFixture {
protected:
    // A failed ASSERT leaves just this helper and the test goes on to the next word; the trace
    // names the word concerned. The page width of 210 confirms that the measurements are in
    // millimetres.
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

TEST_F(EinfuhrPdfTest, bothSheetsAreFilesWithTheirFieldsWhereTheFormHasThem) {
    addDeclaration(5, 3, {{"F8_0", "DE4711"}, {"F29", "DE004711"}}, [](int pos) {
        return pos == 3 ? QVariantMap{{"F40_1", "VP-3"}} : QVariantMap();
    });
    openPrint(5);
    // Takes the place of the recording sink. It has to outlive the print run, because the window
    // is handed only its address.
    dvl::print::PrinterJobSink pdf;
    m_print->setJobSink(&pdf);
    m_print->Edit1->setText("0747-1");
    clickOk();
    const QStringList files = pdf.pdfFiles();
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        for (int i = 0; i < files.size(); ++i) {
            // QFile::copy does not overwrite, so a file kept from an earlier run has to go first.
            QFile::remove(keep + QStringLiteral("/einfuhr-%1.pdf").arg(i + 1));
            QFile::copy(files[i], keep + QStringLiteral("/einfuhr-%1.pdf").arg(i + 1));
        }
    }
    // Canvas units are tenths of a millimetre: the layout test finds F8_0 at 650, 355, which is
    // 65.0 and 35.5 here.
    expectAt(files[0], "DE4711", 65.0, 35.5);
    expectAt(files[0], "DE004711", 21.0, 107.0);
    expectAt(files[1], "0747-1", 80.0, 5.0);
    expectAt(files[1], "VP-3", 135.0, 115.5);
}

} // namespace
