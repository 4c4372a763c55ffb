// Where the carnet's sheets put their fields (recording canvas), and how the
// goods list on the reverse side runs over further sheets.
#include "atafixture.h"
#include "atapages.h"

using namespace dvl;
using namespace dvl::ata;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

// Compares the text's anchor and sheet. A missing text ends this helper but not the calling test,
// so the trace names which text failed.
void expectAt(const RecordingCanvas &canvas, const QString &text, int x, int y, int sheet = 0) {
    SCOPED_TRACE(text.toStdString());
    const CanvasItem *item = canvas.findText(text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x, x);
    EXPECT_EQ(item->y, y);
    EXPECT_EQ(item->sheet, sheet);
}

class AtaLayoutTest : public AtaFixture {};

TEST_F(AtaLayoutTest, everySheetPutsItsFieldsWhereTheCarnetHasThem) {
    // name is "Meier" and us is "gez. Meier": the lookup has to match whole texts, or the cover's
    // "gez. Meier" would count as a "Meier" in the list of absent ones.
    QVariantMap values{{"A3", "Hafenstr. 3"}, {"D1", "LKW"},       {"E1", "Kisten"},    {"name", "Meier"},
                       {"ort", "Bremen"},     {"dat", "3.7.2021"}, {"us", "gez. Meier"}};
    // These fields hold their own names. The first digit is not the page: 3 prints on page 2, 1 on
    // page 3, 2 on page 4, 4 on page 5 and 5 on page 6.
    for (const char *f : {"Fa_31", "Fa_11", "Fb_11", "Fa_21", "Fb_42", "Fa_53"})
        values.insert(f, QString::fromLatin1(f));
    addCarnet(5, 3, values, [](int nr) {
        return nr == 1 ? QVariantMap{{"Ur", "DE"}, {"bez2", "a"}, {"bez3", "b"}, {"bez4", "c"}}
                       : QVariantMap();
    });
    openPrint(5);
    clickOk();
    ASSERT_EQ(sink.jobs().size(), 12u);

    const RecordingCanvas &cover = front(1).canvas;
    expectAt(cover, "Hafenstr. 3", 240, 470);
    expectAt(cover, "gez. Meier", 1400, 2740);
    for (const char *absent : {"LKW", "Kisten", "Bremen", "Meier", "2021", "Fa_31", "Fa_11"})
        EXPECT_EQ(cover.findText(QString::fromLatin1(absent)), nullptr) << absent;

    expectAt(front(2).canvas, "Meier", 1150, 2660);
    expectAt(front(2).canvas, "Fa_31", 280, 1850);
    EXPECT_EQ(front(2).canvas.findText("Fa_11"), nullptr) << "only the voucher's own box F";
    expectAt(front(3).canvas, "Fb_11", 280, 2190);
    expectAt(front(3).canvas, "Meier", 1150, 2660);
    expectAt(front(4).canvas, "Meier", 1150, 2620);
    expectAt(front(4).canvas, "Fa_21", 280, 1770);
    expectAt(front(5).canvas, "Fb_42", 280, 2370);
    expectAt(front(6).canvas, "Fa_53", 280, 2020);
    expectAt(front(6).canvas, "gez. Meier", 1250, 2750);
    expectAt(front(6).canvas, "LKW", 240, 1080);
    expectAt(front(6).canvas, "Kisten", 240, 1360);
    expectAt(front(6).canvas, "Bremen", 1130, 2530);
    // "3.7.2021": year, month and day in their boxes, two digits each.
    expectAt(front(2).canvas, "2021", 1650, 2530);
    expectAt(front(2).canvas, "07", 1800, 2530);
    expectAt(front(2).canvas, "03", 1940, 2530);

    const RecordingCanvas &reverse = sink.job(1).canvas;
    expectAt(reverse, "DE", 1500, 680);
    expectAt(reverse, "c", 230, 800);
    expectAt(reverse, "Ware 2", 230, 840); // three extra lines put the next row there
    expectAt(reverse, "Ware 3", 230, 880);
    QVector<int> lines;
    for (const auto &item : reverse.items())
        if (item.kind == CanvasItem::Kind::Line) lines << item.y;
    EXPECT_EQ(lines, (QVector<int>{940, 945}));
}

TEST_F(AtaLayoutTest, threeOneLineRowsPutTheClosingLinesBelowThem) {
    RecordingCanvas canvas;
    GoodsListRun run;
    for (int n = 1; n <= 3; ++n)
        run.rows << QVariantMap{
            {"nr", n}, {"AMS", "M"}, {"bez", QStringLiteral("Ware %1").arg(n)}, {"wert", "7"}};
    run.totals = {"3", "", "21,00"};
    printGoodsList(canvas, run);
    QVector<int> lines;
    for (const auto &item : canvas.items())
        if (item.kind == CanvasItem::Kind::Line) lines << item.y;
    // The third row stands at 680 + 2 * 40 = 760, so the next free line is 800 and the closing
    // pair falls on 820 and 825.
    EXPECT_EQ(lines, (QVector<int>{820, 825}));
    const CanvasItem *counter = canvas.findText("3");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->align, print::Align::Right);
    EXPECT_EQ(counter->x, 200);
    expectAt(canvas, "7", 1480, 680);
    EXPECT_EQ(canvas.findText("7")->align, print::Align::Right);
    // The totals are the typed ones, the value's dashes set off by its own width.
    expectAt(canvas, "-21,00-", 1440 - canvas.textWidth("21,00"), 2460);
    // An empty total still prints its two dashes.
    expectAt(canvas, "--", 1070, 2460);
}

// --- The goods list over further sheets ---------------------------------------

struct Listed {
    QVector<QVariantMap> rows;
    RecordingCanvas canvas;
    // Counts the calls of told. The tests expect one per sheet break, so a list on three sheets
    // gives 2.
    int notes = 0;
    void print(const QStringList &totals = {"", "", ""}) {
        GoodsListRun run{.rows = rows, .totals = totals, .told = [this] { ++notes; }};
        printGoodsList(canvas, run);
    }
    /// Sheet and y of the counter text n.
    QPair<int, int> counterAt(int n) const {
        // The x of 200 tells a counter from an equal text in another column, such as the piece
        // count "1". A row that did not print gives {-1, -1}.
        for (const auto &item : canvas.texts())
            if (item.x == 200 && item.text == QString::number(n)) return {item.sheet, item.y};
        return {-1, -1};
    }
    // Takes whatever was drawn at this height, in canvas order, closing lines included.
    QVector<CanvasItem> at(int sheet, int y) const {
        QVector<CanvasItem> list;
        for (const auto &item : canvas.items())
            if (item.sheet == sheet && item.y == y) list << item;
        return list;
    }
};

// The amounts make sums that would show rounding or overflow: 44 rows give 44 * 0,3 = 13,2 and 44
// * 9999999999 = 439999999956. The mark goes into AMS, which decides whether the row prints.
QVariantMap oneLine(int nr, const QString &mark = "M") {
    return {{"nr", nr},    {"AMS", mark},   {"bez", QStringLiteral("Ware %1").arg(nr)},
            {"zahl", "1"}, {"meng", "0,3"}, {"wert", "9999999999"}};
}

// Makes a row of 1 + extra lines, with bez as the first. The texts carry their line number: extra
// = 6 fills "Zeile 2" to "Zeile 7". extra must not exceed the number of names extraLines() gives.
QVariantMap lines(int nr, int extra) {
    QVariantMap row = oneLine(nr);
    const QStringList fields = extraLines();
    for (int i = 0; i < extra; ++i)
        row.insert(fields[i], QStringLiteral("Zeile %1").arg(i + 2));
    return row;
}

struct BreakCase {
    const char *name;
    int rows;           // one-line rows
    int counter;        // the counter looked at
    QPair<int, int> at; // its sheet and y
    int notes;
    int sheets;
};

class ListBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(ListBreaks, aSheetHoldsRowsUpToItsFoot) {
    const BreakCase &c = GetParam();
    Listed list;
    for (int n = 1; n <= c.rows; ++n)
        list.rows << oneLine(n);
    list.print();
    EXPECT_EQ(list.counterAt(c.counter), c.at);
    EXPECT_EQ(list.notes, c.notes);
    EXPECT_EQ(list.canvas.sheetCount(), c.sheets);
}

// Row n stands at 680 + 40 * (n - 1) on the first sheet, which puts row 44 at 2400. A further
// sheet starts at 780 and holds 42 rows: 45 to 86, the last at 780 + 41 * 40 = 2420. The case
// names become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ata, ListBreaks,
                         ::testing::Values(BreakCase{"fortyFourthIsLastOfTheFirst", 45, 44, {0, 2400}, 1, 2},
                                           BreakCase{"fortyFifthStartsTheNext", 45, 45, {1, 780}, 1, 2},
                                           BreakCase{"aFurtherSheetHoldsFortyTwo", 87, 86, {1, 2420}, 2, 3},
                                           BreakCase{"andThenTheNext", 87, 87, {2, 780}, 2, 3},
                                           BreakCase{"fortyThreeStayOnOne", 43, 43, {0, 2360}, 0, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// Row 44 fills the first sheet, so the list breaks although no row follows. The further sheet then
// has the carried sums at 700 and, as its first row position of 780 stays free, the closing lines
// at 800 and 805.
TEST(AtaGoodsList, whenTheLastRowBreaksAFurtherSheetHoldsTheSumsTheLinesAndTheTotals) {
    Listed list;
    for (int n = 1; n <= 44; ++n)
        list.rows << oneLine(n);
    // The "x" shows that the totals print as given: a sum worked out from the rows would be a
    // number here.
    list.print({"44", "13,2", "x"});
    ASSERT_EQ(list.canvas.sheetCount(), 2);
    QVector<int> lineYs;
    for (const auto &item : list.canvas.items())
        if (item.kind == CanvasItem::Kind::Line) {
            EXPECT_EQ(item.sheet, 1);
            lineYs << item.y;
        }
    EXPECT_EQ(lineYs, (QVector<int>{800, 805}));
    EXPECT_EQ(list.at(1, 700).size(), 3) << "the carried sums";
    QStringList totals;
    for (const auto &item : list.at(1, 2460))
        totals << item.text;
    EXPECT_EQ(totals, (QStringList{"-44-", "-13,2-", "-x-"}));
}

TEST(AtaGoodsList, carriedSumsAreExact) {
    Listed list;
    for (int n = 1; n <= 44; ++n)
        list.rows << oneLine(n);
    list.print();
    QStringList carried;
    for (const auto &item : list.at(0, 2460))
        carried << item.text;
    EXPECT_EQ(carried, (QStringList{"-44-", "-13,2-", "-439999999956,00-"}));
    const CanvasItem *value = list.canvas.findText("-439999999956,00-");
    ASSERT_NE(value, nullptr);
    // The width taken off 1440 is that of the bare number, without the dashes the printed text
    // has.
    EXPECT_EQ(value->x, 1440 - list.canvas.textWidth("439999999956,00"));
}

// Row 41 would start at 680 + 40 * 40 = 2280 and its seven lines would run to 2520, past the sums
// at 2460. It moves as a whole: counter at 780, "Zeile 7" at 780 + 6 * 40 = 1020, row 42 at 1060.
TEST(AtaGoodsList, aRowThatWouldReachTheFootStartsTheNextSheetWhole) {
    Listed list;
    for (int n = 1; n <= 40; ++n)
        list.rows << oneLine(n);
    list.rows << lines(41, 6);
    list.rows << oneLine(42);
    list.print();
    for (const auto &item : list.canvas.texts())
        if (item.y >= listFoot)
            EXPECT_EQ(item.y, 2460) << item.text.toStdString() << " on sheet " << item.sheet;
    EXPECT_EQ(list.notes, 1);
    EXPECT_EQ(list.counterAt(41), (QPair<int, int>{1, 780}));
    EXPECT_EQ(list.at(1, 1020).value(0).text, "Zeile 7");
    EXPECT_EQ(list.counterAt(42), (QPair<int, int>{1, 1060}));
    // Carried: the forty rows before the long one.
    EXPECT_EQ(list.at(1, 700).value(0).text, "-40-");
}

// Ten lines take 680 to 1040, which puts row 2 at 1080. Its small "m" counts as a mark; "X" and an
// empty AMS do not.
TEST(AtaGoodsList, aRowWithAllLinesTakesTenAndOnlyMarkedRowsPrint) {
    Listed list;
    list.rows << lines(1, 9) << oneLine(2, "m") << oneLine(3, "X") << oneLine(4, "");
    list.print();
    EXPECT_EQ(list.counterAt(2), (QPair<int, int>{0, 1080}));
    EXPECT_EQ(list.canvas.findText("Ware 3"), nullptr);
    EXPECT_EQ(list.canvas.findText("Ware 4"), nullptr);
    EXPECT_EQ(list.counterAt(3), (QPair<int, int>{-1, -1}));
}

// With no row printed the next free line is still 680, hence closing lines at 700 and 705. The
// three texts are the totals, so no counter was drawn.
TEST(AtaGoodsList, withoutMarkedRowsOnlyTheLinesAndTotalsPrint) {
    Listed list;
    list.rows << oneLine(1, "");
    list.print({"1", "2", "3"});
    QVector<int> lineYs;
    for (const auto &item : list.canvas.items())
        if (item.kind == CanvasItem::Kind::Line) lineYs << item.y;
    EXPECT_EQ(lineYs, (QVector<int>{700, 705}));
    EXPECT_EQ(list.canvas.texts().size(), 3);
}

// Day and month may be typed with one digit or two and come back padded to two, as the voucher's
// boxes show them.
TEST(AtaVoucherDate, splitsDayMonthAndYear) {
    const struct {
        const char *text;
        const char *year, *month, *day;
    } cases[] = {{"24.12.2020", "2020", "12", "24"},
                 {"1.2.2021", "2021", "02", "01"},
                 {"3.07.2021", "2021", "07", "03"}};
    for (const auto &c : cases) {
        const auto date = splitDate(QString::fromLatin1(c.text));
        ASSERT_TRUE(date) << c.text;
        EXPECT_EQ(date->year, c.year);
        EXPECT_EQ(date->month, c.month);
        EXPECT_EQ(date->day, c.day);
    }
    // Refused are an empty text, a two-digit year, 29 February outside a leap year, trailing
    // characters and the year-first order.
    for (const char *no : {"", "1.2.21", "29.2.2021", "1.2.2021x", "2021-02-01"})
        EXPECT_FALSE(splitDate(QString::fromLatin1(no))) << no;
}

} // namespace
