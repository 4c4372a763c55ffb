// Real output: pages printed through the QPrinter path onto the PDF target,
// then measured with poppler's tools. Positions on pre-printed stationery must
// be exact, so every text is checked against its sheet position.
#include "printfixture.h"

#include "pdfwords.h"
#include "print/fonts.h"

#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::print;
using namespace printtest;

namespace {

// Allowed distance between an expected position or size and the one measured in the PDF.
constexpr double Tolerance = 0.3; // mm

using dvltest::PdfPage;
using dvltest::PdfWord;

QString run(const QString &program, const QStringList &args) { return dvltest::runTool(program, args); }

void readWords(const QString &pdf, QVector<PdfWord> &words, QVector<PdfPage> &pages) {
    dvltest::readPdfWords(pdf, words, pages);
}

/// One text drawn at a sheet position, and where its box must be found.
struct Placed {
    QString text;
    int x, y;
    Align align;
    FontSpec font;
};

// The drawing routine and expectPlaced() both walk this list, so a new entry is printed and
// checked without further code. Positions are in 0.1 mm. The texts must differ from each other,
// because the check finds a word by its text.
const QVector<Placed> &placedTexts() {
    static const QVector<Placed> list{
        {"Nummer-4711", 1150, 235, Align::Left, FontSpec{}},
        {"Absender", 280, 180, Align::Left, FontSpec{}},
        {"Warenzeile", 280, 2195, Align::Left, FontSpec{.height = 35}},
        {"Menge", 1660, 2195, Align::Left, FontSpec{.height = 35}},
        {"Rechtsbündig", 1800, 500, Align::Right, FontSpec{}},
        {"Mittig", 1050, 700, Align::Center, FontSpec{}},
        {"AUSFUHR/Nr.12345", 380, 2500, Align::Left,
         FontSpec{.family = "Courier New", .height = 35, .width = 12, .cellHeight = true}},
        {"Anhang", 250, 120, Align::Left,
         FontSpec{.family = "Arial", .height = 35, .bold = true, .underline = true}},
        {"Ganz-unten", 120, 2850, Align::Left, FontSpec{}},
        {"Ganz-rechts", 2050, 1500, Align::Right, FontSpec{.family = "Arial", .height = 30}},
    };
    return list;
}

// Prints through a real print window and keeps what was read back from the file. A test sets its
// settings rows first, then calls printPage(), and only after that has words and pages to compare.
class PdfOutputTest : public PrintFixture {
protected:
    /// Prints the page through a print window that was given no sink, i.e. on
    /// the real printers; the PDF target is the only printer here.
    void printPage(PageDef page) {
        PrintWindowDef def{.caption = QStringLiteral("Testbeleg - DRUCK"), .pages = {std::move(page)}};
        PrintWindowBase window(context, def);
        ASSERT_TRUE(window.findDocument(1));
        // Makes sure before the click that the output goes to the PDF target, since everything
        // below reads a file from the PDF folder.
        ASSERT_EQ(window.statusText(), "Drucker: PDF-Datei");
        window.show();
        // The click returns only when the print run is over, so the file can be looked up right
        // away.
        QTest::mouseClick(window.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        // The first file is taken as the output, so the folder must hold exactly one. A failed
        // ASSERT leaves only printPage(); the test that called it goes on, with words and pages
        // still empty.
        ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
        pdf = pdfFolder + files.first();
        // To look at the output: DVL_KEEP_PDF=<folder> keeps a copy per test.
        if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
            const QString name =
                QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
            QDir().mkpath(keep);
            // QFile::copy() does not overwrite, so a copy kept from an earlier run has to go
            // first.
            QFile::remove(keep + "/" + name + ".pdf");
            QFile::copy(pdf, keep + "/" + name + ".pdf");
        }
        readWords(pdf, words, pages);
        ASSERT_FALSE(pages.isEmpty()) << "pdftotext (poppler-utils) missing?";
    }
    // Gives null when the text is not on the pages, so callers assert the result before they use
    // it.
    const PdfWord *word(const QString &text) const {
        return dvltest::findPdfWord(words, text);
    }
    /// Every placed text is found with its reference point at the sheet
    /// position moved by dx, dy (mm), and its box as high as its font's cell.
    void expectPlaced(double dx, double dy, int page = 0) {
        for (const Placed &p : placedTexts()) {
            // Names the text in the failure messages, as all entries run through the same lines.
            SCOPED_TRACE(p.text.toStdString());
            const PdfWord *w = word(p.text);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->page, page);
            const double x = p.x / 10.0 + dx;
            switch (p.align) {
            case Align::Left:
                EXPECT_NEAR(w->xMin, x, Tolerance);
                break;
            case Align::Right:
                EXPECT_NEAR(w->xMax, x, Tolerance);
                break;
            case Align::Center:
                EXPECT_NEAR((w->xMin + w->xMax) / 2, x, Tolerance);
                break;
            }
            EXPECT_NEAR(w->xMax - w->xMin, textAdvance(p.font, p.text) / 10.0, Tolerance);
            EXPECT_NEAR(w->yMin, p.y / 10.0 + dy, Tolerance);
            EXPECT_NEAR(w->yMax - w->yMin, fontGeometry(p.font).cellHeight / 10.0, Tolerance);
        }
    }
    // Gives a page that draws the whole list. Tests that need other content keep the rest and
    // replace the routine. There is no check box and no prompt, so nothing has to be answered
    // while it prints.
    static PageDef placingPage() {
        return PageDef{
            .settingsRow = FrontRow, .jobTitle = QStringLiteral("Testbeleg"), .routine = [](PageRun &run) {
                for (const Placed &p : placedTexts()) {
                    run.canvas.setFont(p.font);
                    run.canvas.drawText(p.x, p.y, p.text, p.align);
                }
            }};
    }

    QString pdf;
    QVector<PdfWord> words;
    QVector<PdfPage> pages;
};

TEST_F(PdfOutputTest, textsLandAtTheirSheetPositions) {
    printPage(placingPage());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_NEAR(pages[0].width, 210.0, 0.1);
    EXPECT_NEAR(pages[0].height, 297.0, 0.1);
    expectPlaced(0, 0);
    // The narrow font: 16 characters of exactly 1.2 mm.
    const PdfWord *narrow = word("AUSFUHR/Nr.12345");
    ASSERT_NE(narrow, nullptr);
    // 16 * 1.2 = 19.2 mm. The limit is tighter than Tolerance because the width and the cell
    // height of this font are given exactly and do not depend on where the text stands.
    EXPECT_NEAR(narrow->xMax - narrow->xMin, 16 * 1.2, 0.05);
    EXPECT_NEAR(narrow->yMax - narrow->yMin, 3.5, 0.05);
}

TEST_F(PdfOutputTest, calibrationMovesTheWholePrint) {
    // Positive spalte moves left, positive zeile moves down; negative the other way.
    setRow(FrontRow, {{"spalte", 25}, {"zeile", -40}});
    printPage(placingPage());
    expectPlaced(-2.5, -4.0);
}

TEST_F(PdfOutputTest, courierNewIsEmbeddedAsLiberationMonoAndArialAsLiberationSans) {
    printPage(placingPage());
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains("LiberationMono")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.toStdString();
    // This name in the list would mean that some text was set in a substitute font, whose widths
    // would not fit the forms.
    EXPECT_FALSE(fonts.contains("DejaVu")) << fonts.toStdString();
}

TEST_F(PdfOutputTest, furtherSheetsOfAJobKeepTheFrame) {
    // Both offsets are chosen so that each position grows by 1 mm: spalte -10 moves to the right,
    // zeile 10 moves down. The same shift must show on the sheet after newPage().
    setRow(FrontRow, {{"Anzahl_Kopien", 2}, {"spalte", -10}, {"zeile", 10}});
    PageDef page = placingPage();
    page.copies = CopyMode::FromPrinter;
    page.routine = [](PageRun &run) {
        run.canvas.drawText(280, 180, QStringLiteral("Hauptseite"));
        run.canvas.newPage();
        // The font is set after newPage(), so the second sheet does not depend on what a page
        // change does to the font.
        run.canvas.setFont(FontSpec{.height = 35});
        run.canvas.drawText(230, 600, QStringLiteral("Position-3"));
        run.canvas.drawText(230, 2750, QStringLiteral("Position-46"));
    };
    printPage(page);
    // Two copies are asked for, yet the file has only the two sheets of the routine: with
    // CopyMode::FromPrinter the page is not run once per copy.
    ASSERT_EQ(pages.size(), 2);
    const PdfWord *main = word("Hauptseite");
    const PdfWord *first = word("Position-3");
    const PdfWord *last = word("Position-46");
    ASSERT_TRUE(main && first && last);
    EXPECT_EQ(main->page, 0);
    EXPECT_EQ(first->page, 1);
    // 280 / 10 + 1 = 29.0 mm. The values below follow in the same way, down to 2750 / 10 + 1 =
    // 276.0 for the last line.
    EXPECT_NEAR(main->xMin, 29.0, Tolerance);
    EXPECT_NEAR(main->yMin, 19.0, Tolerance);
    EXPECT_NEAR(first->xMin, 24.0, Tolerance);
    EXPECT_NEAR(first->yMin, 61.0, Tolerance);
    EXPECT_NEAR(last->yMin, 276.0, Tolerance);
}

TEST_F(PdfOutputTest, sidewaysSheetIsCentredAsLandscape) {
    PageDef page = placingPage();
    page.sideways = true;
    page.routine = [](PageRun &run) {
        // The sheet is 2970 wide and 2100 high here. A right edge at 2800 would lie outside an
        // upright sheet, so this text also shows that the width was really swapped with the
        // height.
        run.canvas.drawText(2800, 150, QStringLiteral("Quer"), Align::Right);
        run.canvas.drawText(100, 2000, QStringLiteral("Unten-links"));
    };
    printPage(page);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_NEAR(pages[0].width, 297.0, 0.1);
    EXPECT_NEAR(pages[0].height, 210.0, 0.1);
    const PdfWord *quer = word("Quer");
    const PdfWord *unten = word("Unten-links");
    ASSERT_TRUE(quer && unten);
    EXPECT_NEAR(quer->xMax, 280.0, Tolerance);
    EXPECT_NEAR(quer->yMin, 15.0, Tolerance);
    EXPECT_NEAR(unten->xMin, 10.0, Tolerance);
    EXPECT_NEAR(unten->yMin, 200.0, Tolerance);
}

TEST_F(PdfOutputTest, linesAndRectanglesLandAtTheirSheetPositions) {
    PageDef page = placingPage();
    page.routine = [](PageRun &run) {
        run.canvas.drawLine(250, 440, 1485, 440);
        run.canvas.drawRect(300, 1000, 900, 1400);
    };
    printPage(page);
    // One pixel per 0.1 mm.
    const QString stem = m_temp.path() + QStringLiteral("/render");
    // At 254 dpi one inch of 25.4 mm has 254 pixels, which makes 10 pixels per mm. With
    // -singlefile the tool adds no page number to the name, so the result is the stem plus ".pgm".
    run(QStringLiteral("pdftoppm"), {"-r", "254", "-gray", "-singlefile", pdf, stem});
    QImage image(stem + QStringLiteral(".pgm"));
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 2100, 1);
    EXPECT_NEAR(image.height(), 2970, 1);
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    // Goes down column x from the given row and returns the first dark one, or -1, which then
    // fails the comparison. A start beyond a known line skips that line.
    auto firstDarkRow = [&](int x, int from) {
        for (int y = from; y < image.height(); ++y)
            if (dark(x, y)) return y;
        return -1;
    };
    auto firstDarkColumn = [&](int y, int from) {
        for (int x = from; x < image.width(); ++x)
            if (dark(x, y)) return x;
        return -1;
    };
    // Column 800 meets the line at 440 before it reaches the rectangle below, and row 440 starts
    // with the line's left end at 250.
    EXPECT_NEAR(firstDarkRow(800, 0), 440, 1);
    EXPECT_NEAR(firstDarkColumn(440, 0), 250, 1);
    // Starting at 500 leaves out the line at 440 and finds the rectangle's top edge; starting at
    // 1010 leaves out that edge and finds the bottom one. The results 1400 and 900 show that
    // drawRect() takes two corners and not a width and a height.
    EXPECT_NEAR(firstDarkRow(600, 500), 1000, 1);
    EXPECT_NEAR(firstDarkRow(600, 1010), 1400, 1);
    EXPECT_NEAR(firstDarkColumn(1200, 0), 300, 1);
    EXPECT_NEAR(firstDarkColumn(1200, 310), 900, 1);
    EXPECT_FALSE(dark(600, 1200)); // an outline, not filled
}

// What the system print dialog shows is what happens: a file chosen there is
// written exactly, a file left as proposed goes to the PDF folder.
TEST_F(PdfOutputTest, theFileChosenInThePrintDialogIsWrittenExactly) {
    const QString chosen = m_temp.path() + QStringLiteral("/Ablage/Mein Beleg.pdf");
    QDir().mkpath(m_temp.path() + QStringLiteral("/Ablage"));
    const struct {
        QString typed; // empty: the proposal is kept
        QString expectedFile;
        int inPdfFolder;
    } cases[] = {{chosen, chosen, 0}, {QString(), QString(), 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The PDF folder is emptied for each case, so the number of files below counts only what
        // this case has written.
        QDir(pdfFolder).removeRecursively();
        QDir().mkpath(pdfFolder);
        PageDef page = placingPage();
        page.printDialogFirst = true;
        PrintWindowDef def{.caption = QStringLiteral("Testbeleg - DRUCK"), .pages = {page}};
        PrintWindowBase window(context, def);
        ASSERT_TRUE(window.findDocument(1));
        window.show();
        QString proposed;
        // The dialog blocks inside the click further down, so the answer has to be queued before
        // it. The timer fires in the dialog's own event loop, and the variables captured by
        // reference are still alive then.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            ASSERT_NE(file, nullptr);
            // The proposal is read before it may be overwritten, because both cases check that it
            // lies in the PDF folder.
            proposed = file->text();
            if (!c.typed.isEmpty()) file->setText(c.typed);
            dialog->accept();
        });
        QTest::mouseClick(window.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        EXPECT_TRUE(proposed.startsWith(pdfFolder)) << proposed.toStdString();
        const QStringList inFolder = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(inFolder.size(), c.inPdfFolder);
        if (!c.expectedFile.isEmpty()) {
            ASSERT_TRUE(QFileInfo::exists(c.expectedFile));
            readWords(c.expectedFile, words, pages);
            EXPECT_NE(word("Nummer-4711"), nullptr);
            // Only the chosen file outside the PDF folder needs to be removed here; the folder
            // itself is cleared at the start of the next case.
            QFile::remove(c.expectedFile);
        } else {
            // Without a typed name the one file in the folder must be the very file that the
            // dialog proposed.
            EXPECT_EQ(QDir(pdfFolder).filePath(inFolder.value(0)), proposed) << "the file the dialog showed";
        }
    }
}

} // namespace

