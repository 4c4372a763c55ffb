/*
 * Draws fields of one stored record onto a RecordingCanvas and compares the recorded texts and
 * positions. The fixture stores a record whose field B gets no value, so an empty field can be
 * told from a filled one. Comb fields are checked box by box, and reportProgress() is called with
 * and without a listener.
 */
#include "print/pagefields.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

using namespace dvl;
using namespace dvl::print;

namespace {

class PageFieldsTest : public dvltest::SuiteFixture {
protected:
    // The order matters: the folder must exist before the database file is created in it, and the
    // table must exist in the database before a db::Table opens it.
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Felder.abs", db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(def));
        doc = std::make_unique<db::Table>(db, def);
        ASSERT_TRUE(doc->open());
        ASSERT_TRUE(doc->append());
        doc->setValue("Nr", 1);
        doc->setValue("A", "Erste");
        doc->setValue("C", "Dritte");
        doc->setValue("Menge", 2.5);
        ASSERT_TRUE(doc->post());
        ASSERT_TRUE(doc->findKey({1}));
    }
    const db::TableDef def{
        .name = "Felder",
        .fields = {db::intField("Nr"), db::strField("A", 20), db::strField("B", 20), db::strField("C", 20),
                   db::floatField("Menge")},
        .indexes = {db::primaryKey({"Nr"})},
    };
    db::Database db;
    std::unique_ptr<db::Table> doc;
};

} // namespace

TEST_F(PageFieldsTest, aFieldDrawsItsTextAndAnEmptyFieldNothing) {
    RecordingCanvas c;
    drawField(c, *doc, 220, 140, "A");
    drawField(c, *doc, 220, 175, "B");
    drawField(c, *doc, 1800, 500, "c", Align::Right); // names without regard to case
    ASSERT_EQ(c.texts().size(), 2);
    EXPECT_EQ(c.texts()[0].text, "Erste");
    EXPECT_EQ(c.texts()[0].x, 220);
    EXPECT_EQ(c.texts()[0].y, 140);
    EXPECT_EQ(c.texts()[1].text, "Dritte");
    EXPECT_EQ(c.texts()[1].align, Align::Right);
}

TEST_F(PageFieldsTest, aColumnKeepsTheLineOfAnEmptyField) {
    RecordingCanvas c;
    // The lines are 40 apart from 710 on: A stands at 710, the empty B uses up 750 without a text,
    // and C follows at 710 + 2 * 40 = 790.
    drawFields(c, *doc, 420, 710, 40, {"A", "B", "C"});
    ASSERT_EQ(c.texts().size(), 2);
    EXPECT_EQ(c.texts()[0].y, 710);
    EXPECT_EQ(c.texts()[1].y, 790);
}

TEST(ProgressTest, progressIsReportedOnlyWhereSomeoneListens) {
    QList<int> seen;
    reportProgress([&](int v) { seen << v; }, 30);
    reportProgress({}, 50);
    EXPECT_EQ(seen, QList<int>{30});
}

// One box per character from the first box on; a blank keeps its box empty.
TEST_F(PageFieldsTest, aCombPutsEachCharacterIntoItsOwnBoxFromTheFirstOn) {
    const struct {
        QString text;
        QList<std::pair<int, QString>> items; // x, character
    } cases[] = {
        {"", {}},
        {"AB", {{890, "A"}, {970, "B"}}},
        {"1 3", {{890, "1"}, {1050, "3"}}},
        {QString::fromUcs4(U"\U0001D11Eä"), {{890, QString::fromUcs4(U"\U0001D11E")}, {970, "ä"}}},
    };
    // In the last case the first character takes two UTF-16 units but only one box, so the next
    // one stands at 890 + 80 = 970 and not at 1050.
    for (const auto &c : cases) {
        RecordingCanvas canvas;
        drawComb(canvas, 890, 280, 80, c.text);
        QList<std::pair<int, QString>> got;
        for (const CanvasItem &item : canvas.items()) {
            EXPECT_EQ(item.y, 280);
            got.append({item.x, item.text});
        }
        EXPECT_EQ(got, c.items) << c.text.toStdString();
    }
    RecordingCanvas canvas;
    drawCombField(canvas, *doc, 100, 50, 40, "A");
    // "Erste" has five characters, so the last one is in the box at 100 + 4 * 40 = 260.
    ASSERT_EQ(canvas.items().size(), 5);
    EXPECT_EQ(canvas.items().at(4).x, 260);
    EXPECT_EQ(canvas.items().at(4).text, "e");
}
