// The EUR-MED printed for real: through the printer path onto the PDF target,
// then measured with pdftotext -bbox and pdffonts.
#include "medfixture.h"
#include "medmovecertpages.h"
#include "pdfwords.h"
#include "print/fonts.h"
#include "tfrmmedmovecert_d.h"
#include "ui/registryaccess.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::medmovecert;
using dvltest::PdfPage;
using dvltest::PdfWord;

namespace {

constexpr double Tolerance = 0.3; // mm

struct Expected {
    QString text;
    int x, y;
    int height;
};

// Holds every word of the front side, because the test also compares the number of words. The
// texts have hyphens in place of blanks, since pdftotext would split them into several words at a
// blank.
const QVector<Expected> &frontTexts() {
    static const QVector<Expected> list{
        {"Ausfuehrer-GmbH", 220, 150, 35}, {"CH-TR", 1610, 870, 35},         {"X", 1180, 880, 35},
        {"Zeile-3", 220, 1260, 35},        {"RE-4711", 1800, 2140, 35},      {"EX-123", 700, 2490, 30},
        {"vom-Datum", 320, 2535, 35},      {"Zeichnung-12", 1400, 2820, 35},
    };
    return list;
}

class MedPdfTest : public MedFixture {
protected:
    void SetUp() override {
        // First of all, because addDocument() needs the folder and the database that the base
        // class sets up.
        MedFixture::SetUp();
        // Both statements of box 7 are ticked here, a state the entry window does not let a clerk
        // reach by clicking. Written straight into the table, it shows which cross the printout
        // prefers.
        addDocument(1, {{"we1_1", "Ausfuehrer-GmbH"},
                        {"we7_1", true},
                        {"we7_2", "CH-TR"},
                        {"we7_3", true},
                        {"Eintrag3_1", "Zeile-3"},
                        {"Eintrag25_3", "RE-4711"},
                        {"we11_2", "EX-123"},
                        {"we11_3", "vom-Datum"},
                        {"we12_2", "Zeichnung-12"},
                        {"we13_1", "Sachverhalt"},
                        {"we15_2", "Unterschrift-15"}});
    }
    /// Prints document 1 on the real printers (the PDF target alone); the files written, oldest first.
    QStringList print(bool bold) {
        // Set before the print window is built, since chk_1 takes its state from this value.
        WriteValuestoRegistry(names::printBoldValue, bold);
        EXPECT_EQ(start({"EDIT", "1"}), Result::OpenWindow);
        dvltest::MessageRecorder messages;
        Tfrmmedmovecert_d w(context(), &window());
        // The files in the order they were printed: file times are too coarse
        // to tell two quick jobs apart.
        print::PrinterJobSink printerSink;
        w.setJobSink(&printerSink);
        EXPECT_TRUE(w.findDocument(1));
        EXPECT_EQ(w.statusText(), QStringLiteral("Drucker: PDF-Datei"));
        EXPECT_EQ(w.chk_1->isChecked(), bold);
        w.show();
        QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        // The front is asked for and printed before the back. The tests rely on this when they
        // take files[0] as the front and files[1] as the back.
        EXPECT_EQ(messages.texts(), (QStringList{names::frontPrompt, names::backPrompt}));
        const QStringList files = printerSink.pdfFiles();
        if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            for (const QString &f : files) {
                // An older copy has to be removed first, as QFile::copy does not overwrite.
                QFile::remove(keep + "/" + QFileInfo(f).fileName());
                QFile::copy(f, keep + "/" + QFileInfo(f).fileName());
            }
        }
        return files;
    }
    // Checks the size of a word as well as its place. x and y are tenths of a millimetre, the
    // measured words millimetres, hence the divisions by ten.
    static void expectAt(const QVector<PdfWord> &words, const QString &text, int x, int y,
                         const print::FontSpec &font) {
        SCOPED_TRACE(text.toStdString());
        const PdfWord *w = dvltest::findPdfWord(words, text);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->xMin, x / 10.0, Tolerance);
        EXPECT_NEAR(w->yMin, y / 10.0, Tolerance);
        // The width follows from the font's own advance, so a replaced font or a wrong height
        // fails here even if the upper left corner is right. EX-123 is set at height 30 and would
        // come out too wide at 35.
        EXPECT_NEAR(w->xMax - w->xMin, print::textAdvance(font, text) / 10.0, Tolerance);
        EXPECT_NEAR(w->yMax - w->yMin, print::fontGeometry(font).cellHeight / 10.0, Tolerance);
    }
};

} // namespace

TEST_F(MedPdfTest, bothSidesLandAtTheirSheetPositions) {
    const QStringList files = print(false);
    ASSERT_EQ(files.size(), 2);
    QVector<PdfWord> words;
    QVector<PdfPage> pages;
    dvltest::readPdfWords(files[0], words, pages);
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    EXPECT_NEAR(pages[0].width, 210.0, 0.1);
    EXPECT_NEAR(pages[0].height, 297.0, 0.1);
    for (const Expected &e : frontTexts())
        expectAt(words, e.text, e.x, e.y, pageFont(false, e.height));
    // Both statements ticked: only the first one's cross.
    int crosses = 0;
    // Counted over the whole page, since expectAt() finds the cross it looks for even if a second
    // one is there.
    for (const PdfWord &w : words)
        crosses += w.text == QStringLiteral("X");
    EXPECT_EQ(crosses, 1);
    // Nothing else may be on the page, so a text printed twice or a stray label is caught too.
    EXPECT_EQ(words.size(), frontTexts().size());

    // Emptied so that words of the front cannot count towards the two expected on the back.
    words.clear();
    pages.clear();
    dvltest::readPdfWords(files[1], words, pages);
    ASSERT_EQ(pages.size(), 1);
    expectAt(words, "Sachverhalt", 260, 320, pageFont(false));
    expectAt(words, "Unterschrift-15", 1000, 2220, pageFont(false));
    EXPECT_EQ(words.size(), 2);

    const QString fonts = dvltest::runTool(QStringLiteral("pdffonts"), {files[0]});
    EXPECT_TRUE(fonts.contains("LiberationMono")) << fonts.toStdString();
    // Needed beside the line above, because "LiberationMono-Bold" contains "LiberationMono" and
    // would pass that check as well.
    EXPECT_FALSE(fonts.contains("LiberationMono-Bold")) << fonts.toStdString();
}

TEST_F(MedPdfTest, boldOptionPrintsInTheBoldFaceAtTheSamePlaces) {
    const QStringList files = print(true);
    ASSERT_EQ(files.size(), 2);
    // Both sides are checked for the bold face; the positions are measured on the front only.
    for (const QString &file : files) {
        const QString fonts = dvltest::runTool(QStringLiteral("pdffonts"), {file});
        EXPECT_TRUE(fonts.contains("LiberationMono-Bold")) << fonts.toStdString();
    }
    QVector<PdfWord> words;
    QVector<PdfPage> pages;
    dvltest::readPdfWords(files[0], words, pages);
    // The same places as in the regular face, but widths and heights come from the bold font, so
    // the expected size follows the option.
    for (const Expected &e : frontTexts())
        expectAt(words, e.text, e.x, e.y, pageFont(true, e.height));
}
