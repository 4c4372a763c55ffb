// A declaration printed for real: every sheet through the QPrinter path onto
// the PDF target, then measured with pdftotext.
#include "pdfwords.h"
#include "versandprintfixture.h"


namespace {

class VersandPdfTest : public VersandPrintFixture {};

TEST_F(VersandPdfTest, everySheetIsAFileWithItsFieldsWhereTheFormHasThem) {
    addDeclaration(5, 5, {{"F51_4", "DE007"}, {"D5", "Z-99"}, {"A2", "ZOLLAMT"}}, [](int pos) {
        return pos == 3 ? QVariantMap{{"f35_2", "KG3"}} : QVariantMap();
    });
    openPrint(5);
    dvl::print::PrinterJobSink pdf;
    m_print->setJobSink(&pdf);
    clickOk();
    const QStringList files = pdf.pdfFiles();
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, "versand");
    dvltest::expectOnePageWithAnchors(files[0], {{"DE007", 115.0, 240.0}, {"Z-99", 26.0, 266.0}});
    dvltest::expectOnePageWithAnchors(files[1], {{"ZOLLAMT", 147.0, 21.0}, {"KG3", 191.0, 97.0}});
}

} // namespace
