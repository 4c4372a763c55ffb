/*
 * Prints orders into a recording sink and checks how positions are split into jobs, where each
 * value stands and what stays off the paper. The print window is opened on a stored order, its
 * button is clicked and the prompt answered; each sheet then arrives in the sink as a job with its
 * own canvas. Two further tests need no window: one draws a sheet straight onto a canvas, the
 * other checks the sheet arithmetic.
 */
#include "tfrmvers_d.h"
#include "versandsheet.h"
#include "versfixture.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace dvl;
using namespace dvl::versandauftrag;
using dvl::print::Align;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;
using dvltest::MessageRecorder;

namespace {

const QString prompt = QStringLiteral("Bitte Formular Versandauftrag in den Drucker einlegen !");

// Both ends are included: run(11, 15) gives 11, 12, 13, 14, 15.
QList<int> run(int first, int last) {
    QList<int> r;
    for (int k = first; k <= last; ++k)
        r << k;
    return r;
}

class VersPrintTest : public VersFixture {
protected:
    // Starts the module without an order and picks the order by findDocument(). The sink is set
    // before anything can be printed, so that jobs are recorded instead of going to a printer. The
    // caller owns the window.
    std::unique_ptr<Tfrmvers_d> openPrint(int nr) {
        EXPECT_EQ(start({}), Result::OpenWindow);
        auto w = std::make_unique<Tfrmvers_d>(context(), &window());
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(nr));
        w->show();
        return w;
    }
    // The recorder is made before the window opens, so the single expected text also proves that
    // opening it raised no message. The window must close itself whatever the answer was.
    void printOrder(int nr, MsgButton answer = MsgButton::Ok) {
        MessageRecorder messages(answer);
        auto w = openPrint(nr);
        QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{prompt});
        EXPECT_FALSE(w->isVisible());
    }
    /// The crate numbers ("Kiste k") a job carries, in drawing order.
    static QList<int> cratesOn(const RecordedJob &job) {
        // "Kiste " has six characters, so mid(6) of "Kiste 12" leaves 12. Other texts on the sheet
        // are passed over.
        QList<int> numbers;
        for (const CanvasItem &t : job.canvas.texts())
            if (t.text.startsWith(QStringLiteral("Kiste "))) numbers << t.text.mid(6).toInt();
        return numbers;
    }

    // A member of the fixture, so the jobs outlive the print window that printOrder() destroys on
    // return.
    print::RecordingJobSink sink;
};

struct FlowCase {
    const char *name;
    int positions;
    int copies;
    // The outer list has one entry a job, with the copies one after another. An empty inner list
    // is a job without crates.
    QList<QList<int>> jobs; ///< the crates of each job
};

class PrintFlow : public VersPrintTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(PrintFlow, oneJobASheetTenPositionsEachTotalsOnEveryCopysLastSheet) {
    const FlowCase &c = GetParam();
    // The total 0,125 is unrelated to the crates' weights, so finding it shows that the stored
    // total is printed and not a sum made while printing.
    addDocument(5, {{"S17_1", "08:30"}, {"S28_1", 0.125}}, crates(c.positions));
    setRow("VERSANDAUFTRAG", {{"Anzahl_Kopien", c.copies}});
    printOrder(5);
    ASSERT_EQ(sink.count(), c.jobs.size());
    // Jobs divide evenly among the copies: fifteen positions twice make 4 jobs, 2 a copy, so jobs
    // 1 and 3 (counted from 0) are last sheets.
    const int perCopy = int(c.jobs.size()) / c.copies;
    for (int j = 0; j < sink.count(); ++j) {
        SCOPED_TRACE("job " + std::to_string(j));
        const RecordedJob &job = sink.job(j);
        EXPECT_EQ(cratesOn(job), c.jobs[j]);
        EXPECT_TRUE(job.spec.title.isEmpty());
        EXPECT_EQ(job.sheets(), 1);
        EXPECT_NE(job.canvas.findText("08:30"), nullptr) << "the header on every sheet";
        const bool last = (j + 1) % perCopy == 0;
        EXPECT_EQ(job.canvas.findText("0,125") != nullptr, last) << "the totals on the last sheet only";
        // The totals and the continuation note exclude each other: a sheet carries one or the
        // other.
        EXPECT_EQ(job.canvas.findText("Folgeblatt") != nullptr, !last);
    }
}

// An order without positions still prints one sheet. Twenty positions fill two sheets without an
// empty third, and the twenty-first opens a new one. For two copies the sheets come as whole sets,
// 1-10, 11-15 and again 1-10, 11-15.
INSTANTIATE_TEST_SUITE_P(
    Vers, PrintFlow,
    ::testing::Values(FlowCase{"none", 0, 1, {{}}}, FlowCase{"ten", 10, 1, {run(1, 10)}},
                      FlowCase{"twenty", 20, 1, {run(1, 10), run(11, 20)}},
                      FlowCase{"twentyOne", 21, 1, {run(1, 10), run(11, 20), {21}}},
                      FlowCase{"fifteenTwice", 15, 2, {run(1, 10), run(11, 15), run(1, 10), run(11, 15)}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VersPrintTest, cancelAtThePromptPrintsNothingAndCloses) {
    addDocument(5, {}, crates(3));
    // printOrder() has already checked that the prompt came once and the window closed, which
    // leaves the empty sink to check.
    printOrder(5, MsgButton::Cancel);
    EXPECT_EQ(sink.count(), 0);
}

/// Every field of the order with a value of its own: texts their name, whole
/// numbers and dates distinct, amounts distinct.
QVariantMap filledOrder() {
    QVariantMap values;
    // A text is cut to the size of its field, which is why short forms such as "S7_" and "S3" are
    // expected on the sheet.
    for (const db::Field &f : versanTable().fields)
        if (f.type == db::FieldType::String) values.insert(f.name, f.name.left(f.size));
    values.insert("S10_1", 4711);
    values.insert("S12_1", 815);
    values.insert("S6_1", QDate(2025, 3, 4));
    values.insert("S16_1", QDate(2025, 3, 9));
    values.insert("S25_1", 25.5);
    values.insert("S27_1", 2700.25);
    // A total of 0 must print as "0", unlike a position's S23 of 0, which prints nothing.
    values.insert("S28_1", 0);
    // This and the next value are set so that the test can look for 44 and 45 and find them
    // nowhere.
    values.insert("S44_1", 44);
    values.insert("S45_4", 45);
    return values;
}

struct Expected {
    QString text;
    int x, y;
    Align align = Align::Left;
};

TEST_F(VersPrintTest, everyValuePrintsInItsPlaceAndTheNeverPrintedOnesNowhere) {
    QVector<QVariantMap> rows;
    // Eleven rows put a single one on the second sheet. S23 is above zero in row 10 alone, so the
    // same column shows both a printed and a left-out amount.
    for (int k = 1; k <= 11; ++k)
        rows << QVariantMap{{"S18", QStringLiteral("Z%1").arg(k)},
                            {"S19", k},
                            {"S20", QStringLiteral("V%1").arg(k)},
                            {"S21", QString::number(k)},
                            {"S23", k == 10 ? 0.5 : 0},
                            {"S24", 1000 + k},
                            {"S22", QStringLiteral("I%1").arg(k)},
                            {"ARTNR", "ART"},
                            {"DATUM", QDate(2001, 1, 1)}};
    // The order number 777 occurs in no other value, so its absence from the sheets can be checked
    // by its text.
    addDocument(777, filledOrder(), rows);
    printOrder(777);
    ASSERT_EQ(sink.count(), 2);
    const QVector<Expected> everySheet{
        {"S2_1", 790, 120},    {"S3_1", 1380, 120},       {"S1_1", 170, 180},      {"S1_5", 170, 340},
        {"S4_1", 1570, 240},   {"04.03.2025", 1200, 400}, {"S7_", 1830, 375},      {"815", 790, 490},
        {"S11_6", 170, 730},   {"4711", 1740, 490},       {"S9_4", 1120, 650},     {"S9_5", 1220, 700},
        {"S9_6", 1680, 700},   {"S14_5", 170, 1060},      {"S15_4", 1120, 1020},   {"09.03.2025", 1290, 1080},
        {"S17_1", 1800, 1080}, {"S31_1", 170, 2000},      {"S32_1 W1", 630, 2000}, {"Vers1 W2", 1250, 2000},
        {"Vers2", 1645, 2000}, {"S35_1", 170, 2170},      {"S35_7", 170, 2410},    {"S36_1", 1360, 2120},
        {"S37_1", 1820, 2120}, {"S38_1", 1360, 2160},     {"S3", 1360, 2200},      {"S40_1", 1360, 2240},
        {"S41", 1890, 2240}};
    // Rows are 40 apart: the first stands at y 1270 and the tenth at 1270 + 9 * 40 = 1630. Amounts
    // are aligned right, so their x is the right edge.
    const QVector<Expected> first{{"Z1", 160, 1270},
                                  {"1", 650, 1270, Align::Right},
                                  {"V1", 720, 1270},
                                  {"I1", 1105, 1270},
                                  {"1001", 2000, 1270, Align::Right},
                                  {"I10", 1105, 1630},
                                  {"0,5", 1800, 1630, Align::Right},
                                  {"Folgeblatt", 1700, 1750}};
    // The eleventh position starts again at y 1270, and the totals take the line where the first
    // sheet has its continuation note.
    const QVector<Expected> last{{"Z11", 160, 1270},
                                 {"25,5", 650, 1750, Align::Right},
                                 {"S26_1", 1050, 1750},
                                 {"2700,25", 1800, 1750, Align::Right},
                                 {"0", 2000, 1750, Align::Right}};
    for (int sheet = 0; sheet < 2; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
        const auto &canvas = sink.job(sheet).canvas;
        for (const Expected &e : everySheet + (sheet == 0 ? first : last)) {
            SCOPED_TRACE(e.text.toStdString());
            const CanvasItem *t = canvas.findText(e.text);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(std::tuple(t->x, t->y, t->align), std::tuple(e.x, e.y, e.align));
            // Values share this one font, which the frame test relies on to tell them from
            // captions.
            EXPECT_EQ(std::pair(t->font.family, t->font.height),
                      std::pair(QStringLiteral("Courier New"), 40));
        }
        for (const char *never : {"S35_8", "W3", "ART", "44", "45", "777", "01.01.2001"})
            EXPECT_EQ(canvas.findText(never), nullptr) << never;
    }
    // A loading weight of 0 prints nothing.
    EXPECT_TRUE(sink.job(0).canvas.textsAt(1800, 1270).isEmpty());
}

// Draws an order table without rows and without positions, as a last sheet, so what remains is the
// frame, the captions and the totals.
TEST(VersSheet, theFrameAndCaptionsAsDrawn) {
    print::RecordingCanvas canvas;
    // Declared before the database and the table, so it is destroyed after both and the folder is
    // not removed under an open file.
    QTemporaryDir folder;
    db::Database db;
    ASSERT_TRUE(db.open(folder.filePath("Sheet.abs"), db::Database::Mode::CreateIfMissing));
    ASSERT_TRUE(db.ensureTable(versanTable()));
    db::Table order(db, versanTable());
    ASSERT_TRUE(order.open());
    printSheet(canvas, order, {}, true);
    QVector<CanvasItem> rects, lines;
    for (const CanvasItem &i : canvas.items()) {
        if (i.kind == CanvasItem::Kind::Rect) rects << i;
        if (i.kind == CanvasItem::Kind::Line) lines << i;
    }
    // The counts come first because the checks below pick shapes by their index in drawing order;
    // adding or moving a shape shifts those indexes.
    ASSERT_EQ(rects.size(), 9);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(std::tuple(rects[7].x, rects[7].y, rects[7].x2, rects[7].y2), std::tuple(1800, 350, 2020, 440));
    EXPECT_EQ(std::tuple(lines[1].x, lines[1].y, lines[1].x2, lines[1].y2),
              std::tuple(150, 1810, 2030, 1810));
    // Rectangles first, then lines, then the texts.
    EXPECT_EQ(canvas.items()[0].kind, CanvasItem::Kind::Rect);
    // With nine rectangles at 0 to 8, index 9 must hold the first line.
    EXPECT_EQ(canvas.items()[9].kind, CanvasItem::Kind::Line);
    const CanvasItem *title = canvas.findText("VERSANDAUFTRAG");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::tuple(title->x, title->y, title->font.family, title->font.height, title->font.bold),
              std::tuple(1120, 340, QStringLiteral("Arial"), 50, true));
    const CanvasItem *gross = canvas.findText("Bruttogewicht");
    ASSERT_NE(gross, nullptr);
    EXPECT_EQ(std::tuple(gross->x, gross->y, gross->font.height, gross->font.bold),
              std::tuple(1840, 1160, 25, false));
    EXPECT_EQ(canvas.textsAt(1680, 2810).size(), 1u);
    // An empty order prints only its totals, each 0.
    int values = 0;
    // Counts values by their font: captions use another one, so the three Courier New texts are
    // the totals.
    for (const CanvasItem &t : canvas.texts())
        values += t.font.family == QStringLiteral("Courier New");
    EXPECT_EQ(values, 3);
}

// The count is rounded up and never below one: 10 positions give 1 sheet, 11 give 2, and 0 still
// gives 1. Five thousand million positions do not fit 32 bits and must still divide correctly.
TEST(VersSheets, sheetsOfTenFoundByPlace) {
    const print::ItemSheets sheets(printDef().pages.first().itemsPerSheet);
    for (const auto &[positions, count] : {std::pair{0LL, 1LL},
                                           {1LL, 1LL},
                                           {10LL, 1LL},
                                           {11LL, 2LL},
                                           {20LL, 2LL},
                                           {21LL, 3LL},
                                           {1000LL, 100LL},
                                           {5000000000LL, 500000000LL}})
        EXPECT_EQ(sheets.count(positions), count) << positions;
    // Sheets and places both count from 1: sheet 3 begins after 2 * 10 places, at 21.
    EXPECT_EQ(sheets.firstPlace(1), 1);
    EXPECT_EQ(sheets.firstPlace(3), 21);
    // The sheet size comes from the constructor: at three a sheet, the fourth position needs a
    // second one.
    EXPECT_EQ(print::ItemSheets(3).count(4), 2);
}

} // namespace
