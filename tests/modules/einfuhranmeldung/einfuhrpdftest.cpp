// A declaration printed for real: every sheet through the QPrinter path onto
// the PDF target, then measured with pdftotext.
#include "einfuhrfixture.h"
#include "pdfwords.h"

#include <QLineEdit>

namespace {

class EinfuhrPdfTest : public EinfuhrFixture {
protected:
    /// Prints every sheet of declaration 5 onto the PDF target; its files.
    QStringList printToPdf(const QString &formNumber = {}) {
        openPrint(5);
        dvl::print::PrinterJobSink pdf;
        m_print->setJobSink(&pdf);
        m_print->Edit1->setText(formNumber);
        clickOk();
        return pdf.pdfFiles();
    }
};

TEST_F(EinfuhrPdfTest, bothSheetsAreFilesWithTheirFieldsWhereTheFormHasThem) {
    addDeclaration(5, 3, {{"F8_0", "DE4711"}, {"F29", "DE004711"}}, [](int pos) {
        return pos == 3 ? QVariantMap{{"F40_1", "VP-3"}} : QVariantMap();
    });
    const QStringList files = printToPdf("0747-1");
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, "einfuhr");
    dvltest::expectOnePageWithAnchors(files[0], {{"DE4711", 65.0, 35.5}, {"DE004711", 21.0, 107.0}});
    dvltest::expectOnePageWithAnchors(files[1], {{"0747-1", 80.0, 5.0}, {"VP-3", 135.0, 115.5}});
}

TEST_F(EinfuhrPdfTest, theMainSheetOfADeclarationWithoutItemsCarriesItemNumberZero) {
    addDeclaration(5, 0, {{"F8_0", "DE4711"}});
    const QStringList files = printToPdf();
    ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, "einfuhr-ohne-positionen");
    dvltest::expectOnePageWithAnchors(files[0], {{"DE4711", 65.0, 35.5}, {"0", 124.0, 115.5}});
}

} // namespace
