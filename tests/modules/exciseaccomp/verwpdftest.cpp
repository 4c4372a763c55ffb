// A document of five items printed for real: through the printer path onto
// the PDF target, one file a sheet, measured with pdftotext.
#include "pdfwords.h"
#include "tfrmverw_d.h"
#include "verwfixture.h"

#include <QPushButton>
#include <QTest>

using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

// Positions read back from the PDF may differ from the expected ones by this much either way:
// 112.0 accepts 111.7 to 112.3.
constexpr double Tolerance = 0.3; // mm

TEST_F(VerwFixture, fiveItemsPrintTwoSheetsWithTheMasterPartOnBothAndItemFiveOnTheSecond) {
    addDocument(5, {{"BV17", "Zwei-Tage"}, {"BVA13", "Vermerk-A13"}}, 5);
    ASSERT_EQ(start({QStringLiteral("EDIT"), QStringLiteral("5")}), Result::OpenWindow);
    // The files in the order they were printed: file times are too coarse
    // to tell two quick jobs apart.
    dvl::print::PrinterJobSink printerSink;
    {
        dvl::exciseaccomp::TfrmVerw_d print(context(), &window());
        print.setJobSink(&printerSink);
        ASSERT_TRUE(print.findDocument(5));
        ASSERT_EQ(print.statusText(), QStringLiteral("Drucker: PDF-Datei"));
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
            QFile::remove(keep + QStringLiteral("/verw-%1.pdf").arg(i));
            QFile::copy(files[i], keep + QStringLiteral("/verw-%1.pdf").arg(i));
        }
    }
    struct Word {
        const char *text;
        double x, y; // mm from the sheet's top-left corner
    };
    for (int sheet = 0; sheet < 2; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
        QVector<PdfWord> words;
        QVector<PdfPage> pages;
        dvltest::readPdfWords(files[sheet], words, pages);
        ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
        EXPECT_NEAR(pages[0].width, 210.0, 0.1);
        EXPECT_NEAR(pages[0].height, 297.0, 0.1);
        QVector<Word> expected{{"Zwei-Tage", 112.0, 118.0}, {"Vermerk-A13", 20.0, 285.0}};
        if (sheet == 0)
            expected << Word{"1kg", 157.0, 135.0} << Word{"3kg", 157.0, 186.0};
        else
            expected << Word{"4kg", 157.0, 135.0} << Word{"5kg", 157.0, 160.5};
        for (const Word &w : expected) {
            SCOPED_TRACE(w.text);
            const PdfWord *found = dvltest::findPdfWord(words, QString::fromLatin1(w.text));
            ASSERT_NE(found, nullptr);
            EXPECT_NEAR(found->xMin, w.x, Tolerance);
            EXPECT_NEAR(found->yMin, w.y, Tolerance);
        }
        EXPECT_EQ(dvltest::findPdfWord(words, QString::fromLatin1(sheet == 0 ? "4kg" : "3kg")), nullptr);
    }
}

} // namespace
