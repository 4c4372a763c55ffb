#include "tfrmverw_d.h"
#include "verwfixture.h"
#include "verwpages.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::exciseaccomp;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;
using dvltest::MessageRecorder;

namespace {

const QString prompt =
    QStringLiteral("Bitte Formular Belgeitendes Verwaltungsdokument in den Drucker einlegen !");
const QString jobTitle = QStringLiteral("Begleitendes Verwaltungsdokument");

class VerwPrintTest : public VerwFixture {
protected:
    /// The module started as by the launcher, and its print window on document nr.
    std::unique_ptr<TfrmVerw_d> openPrint(int nr) {
        // EXPECT stands here instead of ASSERT because a fatal assertion needs a function
        // returning void. The start comes first, as the print window is built on the module's
        // context and main window.
        EXPECT_EQ(start({}), Result::OpenWindow);
        auto w = std::make_unique<TfrmVerw_d>(context(), &window());
        // The sink must be set before OK is clicked, so that the jobs land in the recording and
        // not on a printer.
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(nr));
        w->show();
        return w;
    }
    static void clickOk(TfrmVerw_d &w) {
        QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    }
    /// The item numbers ("Ware n") a job carries, in the order it draws them.
    static QList<int> itemsOn(const RecordedJob &job) {
        // Takes the number behind the five characters of "Ware ": "Ware 12" gives 12. Texts with
        // another beginning are passed over, so the result shows the items alone.
        QList<int> numbers;
        for (const CanvasItem &t : job.canvas.texts())
            if (t.text.startsWith(QStringLiteral("Ware "))) numbers << t.text.mid(5).toInt();
        return numbers;
    }
    // A sheet without items stays in the result as an empty list. That keeps "one sheet, no items"
    // ({{}}) apart from "nothing printed" ({}).
    QList<QList<int>> sheets() const {
        QList<QList<int>> all;
        for (const RecordedJob &job : sink.jobs())
            all << itemsOn(job);
        return all;
    }

    // A member of the fixture, so it outlives the window a test body holds, which keeps a pointer
    // to it.
    print::RecordingJobSink sink;
};

using Sheets = QList<QList<int>>;

// One run of the print window: what is stored, how the prompt is answered, and which item lists
// the jobs must then carry, in printing order.
struct FlowCase {
    const char *name;
    int items;
    int copies;
    MsgButton answer;
    Sheets jobs;
    // Whether the window is still visible after the click; in the cases below that holds for the
    // cancelled run alone.
    bool staysOpen;
};

class PrintFlow : public VerwPrintTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(PrintFlow, everyCopyIsTheWholeDocumentOneJobASheetAfterOnePrompt) {
    const FlowCase &c = GetParam();
    // Document 6 is a decoy with four items: if the print took items beyond its own document,
    // their numbers would turn up in the lists compared below.
    addDocument(5, {{"BV17", "2 Tage"}}, c.items);
    addDocument(6, {}, 4);
    // The number of copies comes from the stored settings row, so it is written before the module
    // starts.
    setRow("VERWALTUNGSDOKUMENT", {{"Anzahl_Kopien", c.copies}});
    MessageRecorder messages(c.answer);
    auto w = openPrint(5);
    clickOk(*w);
    // One prompt for the whole run, not one a sheet or copy: seven items printed twice make six
    // jobs and still ask once. With zero copies the prompt appears too.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, prompt);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Information);
    EXPECT_EQ(messages.messages()[0].buttons, MsgButton::Ok | MsgButton::Cancel);
    EXPECT_EQ(sheets(), c.jobs);
    // Runs zero times for the cases without jobs; the comparison of the lists above covers those.
    for (const RecordedJob &job : sink.jobs()) {
        EXPECT_EQ(job.spec.title, jobTitle);
        EXPECT_EQ(job.sheets(), 1);
        EXPECT_TRUE(job.ended);
        ASSERT_NE(job.canvas.findText("2 Tage"), nullptr) << "the master part on every sheet";
    }
    EXPECT_EQ(w->isVisible(), c.staysOpen);
    if (c.staysOpen) EXPECT_TRUE(w->progressBar()->isVisible()) << "left as the cancelled run stands";
}

// The cases sit around the limit of three items a sheet. Seven items give sheets of 3, 3 and 1,
// and two copies repeat that whole series instead of printing a sheet twice in a row. No items
// still give one sheet, while zero copies give none and close the window like a normal run.
INSTANTIATE_TEST_SUITE_P(
    Verw, PrintFlow,
    ::testing::Values(FlowCase{"noItems", 0, 1, MsgButton::Ok, Sheets{{}}, false},
                      FlowCase{"threeItems", 3, 1, MsgButton::Ok, Sheets{{1, 2, 3}}, false},
                      FlowCase{"fourItems", 4, 1, MsgButton::Ok, Sheets{{1, 2, 3}, {4}}, false},
                      FlowCase{"sixItems", 6, 1, MsgButton::Ok, Sheets{{1, 2, 3}, {4, 5, 6}}, false},
                      FlowCase{"sevenItemsTwice", 7, 2, MsgButton::Ok,
                               Sheets{{1, 2, 3}, {4, 5, 6}, {7}, {1, 2, 3}, {4, 5, 6}, {7}}, false},
                      FlowCase{"noCopies", 4, 0, MsgButton::Ok, Sheets{}, false},
                      FlowCase{"cancelAtThePrompt", 4, 1, MsgButton::Cancel, Sheets{}, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Cancelling must leave the window usable: the second click asks again and prints the document
// from its first item.
TEST_F(VerwPrintTest, aWindowLeftOpenByCancelPrintsOnTheNextOk) {
    addDocument(5, {}, 2);
    MessageRecorder messages(MsgButton::Cancel);
    auto w = openPrint(5);
    clickOk(*w);
    ASSERT_TRUE(w->isVisible());
    // Changes the answer for the second click; the recorder keeps the first prompt, which is why
    // the text is expected twice at the end.
    messages.answerNext(MsgButton::Ok);
    clickOk(*w);
    EXPECT_EQ(sheets(), (Sheets{{1, 2}}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(messages.texts(), (QStringList{prompt, prompt}));
}

TEST_F(VerwPrintTest, theProgressBarRunsFromTenToHundredOnEverySheet) {
    addDocument(5, {}, 4);
    MessageRecorder messages;
    auto w = openPrint(5);
    QList<int> values;
    // Connected after the window is shown and before the click, so the list holds the changes of
    // the print run alone.
    QObject::connect(w->progressBar(), &QProgressBar::valueChanged, [&](int v) { values << v; });
    clickOk(*w);
    // Four items make two sheets, hence the series twice. The bar goes from 100 straight back to
    // 10, with no 0 between the sheets.
    EXPECT_EQ(values, (QList<int>{10, 40, 70, 100, 10, 40, 70, 100}));
}

// A text expected at a point of one recorded job; job counts from 0, item from 1.
struct Anchor {
    const char *text;
    int job;
    int x, y;
    int item = 0; ///< the field of this item (from 1), else a field of the document
};

TEST_F(VerwPrintTest, theSheetsCarryTheMasterPartWholeAndTheItemsInTheirPlaces) {
    addDocument(5, namedDocument());
    // Each item's fields hold texts that differ by item number, so a text found on a sheet proves
    // which item it came from.
    for (int pos = 1; pos <= 5; ++pos)
        addMarkedItem(5, pos);
    MessageRecorder messages;
    auto w = openPrint(5);
    clickOk(*w);
    ASSERT_EQ(sink.count(), 2);
    // Items repeat at a distance of 255. BV21 of item 5 stands in the second place of its sheet,
    // at 1350 + 255 = 1605, and item 4 starts again at the first place.
    for (const Anchor &a : {Anchor{"BV7A_2", 0, 200, 755}, Anchor{"BV17", 0, 1120, 1180},
                            Anchor{"BV1_1", 1, 200, 260}, Anchor{"BV18_1", 0, 200, 1220, 1},
                            Anchor{"BV19_4", 0, 1900, 1770, 3}, Anchor{"BV22", 0, 1570, 1940, 3},
                            Anchor{"BV18_6", 1, 200, 1420, 4}, Anchor{"BV21", 1, 1570, 1605, 5}}) {
        SCOPED_TRACE(std::string(a.text) + " of item " + std::to_string(a.item));
        const QString text =
            a.item ? itemText(QString::fromLatin1(a.text), a.item) : QString::fromLatin1(a.text);
        // The item's texts come from itemText(), those of the document are the bare field names.
        const CanvasItem *t = sink.job(a.job).canvas.findText(text);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::pair(t->x, t->y), std::pair(a.x, a.y));
        EXPECT_EQ(t->font.family, QStringLiteral("Courier New"));
        EXPECT_EQ(t->font.height, 40);
    }
    // The lower part stands at its own places whatever the items above it.
    for (int job = 0; job < 2; ++job)
        for (const Anchor &a : {Anchor{"BV23_1", job, 200, 2030}, Anchor{"BVA13", job, 200, 2850},
                                Anchor{"BV24_9", job, 1340, 2920}}) {
            SCOPED_TRACE(std::string(a.text) + " on sheet " + std::to_string(job + 1));
            const CanvasItem *t = sink.job(job).canvas.findText(QString::fromLatin1(a.text));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(std::pair(t->x, t->y), std::pair(a.x, a.y));
        }
    // Every text field of the document and of the sheet's items, nothing else:
    // no document number, date or item number.
    EXPECT_EQ(sink.job(0).canvas.texts().size(), 66 + 3 * 15);
    // The sheet with items 4 and 5 has 66 + 30 = 96 texts, against 111 on the full one: the free
    // third place adds no text.
    EXPECT_EQ(sink.job(1).canvas.texts().size(), 66 + 2 * 15);
}

// Checks that paging holds over a long run. Jobs count from 0, so job 200 begins with item 200 * 3
// + 1 = 601.
TEST_F(VerwPrintTest, nineHundredNinetyNineItemsGiveThreeHundredThirtyThreeSheets) {
    addDocument(5, {}, 999);
    MessageRecorder messages;
    auto w = openPrint(5);
    clickOk(*w);
    ASSERT_EQ(sink.count(), 333);
    EXPECT_EQ(itemsOn(sink.job(0)), (QList<int>{1, 2, 3}));
    EXPECT_EQ(itemsOn(sink.job(200)), (QList<int>{601, 602, 603}));
    EXPECT_EQ(itemsOn(sink.job(332)), (QList<int>{997, 998, 999}));
    // Item 999 fills the third place of the last sheet, at 1350 + 510 = 1860.
    EXPECT_EQ(sink.job(332).canvas.findText("999kg")->y, 1350 + 2 * 255);
}

TEST(VerwSheets, threeItemsASheetAndOneSheetWithout) {
    const print::ItemSheets sheetsOf(printDef().pages.first().itemsPerSheet);
    for (const auto &[items, sheets] :
         {std::pair{0, 1}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {999, 333}, {1000, 334}})
        EXPECT_EQ(sheetsOf.count(items), sheets) << items;
    EXPECT_EQ(sheetsOf.firstPlace(1), 1);
    EXPECT_EQ(sheetsOf.firstPlace(333), 997);
}

} // namespace
