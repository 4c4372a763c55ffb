// A two-sheet order printed for real: through the printer path onto the PDF
// target, one file a sheet, measured with pdftotext and a rendering.
#include "pdfwords.h"
#include "tfrmvers_d.h"
#include "versfixture.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

// Allowed distance between a word's measured corner and the place it was drawn at.
constexpr double Tolerance = 0.3; // mm

TEST_F(VersFixture, twoSheetsThroughThePdfTargetStandWhereTheyAreDrawn) {
    QVector<QVariantMap> rows;
    for (int k = 1; k <= 12; ++k)
        rows << QVariantMap{{"S22", QStringLiteral("Inhalt-%1").arg(k)}, {"S24", k}};
    addDocument(5, {{"S28_1", 78}}, rows);
    ASSERT_EQ(start({QStringLiteral("EDIT"), QStringLiteral("5")}), Result::OpenWindow);
    // The files in the order they were printed: file times are too coarse
    // to tell two quick jobs apart.
    dvl::print::PrinterJobSink printerSink;
    {
        dvl::versandauftrag::Tfrmvers_d print(context(), &window());
        print.setJobSink(&printerSink);
        ASSERT_TRUE(print.findDocument(5));
        print.show();
        dvltest::MessageRecorder messages;
        QTest::mouseClick(print.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        EXPECT_EQ(messages.messages().size(), 1);
    }
    const QStringList files = printerSink.pdfFiles();
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        for (int i = 0; i < files.size(); ++i) {
            QFile::remove(keep + QStringLiteral("/vers-%1.pdf").arg(i));
            QFile::copy(files[i], keep + QStringLiteral("/vers-%1.pdf").arg(i));
        }
    }
    QVector<PdfWord> words;
    QVector<PdfPage> pages;
    dvltest::readPdfWords(files[0], words, pages);
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    for (const auto &[text, x, y] :
         {std::tuple{"Bruttogewicht", 184.0, 116.0}, {"Inhalt-10", 110.5, 163.0}}) {
        SCOPED_TRACE(text);
        const PdfWord *found = dvltest::findPdfWord(words, QString::fromLatin1(text));
        ASSERT_NE(found, nullptr);
        EXPECT_NEAR(found->xMin, x, Tolerance);
        EXPECT_NEAR(found->yMin, y, Tolerance);
    }
    EXPECT_EQ(dvltest::findPdfWord(words, QStringLiteral("Inhalt-11")), nullptr);
    EXPECT_NE(dvltest::findPdfWord(words, QStringLiteral("Folgeblatt")), nullptr);

    // The line at y 181 mm across the sheet is drawn dark (254 dpi: 10 pixels a mm).
    const QString png = pdfFolder + QStringLiteral("sheet1");
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "254", "-png", "-singlefile", files[0], png}), 0);
    const QImage image(png + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    int darkest = 255;
    for (int y = 1805; y <= 1815; ++y)
        darkest = qMin(darkest, qGray(image.pixel(1000, y)));
    EXPECT_LT(darkest, 100);
    int above = 255;
    for (int y = 1780; y <= 1795; ++y)
        above = qMin(above, qGray(image.pixel(1000, y)));
    EXPECT_GT(above, 200) << "blank paper around it";
}

} // namespace
