// A three-sheet note printed for real: through the printer path onto the PDF
// target, one file a sheet, measured with pdftotext.
#include "cmrfixture.h"
#include "pdfwords.h"
#include "tfrmrcn1_d.h"

#include <QPushButton>
#include <QTest>

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

constexpr double Tolerance = 0.3; // mm

TEST_F(CmrFixture, twentyThreePositionsThroughThePdfTargetStandWhereTheyAreDrawn) {
    QVector<QVariantMap> rows;
    for (int k = 1; k <= 23; ++k)
        rows << QVariantMap{{"C6", QStringLiteral("Gut-%1").arg(k)}, {"C11", QStringLiteral("%1,5").arg(k)}};
    // A note as a clerk fills it, so that a rendering of a sheet shows every box in use.
    addDocument(5,
                {{"C1_1", "Maschinenbau Kruse GmbH"},
                 {"C1_2", "Industriestr. 12"},
                 {"C1_3", "D-44137 Dortmund"},
                 {"C2_1", "Ateliers Moreau SA"},
                 {"C2_2", "5 rue du Port"},
                 {"C2_3", "F-69002 Lyon"},
                 {"C16_1", "Spedition Weber KG"},
                 {"C16_5", "Frachtfuehrer-Ort"},
                 {"C3_1", "Lyon"},
                 {"C3_2", "Frankreich"},
                 {"C17_1", "Transports Blanc"},
                 {"C4_1", "Dortmund"},
                 {"C4_2", "Deutschland"},
                 {"C4_3", "30.12.2026"},
                 {"C18_1", "Plane beschaedigt"},
                 {"C5_1", "Handelsrechnung 4711"},
                 {"CKLA", "8"},
                 {"CZIF", "8"},
                 {"CBUC", "1830"},
                 {"CADR", "II"},
                 {"C13_1", "Zollamt Lyon-Est"},
                 {"C15_1", "frei Haus"},
                 {"C20_1", "Termin 04.01.2027"},
                 {"C21_1", "Dortmund"},
                 {"C21_2", "30.12.2026"},
                 {"C27_1", "DO-WK 123"},
                 {"C27_2", "24000"},
                 {"C27_3", "DO-WK 456"},
                 {"C27_4", "12000"},
                 {"GENNR", "CEMT-2026-17"},
                 {"NAT", "N"},
                 {"BILAT", "J"},
                 {"EG", "j"},
                 {"CEMT", "J"}},
                rows);
    ASSERT_EQ(start({QStringLiteral("EDIT"), QStringLiteral("5")}), Result::OpenWindow);
    // The files in the order they were printed: file times are too coarse
    // to tell two quick jobs apart.
    dvl::print::PrinterJobSink printerSink;
    {
        dvl::rcn1::TfrmRcn1_d print(context(), &window());
        print.setJobSink(&printerSink);
        ASSERT_TRUE(print.findDocument(5));
        print.show();
        dvltest::MessageRecorder messages;
        QTest::mouseClick(print.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        EXPECT_EQ(messages.messages().size(), 1);
    }
    const QStringList files = printerSink.pdfFiles();
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, QStringLiteral("cmr"));
    // The sheets in their order: the one with position 23 is the third.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("sheet " + std::to_string(i + 1));
        QVector<PdfWord> words;
        QVector<PdfPage> pages;
        dvltest::readPdfWords(files[i], words, pages);
        ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
        const PdfWord *carrier = dvltest::findPdfWord(words, QStringLiteral("Frachtfuehrer-Ort"));
        ASSERT_NE(carrier, nullptr);
        EXPECT_NEAR(carrier->xMin, 112.0, Tolerance);
        EXPECT_NEAR(carrier->yMin, 57.0, Tolerance);
        const PdfWord *first = dvltest::findPdfWord(words, QStringLiteral("Gut-%1").arg(11 * i + 1));
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->xMin, 20.0, Tolerance);
        EXPECT_NEAR(first->yMin, 114.0, Tolerance);
        EXPECT_EQ(dvltest::findPdfWord(words, QStringLiteral("Gut-23")) != nullptr, i == 2);
    }
    dvltest::expectOnePageWithAnchors(
        files[2], {{"Gut-23", 20.0, 114.0}, {"23,5", 157.0, 114.0}, {"CEMT-2026-17", 45.0, 285.5}});
}

} // namespace
