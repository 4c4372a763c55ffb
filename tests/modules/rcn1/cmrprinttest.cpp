// The consignment note's print window on a recording sink: the jobs of the
// copies and sheets, the header on every sheet, the places of the boxes and
// goods rows, the permit crosses and what is never printed.
#include "cmrfixture.h"
#include "cmrpages.h"
#include "sheetplaces.h"
#include "tfrmrcn1_d.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace dvl;
using namespace dvl::rcn1;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;
using dvltest::MessageRecorder;

namespace {

// Compared in full with what the message recorder caught, so the wording and the blank before the
// exclamation mark both count.
const QString prompt = QStringLiteral("Bitte Formular Cmr in den Drucker einlegen !");

// Both ends are included: run(12, 22) gives the eleven goods of a full second sheet, and run(1,
// 11) those of the first.
QList<int> run(int first, int last) {
    QList<int> r;
    for (int k = first; k <= last; ++k)
        r << k;
    return r;
}

// Ties the print window to a sink that keeps its jobs in memory. printNote() goes the whole way
// from opening to closing; goodsOn() and headerOf() then split a recorded job into its goods rows
// and the rest, told apart by the prefix "Gut ".
class CmrPrintTest : public CmrFixture {
protected:
    // The main window has to exist first, because the print window is built on window(). The
    // checks are EXPECT, as ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<TfrmRcn1_d> openPrint(int nr) {
        EXPECT_EQ(start({}), Result::OpenWindow);
        auto w = std::make_unique<TfrmRcn1_d>(context(), &window());
        // Must be set before OK is clicked, or the jobs would not reach the recording. The window
        // keeps a pointer to a fixture member, which outlives the windows that the tests open.
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(nr));
        w->show();
        return w;
    }
    /// OK in the print window, the prompt answered; the messages shown.
    QStringList printNote(int nr, MsgButton answer = MsgButton::Ok) {
        // Stands before the window is opened, so a message shown during opening would be recorded
        // as well and fail the comparison of the texts.
        MessageRecorder messages(answer);
        auto w = openPrint(nr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("CMR - Druck"));
        QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible()) << "the window closes";
        return messages.texts();
    }
    /// The goods ("Gut k") a job carries, in drawing order, each checked at its row.
    static QList<int> goodsOn(const RecordedJob &job) {
        // The length of the list so far is the row expected next: the first goods text belongs at
        // FirstRowY, the third at FirstRowY + 2 * RowPitch. A gap, a swap of places or a row out
        // of step therefore fails here and not in the caller.
        QList<int> numbers;
        for (const CanvasItem &t : job.canvas.texts())
            if (t.text.startsWith(QStringLiteral("Gut "))) {
                EXPECT_EQ(std::pair(t.x, t.y), std::pair(200, FirstRowY + RowPitch * int(numbers.size())))
                    << t.text.toStdString();
                // Cuts off the four characters of "Gut ", so "Gut 23" gives 23.
                numbers << t.text.mid(4).toInt();
            }
        return numbers;
    }
    /// Everything on a job but its goods rows, as text at a place.
    static QStringList headerOf(const RecordedJob &job) {
        // An item becomes a line such as "X@1170,2855 Courier New/40", so one list comparison
        // covers text, place, font and drawing order together.
        QStringList items;
        for (const CanvasItem &t : job.canvas.texts())
            if (!t.text.startsWith(QStringLiteral("Gut ")))
                items << QStringLiteral("%1@%2,%3 %4/%5")
                             .arg(t.text)
                             .arg(t.x)
                             .arg(t.y)
                             .arg(t.font.family)
                             .arg(t.font.height);
        return items;
    }

    // Belongs to the fixture, so each test starts with no jobs. Jobs are numbered from 0 in the
    // order they were printed.
    print::RecordingJobSink sink;
};

// The expected jobs are one flat list over copies and sheets, so its length is the number of
// copies times the sheets of one copy.
struct FlowCase {
    const char *name;
    int positions;
    int copies;
    QList<QList<int>> jobs; ///< the goods of each job
};

class PrintFlow : public CmrPrintTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(PrintFlow, oneJobASheetElevenPositionsEachEverySheetWithTheWholeHeader) {
    const FlowCase &c = GetParam();
    // NAT set to J and GENNR filled make the header hold a cross and a number near the foot of the
    // form, next to texts from the top and the middle.
    addDocument(5, {{"C1_1", "Absender GmbH"}, {"C21_2", "31.12.2026"}, {"NAT", "J"}, {"GENNR", "G-17"}},
                goods(c.positions));
    // The copy count comes from the settings row, not from the document, and is in place before
    // the print window opens.
    setRow("Rcn1", {{"Anzahl_Kopien", c.copies}});
    // One prompt covers the whole run: the case with nine jobs expects a single message too.
    EXPECT_EQ(printNote(5), QStringList{prompt}) << "the prompt once";
    // Has to stop the test on a mismatch, since the loop below indexes c.jobs by the job number.
    ASSERT_EQ(sink.count(), c.jobs.size());
    for (int j = 0; j < sink.count(); ++j) {
        SCOPED_TRACE("job " + std::to_string(j));
        const RecordedJob &job = sink.job(j);
        EXPECT_EQ(goodsOn(job), c.jobs[j]);
        EXPECT_EQ(job.spec.title, QStringLiteral("Export / Versand: CMR - Frachtbrief"));
        EXPECT_EQ(job.sheets(), 1);
        // Job 0 is compared with itself here and proves nothing; its content is pinned by the four
        // samples after the loop, and through this line they hold for the other jobs.
        EXPECT_EQ(headerOf(job), headerOf(sink.job(0))) << "the header as on sheet 1, item for item";
    }
    const QStringList header = headerOf(sink.job(0));
    for (const char *item : {"Absender GmbH@200,160 Courier New/40", "31.12.2026@990,2115 Courier New/40",
                             "G-17@450,2855 Courier New/40", "X@1170,2855 Courier New/40"})
        EXPECT_TRUE(header.contains(QString::fromLatin1(item))) << item;
}

// Eleven and twenty-two are the edges where the last sheet is exactly full and no empty one may
// follow; twenty-three and thirty-four put one position alone on a new sheet. No positions still
// gives one job, with an empty goods list. The last case fixes the order: all sheets of a copy
// come before the next copy, 1-2-3, 1-2-3, 1-2-3.
INSTANTIATE_TEST_SUITE_P(
    Cmr, PrintFlow,
    ::testing::Values(
        FlowCase{"none", 0, 1, {{}}}, FlowCase{"eleven", 11, 1, {run(1, 11)}},
        FlowCase{"twentyTwo", 22, 1, {run(1, 11), run(12, 22)}},
        FlowCase{"twentyThree", 23, 1, {run(1, 11), run(12, 22), {23}}},
        FlowCase{"thirtyFour", 34, 1, {run(1, 11), run(12, 22), run(23, 33), {34}}},
        FlowCase{
            "twentyThreeThreeTimes",
            23,
            3,
            {run(1, 11), run(12, 22), {23}, run(1, 11), run(12, 22), {23}, run(1, 11), run(12, 22), {23}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Two ways to end without a job. Both expect the prompt, so a copy count of 0 does not suppress
// the question; it shows its effect after OK.
struct NothingCase {
    const char *name;
    MsgButton answer;
    int copies;
    QStringList messages;
};

class PrintsNothing : public CmrPrintTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(PrintsNothing, andTheWindowCloses) {
    const NothingCase &c = GetParam();
    addDocument(5, {}, goods(3));
    setRow("Rcn1", {{"Anzahl_Kopien", c.copies}});
    EXPECT_EQ(printNote(5, c.answer), c.messages);
    EXPECT_EQ(sink.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cmr, PrintsNothing,
                         ::testing::Values(NothingCase{"cancelAtThePrompt", MsgButton::Cancel, 1, {prompt}},
                                           NothingCase{"noCopies", MsgButton::Ok, 0, {prompt}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Unlike a copy count of 0, a missing row ends the run before the prompt, so no message at all is
// expected.
TEST_F(CmrPrintTest, aMissingSettingsRowPrintsNothingAndClosesTheWindow) {
    addDocument(5, {}, goods(3));
    EXPECT_EQ(start({}), Result::OpenWindow);
    QSqlQuery q;
    // The row has to go between start() and the building of the print window, which is why
    // openPrint() cannot be used here.
    ASSERT_TRUE(sharedDb().exec("DELETE FROM S_benutz WHERE name = ?", {"Rcn1"}, &q));
    MessageRecorder messages;
    TfrmRcn1_d w(context(), &window());
    w.setJobSink(&sink);
    ASSERT_TRUE(w.findDocument(5));
    w.show();
    QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(sink.count(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

// 34 positions are three full sheets of eleven and one left over. The last one has to start again
// in the first goods row, at y 1140, and not below where sheet 3 ended.
TEST_F(CmrPrintTest, theBoxesStandAtTheirPlacesAndTheLastPositionAloneOnItsSheet) {
    addDocument(5, {{"C16_5", "F-75001 Paris"}, {"C21_2", "02.01.2027"}, {"C27_4", "12000"}}, goods(34));
    printNote(5);
    ASSERT_EQ(sink.count(), 4);
    for (int sheet = 0; sheet < 4; ++sheet)
        for (const auto &[text, x, y] :
             {std::tuple{"F-75001 Paris", 1120, 570}, {"02.01.2027", 990, 2115}, {"12000", 700, 2785}}) {
            SCOPED_TRACE(std::string(text) + " on sheet " + std::to_string(sheet + 1));
            const CanvasItem *t = sink.job(sheet).canvas.findText(QString::fromLatin1(text));
            // Stops before the pointer is read if the text is absent from the sheet.
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(std::pair(t->x, t->y), std::pair(x, y));
        }
    const CanvasItem *last = sink.job(3).canvas.findText("Gut 34");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::pair(last->x, last->y), std::pair(200, 1140));
    EXPECT_EQ(goodsOn(sink.job(3)), QList<int>{34});
}

struct CrossCase {
    const char *name;
    const char *stored;
    bool cross;
};

class PermitCrosses : public CmrPrintTest, public ::testing::WithParamInterface<CrossCase> {};

// All permit fields get the same stored value, so the four places must be filled together or stay
// empty together.
TEST_P(PermitCrosses, onlyAnUpperCaseJPrintsACross) {
    const CrossCase &c = GetParam();
    QVariantMap values;
    for (const QString &f : permitFields())
        values.insert(f, QString::fromLatin1(c.stored));
    addDocument(5, values, {});
    printNote(5);
    // The document has no goods, yet one sheet with the header is printed.
    ASSERT_EQ(sink.count(), 1);
    for (const int x : {1170, 1450, 1680, 1860}) {
        // Asking by place and not by text means that any other mark at that spot, or a second
        // cross on top of the first, fails as well.
        const QVector<CanvasItem> at = sink.job(0).canvas.textsAt(x, 2855);
        EXPECT_EQ(at.size(), c.cross ? 1 : 0) << x;
        if (!at.isEmpty()) EXPECT_EQ(at.first().text, QStringLiteral("X"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cmr, PermitCrosses,
                         ::testing::Values(CrossCase{"upper", "J", true}, CrossCase{"lower", "j", false},
                                           CrossCase{"no", "N", false}, CrossCase{"empty", "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

/// Where the header's fields stand on every sheet, written out from the form.
QVector<dvltest::SheetPlace> headerPlaces() {
    // Must list every header field that is printed with its own text, since the length of this
    // list enters the count of all texts on a sheet.
    QVector<dvltest::SheetPlace> p;
    // Adds the numbered fields of one box, moving down by step per line: C1_1 stands at y 160 and
    // C1_5 at 160 + 4 * 40 = 320.
    auto column = [&p](const char *stem, int first, int last, int x, int y, int step) {
        for (int i = first; i <= last; ++i, y += step)
            p.append({QStringLiteral("%1%2").arg(QString::fromLatin1(stem)).arg(i), x, y});
    };
    column("C1_", 1, 5, 200, 160, 40);
    column("C2_", 1, 5, 200, 410, 40);
    column("C16_", 1, 5, 1120, 410, 40);
    column("C3_", 1, 2, 300, 665, 40);
    column("C17_", 1, 5, 1120, 660, 40);
    column("C4_", 1, 3, 320, 830, 40);
    // This box is spaced 38 and not 40, so C18_5 stands at 905 + 4 * 38 = 1057.
    column("C18_", 1, 5, 1120, 905, 38);
    column("C5_", 1, 3, 200, 981, 38);
    p += {{"CKLA", 180, 1685}, {"CZIF", 290, 1670}, {"CBUC", 770, 1670}, {"CADR", 920, 1680}};
    column("C13_", 1, 4, 200, 1780, 40);
    column("C15_", 1, 2, 320, 2030, 40);
    column("C20_", 1, 2, 1110, 2030, 40);
    // C27 runs across before it runs down: C27_1 and C27_2 share y 2745, with C27_3 and C27_4
    // below them.
    p += {{"C21_1", 390, 2115}, {"C21_2", 990, 2115}, {"C27_1", 340, 2745}, {"C27_3", 340, 2785},
          {"C27_2", 700, 2745}, {"C27_4", 700, 2785}, {"GENNR", 450, 2855}};
    return p;
}

TEST_F(CmrPrintTest, everyPrintedFieldOncePerSheetAndTheNeverPrintedOnesNowhere) {
    // Every text has to be different, or a field printed in the place of another would go
    // unnoticed. The stored J is what brings the four crosses counted below.
    QVariantMap values = dvltest::distinctTexts(rcn1Table(), QStringLiteral("J"));
    // Values that occur nowhere else, so finding them on a sheet could only mean that these fields
    // were printed.
    values.insert("Positionen", 4242);
    values.insert("DATUM", QDate(2026, 12, 30));
    QVector<QVariantMap> rows;
    // Twelve rows are one more than a sheet holds, so sheet 2 is checked with a single row.
    for (int k = 1; k <= 12; ++k) {
        QVariantMap row;
        for (const char *f : {"C6", "C7", "C8", "C9", "C10", "C11", "C12"})
            row.insert(QString::fromLatin1(f),
                       QStringLiteral("P%1-%2").arg(k).arg(QString::fromLatin1(f).mid(1)));
        rows << row;
    }
    addDocument(777, values, rows);
    printNote(777);
    ASSERT_EQ(sink.count(), 2);
    const QVector<dvltest::SheetPlace> header = headerPlaces();
    for (int sheet = 0; sheet < 2; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
        const print::RecordingCanvas &canvas = sink.job(sheet).canvas;
        dvltest::expectEachOnceAtItsPlace(canvas, values, header);
        // Sheet 1 carries rows 1 to 11, sheet 2 row 12 alone; k - first below puts row 12 back at
        // FirstRowY.
        const int first = sheet * 11 + 1, last = sheet == 0 ? 11 : 12;
        for (int k = first; k <= last; ++k)
            for (const auto &[f, x] : {std::pair{"6", 200}, {"10", 1340}, {"11", 1570}, {"12", 1800}}) {
                const QVector<CanvasItem> at = canvas.textsAt(x, FirstRowY + RowPitch * (k - first));
                ASSERT_EQ(at.size(), 1) << k << "/" << f;
                EXPECT_EQ(at.first().text, QStringLiteral("P%1-%2").arg(k).arg(QString::fromLatin1(f)));
            }
        // Nothing else: the header, four texts a row and the four crosses.
        EXPECT_EQ(canvas.texts().size(), header.size() + 4 * (last - first + 1) + 4);
        QStringList never;
        for (const char *f : {"C3_3", "C13_5", "C13_6", "C13_7", "C21_3"})
            never << values.value(QString::fromLatin1(f)).toString();
        never << "777"
              << "4242"
              << "30.12.2026";
        // Row numbers such as "1" also occur inside "P1-6", so this relies on findText() matching
        // whole texts.
        for (int k = 1; k <= 12; ++k)
            never << QString::number(k) << QStringLiteral("P%1-7").arg(k) << QStringLiteral("P%1-8").arg(k)
                  << QStringLiteral("P%1-9").arg(k);
        for (const QString &text : never)
            EXPECT_EQ(canvas.findText(text), nullptr) << text.toStdString();
    }
}

TEST(CmrSheet, theProgressMovesAtItsFivePoints) {
    // Declared before the database so that it is destroyed after it, when the file in it is
    // closed.
    QTemporaryDir folder;
    db::Database db;
    ASSERT_TRUE(db.open(folder.filePath("Sheet.abs"), db::Database::Mode::CreateIfMissing));
    ASSERT_TRUE(db.ensureTable(rcn1Table()));
    db::Table note(db, rcn1Table());
    ASSERT_TRUE(note.open());
    print::RecordingCanvas canvas;
    QList<int> steps;
    // The table is open but holds no record, and no goods are passed; the progress still has to
    // run to 100.
    seite1(canvas, note, {}, [&steps](int value) { steps << value; });
    EXPECT_EQ(steps, (QList<int>{10, 30, 50, 80, 100}));
    EXPECT_TRUE(canvas.texts().isEmpty()) << "an empty note prints nothing";
}

TEST(CmrSheets, elevenToASheetFoundByPlace) {
    // Takes the sheet size from the print definition, so a change there shows up in the counts
    // below.
    const print::ItemSheets noteSheets(printDef().pages.first().itemsPerSheet);
    for (const auto &[positions, count] : {std::pair{0LL, 1LL},
                                           {1LL, 1LL},
                                           {11LL, 1LL},
                                           {12LL, 2LL},
                                           {22LL, 2LL},
                                           {23LL, 3LL},
                                           {34LL, 4LL},
                                           {1000LL, 91LL}})
        EXPECT_EQ(noteSheets.count(positions), count) << positions;
    // Sheets and places both count from 1: three full sheets hold 33, so sheet 4 begins at 34.
    EXPECT_EQ(noteSheets.firstPlace(4), 34);
}

} // namespace
