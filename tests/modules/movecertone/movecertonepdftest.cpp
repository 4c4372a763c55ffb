// A real EUR.1 printed through the print window onto the PDF target, measured
// with poppler's pdftotext -bbox.
#include "eurfixture.h"
#include "pdfwords.h"
#include "print/printers.h"
#include "tfrmmovecertone_d.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::movecertone;

namespace {

constexpr double Tolerance = 0.3; // mm

/// No system printer: the PDF target is the only one.
class EurPdfTest : public EurFixture {};

} // namespace

TEST_F(EurPdfTest, frontPagePrintsTheLastGoodsLineAndTheNarrowExportDocumentInPlace) {
    addDocument(1, {{"Eintrag28_1", "Kiste-28"}, {"Eintrag28_2", "12,5"}, {"we11_1", "AUSFUHR-EX1"}});
    ASSERT_EQ(start({"EDIT", "1"}), module::EntryWindow::StartResult::OpenWindow);
    dvltest::MessageRecorder messages;
    Tfrmmovecertone_d window(context());
    ASSERT_TRUE(window.findDocument(1));
    ASSERT_EQ(window.statusText(), "Drucker: PDF-Datei");
    window.show();
    EXPECT_FALSE(window.pageBox(1)->isEnabled()); // nothing on the back
    QTest::mouseClick(window.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"Bitte Formular EUR. 1 in Drucker einlegen !"});

    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
    const QString pdf = pdfFolder + files.first();
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + "/movecertone.pdf");
        QFile::copy(pdf, keep + "/movecertone.pdf");
    }
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdf, words, pages);
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";

    // Goods line 28, boxes 8 and 9: (220, 2250) and (1580, 2250).
    const dvltest::PdfWord *goods = dvltest::findPdfWord(words, "Kiste-28");
    ASSERT_NE(goods, nullptr);
    EXPECT_NEAR(goods->xMin, 22.0, Tolerance);
    EXPECT_NEAR(goods->yMin, 225.0, Tolerance);
    const dvltest::PdfWord *mass = dvltest::findPdfWord(words, "12,5");
    ASSERT_NE(mass, nullptr);
    EXPECT_NEAR(mass->xMin, 158.0, Tolerance);
    EXPECT_NEAR(mass->yMin, 225.0, Tolerance);

    // Box 11 in the narrow font: at (380, 2500), 1.2 mm a character in a 3.5 mm cell.
    const dvltest::PdfWord *narrow = dvltest::findPdfWord(words, "AUSFUHR-EX1");
    ASSERT_NE(narrow, nullptr);
    EXPECT_NEAR(narrow->xMin, 38.0, Tolerance);
    EXPECT_NEAR(narrow->yMin, 250.0, Tolerance);
    EXPECT_NEAR(narrow->xMax - narrow->xMin, 11 * 1.2, 0.05);
    EXPECT_NEAR(narrow->yMax - narrow->yMin, 3.5, 0.05);
}
