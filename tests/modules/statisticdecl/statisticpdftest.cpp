// A declaration of seven items printed for real, landscape, onto the PDF
// target, then measured with pdftotext.
#include "pdfwords.h"
#include "print/printjob.h"
#include "statisticfixture.h"
#include "tfrmzoll_d.h"

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

using StatisticPdfTest = StatisticFixture;

TEST_F(StatisticPdfTest, mainAndContinuationSheetsPrintWhereTheFormsHaveTheirBoxes) {
    addDocument(4, {{"Z1_1", "Lager-GmbH"}, {"Gesamt", 4321.5}});
    QVector<QVariantMap> items;
    // Values whose comb characters are no item numbers.
    for (int i = 1; i <= 7; ++i)
        items.append({{"Z33_1", "2,25"}, {"Z9_1", QStringLiteral("Anm-%1").arg(i)}});
    addItems(4, items);
    auto &w = printWindow(4, dvl::statisticdecl::makePrintWindow);
    ASSERT_EQ(w.statusText(), "Drucker: PDF-Datei");
    dvl::print::PrinterJobSink pdf;
    w.setJobSink(&pdf);
    {
        dvltest::MessageRecorder messages;
        // No format chosen: landscape.
        clickOk(-1, -1, 2);
        EXPECT_EQ(messages.messages().size(), 2);
    }
    const QStringList files = pdf.pdfFiles();
    ASSERT_EQ(files.size(), 4) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, QStringLiteral("statzoll"));
    for (const QString &file : files) {
        QVector<PdfWord> words;
        QVector<PdfPage> pages;
        dvltest::readPdfWords(file, words, pages);
        ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
        EXPECT_NEAR(pages[0].width, 297.0, 0.1);
        EXPECT_NEAR(pages[0].height, 210.0, 0.1);
    }
    // The landscape sheet is centred on the printable area: sheet positions are page positions.
    dvltest::expectOnePageWithAnchors(
        files[0], {{"Lager-GmbH", 142.0, 13.0}, {"7", 73.0, 29.0}, {"1", 8.0, 38.0}, {"Anm-2", 15.5, 72.0}});
    dvltest::expectOnePageWithAnchors(files[1], {{"Anm-5", 15.5, 38.0}});
    dvltest::expectOnePageWithAnchors(files[3],
                                      {{"Lager-GmbH", 70.5, 14.0}, {"4.321,50", 291.5, 148.0, true}});
}

} // namespace
