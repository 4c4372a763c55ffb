// Six items printed for real, landscape, onto the PDF target, then measured
// with pdftotext.
#include "module/printwindowbase.h"
#include "pdfwords.h"
#include "supplementfixture.h"
#include "tfrmergzoll_d.h"

#include <QPushButton>
#include <QRadioButton>

using dvl::print::CarryOverPrintWindow;
using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

constexpr double Tolerance = 0.3; // mm

using SupplementPdfTest = SupplementFixture;

TEST_F(SupplementPdfTest, mainAndContinuationSheetsPrintWhereTheFormsHaveTheirBoxes) {
    // pdftotext splits text at blanks, so the searched values are hyphenated to come back as one
    // word.
    addDocument(4, {{"S1_1", "Anmelder-GmbH"}, {"S2_1", "Bewilligung-7"}});
    QVector<QVariantMap> items = numberedItems(6);
    for (int i = 0; i < items.size(); ++i)
        items[i].insert("S9_1", QStringLiteral("Anm-%1").arg(i + 1));
    addItems(4, items);
    ASSERT_EQ(start({"EDIT", "4"}), Result::OpenWindow);
    {
        auto print = dvl::supplementdecl::makePrintWindow(context(), &window());
        // The cast relies on makePrintWindow building a CarryOverPrintWindow; the choice buttons
        // are reached through that type.
        auto &w = static_cast<CarryOverPrintWindow &>(*print);
        ASSERT_TRUE(w.findDocument(4));
        // Stops the test unless the PDF target is selected, since the rest reads files and a real
        // printer would leave none.
        ASSERT_EQ(w.statusText(), "Drucker: PDF-Datei");
        w.show();
        w.formatButton(1)->setChecked(true);
        w.formButton(0)->setChecked(true);
        dvltest::MessageRecorder messages;
        QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        // One prompt for the main sheets and one for the continuation sheets, both left to the
        // recorder's default answer.
        EXPECT_EQ(messages.messages().size(), 2);
    }
    const QStringList files = pdfFiles();
    // Each sheet becomes a file of its own: two main sheets and two continuation sheets for six
    // items.
    ASSERT_EQ(files.size(), 4) << files.join(", ").toStdString();
    dvltest::keepPdfFiles(files, QStringLiteral("ergzoll"));
    struct Anchor {
        // Index into files, which relies on the list following the print order: 0 and 1 are main
        // sheets, 2 and 3 continuation sheets.
        int file;
        const char *word;
        // Item 2's block at canvas y 700 is expected at 70.0 mm. Item 5 opens the second main
        // sheet, so it stands one block of 34 mm higher, at 36.0.
        double x, y;
    };
    // The landscape sheet is centred on the printable area: sheet positions are page positions.
    const Anchor anchors[] = {{0, "Anmelder-GmbH", 137.0, 10.0}, {0, "Anm-2", 36.0, 70.0},
                              {1, "Anm-5", 36.0, 36.0},          {2, "Anmelder-GmbH", 50.0, 11.0},
                              {2, "Bewilligung-7", 33.0, 165.0}, {3, "Ha5", 141.0, 25.0}};
    for (const Anchor &a : anchors) {
        SCOPED_TRACE(a.word);
        QVector<PdfWord> words;
        QVector<PdfPage> pages;
        dvltest::readPdfWords(files[a.file], words, pages);
        ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
        // A4 lying on its side.
        EXPECT_NEAR(pages[0].width, 297.0, 0.1);
        EXPECT_NEAR(pages[0].height, 210.0, 0.1);
        const PdfWord *w = dvltest::findPdfWord(words, QString::fromUtf8(a.word));
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->xMin, a.x, Tolerance);
        EXPECT_NEAR(w->yMin, a.y, Tolerance);
    }
}

} // namespace
