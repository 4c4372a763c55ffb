// Printing: the items at their sheet positions, the copies as jobs without
// prompt, and one real PDF of each program measured with pdftotext.
#include "pdfwords.h"
#include "print/printjob.h"
#include "sheetfixture.h"
#include "ui/clickbox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <set>

using namespace dvl;

namespace {

// Runs each test once per entry of `sheetPrograms`. Tests that install `m_sink` read the recorded
// jobs back from it; the PDF test installs none and reads the file in `pdfFolder` instead.
class SheetPrintTest : public SheetFixture {
protected:
    /// Prints the open document from the menu with OK; notes the window's
    /// caption and whether it closed.
    void printFromMenu() {
        // Set up before the menu action is triggered, because the modal print window is served
        // from inside this handler.
        dvltest::onNextModal([this](QWidget *w) {
            auto *print = qobject_cast<sheetform::SheetPrintWindow *>(w);
            // A failed ASSERT leaves only the lambda, not printFromMenu() or the test, so the
            // members below then keep their former values.
            ASSERT_NE(print, nullptr);
            m_caption = print->windowTitle();
            m_pageBox = print->pageBox(0) != nullptr;
            QTest::mouseClick(print->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
            // mouseClick() delivers its events before it returns, so visibility at this point
            // already shows what OK did.
            m_closed = !print->isVisible();
        });
        window().Drucken1->trigger();
    }
    QString settingsRow() const {
        return is("Retourw") ? QStringLiteral("RETOURWARENEIGENSCHAFT")
                             : QStringLiteral("ANSCHREIBEVERFAHREN");
    }
    /// The texts the first job drew at (x, y).
    QStringList textsAt(int x, int y) const {
        // Reads job 0, so a caller checks first that a job exists. A list is returned so that two
        // texts drawn at one place fail a comparison with a single text.
        QStringList texts;
        for (const print::CanvasItem &item : m_sink.job(0).canvas.textsAt(x, y))
            texts << item.text;
        return texts;
    }

    print::RecordingJobSink m_sink;
    dvltest::MessageRecorder m_messages;
    QString m_caption;
    // Both flags start at the opposite of what the copies test expects, so a handler that never
    // ran cannot pass.
    bool m_pageBox = true;
    bool m_closed = false;
};

// Each row sets either `field` or `label`, and the trace in the loop relies on one of them being
// there. Positions are in 0.1 mm.
struct PlaceCase {
    const char *program;
    const char *field; ///< filled with "Probe" (nullptr: none)
    const char *label; ///< clicked before printing (nullptr: none)
    int x, y;
    const char *text;
};

TEST_P(SheetPrintTest, itemsPrintAsTheirTextAtTheirSheetPositions) {
    const PlaceCase cases[] = {
        {"Retourw", "ZollstelleNrDatum7", nullptr, 1530, 390, "Probe"},
        {"Retourw", nullptr, "Label26", 270, 1490, "X"},
        {"Retourw", nullptr, "Label45", 1780, 2680, "X"},
        {"Retourw", "NaRue15C_3", nullptr, 1270, 2850, "Probe"},
        {"Retourw", "NaRue5_2", nullptr, 310, 980, "Probe"},
        {"localclearance", "BewilligNr4", nullptr, 1510, 290, "Probe"},
        {"localclearance", nullptr, "Label20", 240, 1410, "X"},
        {"localclearance", "AnschMit8_3", nullptr, 240, 1740, "Probe"},
        {"localclearance", "AnschMit4_11Waren", nullptr, 750, 1160, "Probe"},
        {"localclearance", "AnschMit4_1Ans", nullptr, 340, 760, "Probe"},
    };
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    // Raised only for rows of the running program, so each of its five cases gets a document of
    // its own, 101 to 105.
    int nr = 100;
    for (const PlaceCase &c : cases) {
        if (!is(c.program)) continue;
        SCOPED_TRACE(c.field ? c.field : c.label);
        // Without this the jobs of earlier cases would still count, and job 0 would be the first
        // case's.
        m_sink.clear();
        QVariantMap values;
        if (c.field) values.insert(c.field, "Probe");
        addDocument(++nr, values);
        open({"EDIT", QString::number(nr)});
        // The tick is made in the open window and the test does not store it before printing, so
        // the print has to include a pending edit.
        if (c.label) QTest::mouseClick(window().label(QString::fromLatin1(c.label)), Qt::LeftButton);
        printFromMenu();
        ASSERT_EQ(m_sink.count(), 1);
        EXPECT_EQ(textsAt(c.x, c.y), QStringList{QString::fromLatin1(c.text)});
        // Nothing else prints: empty fields and unclicked boxes draw nothing.
        int texts = 0;
        // Adds 1 for a text item and 0 for other kinds. A printed document number or date would
        // raise the total above 1 as well.
        for (const print::CanvasItem &item : m_sink.job(0).canvas.items())
            texts += item.kind == print::CanvasItem::Kind::Text;
        EXPECT_EQ(texts, 1);
        EXPECT_EQ(m_sink.job(0).canvas.font().height, 40);
    }
}

TEST_P(SheetPrintTest, everyFieldButNumberAndDatePrints) {
    // Each text field holds a number of its own that fits the smallest field.
    QVariantMap values;
    // Counting from 101 gives three-digit texts that differ from field to field, so a text found
    // on the canvas points to one field. Box fields take "X" and use up no number.
    int n = 100;
    for (const db::Field &f : moduleDef().master.fields)
        if (f.type == db::FieldType::String)
            values.insert(f.name, f.size == 1 ? QStringLiteral("X") : QString::number(++n));
    // Four digits, so the number cannot be mistaken for one of the three-digit field texts when
    // its absence is checked below.
    addDocument(4711, values);
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    open({"EDIT", "4711"});
    printFromMenu();
    ASSERT_EQ(m_sink.count(), 1);
    const print::RecordingCanvas &canvas = m_sink.job(0).canvas;
    int crosses = 0;
    std::set<std::pair<int, int>> places;
    for (const print::CanvasItem &item : canvas.items()) {
        if (item.kind != print::CanvasItem::Kind::Text) continue;
        crosses += item.text == QLatin1String("X");
        EXPECT_FALSE(places.count({item.x, item.y})) << item.text.toStdString() << " over another item";
        places.insert({item.x, item.y});
    }
    // The boxes share the text "X", so finding one would prove nothing about the others; they are
    // checked by count instead.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.value() != QLatin1String("X"))
            EXPECT_NE(canvas.findText(it.value().toString()), nullptr) << it.key().toStdString();
    EXPECT_EQ(crosses, boxFields().size());
    // With no place used twice, equal sizes mean one text item per filled field and no extra ones.
    EXPECT_EQ(int(places.size()), int(values.size()));
    EXPECT_EQ(canvas.findText("4711"), nullptr);
    EXPECT_EQ(canvas.findText("01.03.2024"), nullptr);
}

TEST_P(SheetPrintTest, copiesAreJobsWithTheCaptionAsTitleAndNoPrompt) {
    // Zero and negative counts print no job, yet the window must still close without a message.
    const struct {
        int copies;
        int jobs;
    } cases[] = {{2, 2}, {1, 1}, {0, 0}, {-1, 0}};
    print::PrintWindowBase::setDefaultJobSinkForTest(&m_sink);
    addDocument(5, {});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copies);
        m_sink.clear();
        m_messages.clear();
        ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
        // Written after start-up and before the print window opens, so a count of 2 gives two jobs
        // only if the row is read that late.
        setRow(settingsRow(), {{"Anzahl_Kopien", c.copies}});
        printFromMenu();
        EXPECT_EQ(m_caption, is("Retourw") ? QStringLiteral("Rückwareneigenschaft - Druck")
                                           : QStringLiteral("Anschreibeverfahren - Druck"));
        EXPECT_FALSE(m_pageBox);
        EXPECT_EQ(m_sink.count(), c.jobs);
        for (const QString &title : m_sink.titles())
            EXPECT_EQ(title, window().windowTitle());
        EXPECT_EQ(m_messages.texts(), QStringList());
        EXPECT_TRUE(m_closed);
    }
}

TEST_P(SheetPrintTest, progressMovesAtTheFixedPointsOfThePage) {
    addDocument(5, {});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    db::Table doc(moduleDb(), moduleDef().master);
    // findKey() runs only if open() succeeded, and leaves the table on document 5, the row that
    // drawSheet() draws.
    ASSERT_TRUE(doc.open() && doc.findKey({5}));
    print::RecordingCanvas canvas;
    QList<int> points;
    sheetform::drawSheet(canvas, doc, window().form().page(), [&points](int value) { points << value; });
    // Compares order and number of the calls too: Retourw reports last at 80, the other program at
    // 100.
    EXPECT_EQ(points, (is("Retourw") ? QList<int>{20, 40, 60, 80} : QList<int>{20, 40, 60, 80, 100}));
}

// Used twice: to put a marker word into the field before printing, and to look up that word's
// place in the PDF.
struct PdfCase {
    const char *program;
    const char *field;
    int x, y; // sheet positions, 0.1 mm
};

TEST_P(SheetPrintTest, realPdfHoldsTheItemsAtTheirSheetPositions) {
    const PdfCase cases[] = {
        {"Retourw", "NaRue1", 270, 550},
        {"Retourw", "ZollstelleNrDatum1", 1530, 150},
        {"localclearance", "AnschMit1_3", 1260, 470},
        {"localclearance", "BewilligNr1", 1510, 170},
    };
    // A full sheet: every box ticked, every text field a number, the measured ones a word.
    QVariantMap values;
    int n = 100;
    for (const db::Field &f : moduleDef().master.fields)
        if (f.type == db::FieldType::String)
            values.insert(f.name, f.size == 1 ? QStringLiteral("X") : QString::number(++n));
    // insert() replaces the number set above. The marker, such as "WNaRue1", has no spaces and so
    // stays one word in the PDF text.
    for (const PdfCase &c : cases)
        if (is(c.program)) values.insert(c.field, QStringLiteral("W%1").arg(c.field));
    addDocument(5, values);
    open({"EDIT", "5"});
    printFromMenu();
    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdfFolder + files[0], words, pages);
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    // Setting DVL_KEEP_PDF to a folder keeps the PDF there under the program's name. QFile::copy()
    // does not overwrite, so a file from an earlier run stays as it is.
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::copy(pdfFolder + files[0], keep + QStringLiteral("/") + GetParam().name + ".pdf");
    }
    for (const PdfCase &c : cases) {
        if (!is(c.program)) continue;
        SCOPED_TRACE(c.field);
        const dvltest::PdfWord *w = dvltest::findPdfWord(words, QStringLiteral("W%1").arg(c.field));
        ASSERT_NE(w, nullptr);
        // Sheet units of 0.1 mm become millimetres: x = 270 is expected at 27.0, give or take 0.3.
        // Dividing by 10.0 keeps the fraction.
        EXPECT_NEAR(w->xMin, c.x / 10.0, 0.3);
        EXPECT_NEAR(w->yMin, c.y / 10.0, 0.3);
    }
}

// The program's name becomes the suffix of the test name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Programs, SheetPrintTest, ::testing::ValuesIn(sheetPrograms),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
