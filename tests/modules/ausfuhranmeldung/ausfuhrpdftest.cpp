// A declaration printed for real: every sheet through the QPrinter path onto
// the PDF target, then measured with pdftotext.
#include "ausfuhrprintfixture.h"
#include "pdfwords.h"


namespace {

class AusfuhrPdfTest : public AusfuhrPrintFixture {};

TEST_F(AusfuhrPdfTest, everySheetIsAFileWithItsFieldsWhereTheFormHasThem) {
    addDeclaration(5, 8, {{"F29_1", "DE004711"}, {"FB_1", "Zollamt-Nord"}}, [](int pos) {
        return pos == 8 ? QVariantMap{{"F37_2", "Q08"}} : QVariantMap();
    });
    openPrint(5);
    dvl::print::PrinterJobSink pdf;
    m_print->setJobSink(&pdf);
    clickOk();
    const QStringList files = pdf.pdfFiles();
    ASSERT_EQ(files.size(), 4) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, "ausfuhr");
    dvltest::expectOnePageWithAnchors(files[0], {{"DE004711", 23.0, 106.0}, {"Zollamt-Nord", 142.0, 197.0}});
    dvltest::expectOnePageWithAnchors(files[3], {{"4", 116.0, 22.0}, {"Q08", 151.0, 46.5}});
}

} // namespace
