/*
 * Checks how form fields are laid out and drawn. The generators column, line and grid build
 * PlacedFields, and drawPlaced writes each field's text at its place onto a canvas, here a
 * RecordingCanvas that keeps the texts for comparison. The texts come from a lookup by field name,
 * which fieldsOf makes from a map of values or from an open table. spots and drawn turn layouts
 * and recorded texts into tuples that compare in order.
 */
#include "print/placedfields.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

#include <QDate>

using namespace dvl;
using namespace dvl::print;

namespace {

/// Where a placed field stands: field, x, y, height.
using Spot = std::tuple<QString, int, int, int>;

// Leaves out the alignment. A height of 0 means the field has none of its own and takes that of
// the canvas's font.
QVector<Spot> spots(const PlacedFields &fields) {
    QVector<Spot> out;
    for (const Placed &p : fields)
        out.append({p.field, p.x, p.y, p.height});
    return out;
}

/// What was drawn: text, x, y, font height, alignment.
using Drawn = std::tuple<QString, int, int, int, Align>;

// Keeps the order of drawing, so a text drawn too early or too late fails the comparison as well.
QVector<Drawn> drawn(const RecordingCanvas &canvas) {
    QVector<Drawn> out;
    for (const CanvasItem &item : canvas.texts())
        out.append({item.text, item.x, item.y, item.font.height, item.align});
    return out;
}

} // namespace

// A column adds its step for each field: the third of We1 to We3 stands at 180 + 2 * 35 = 250. A
// numbered run includes both ends, so 3 to 5 gives three fields and 2 to 1 none. A line stops at
// the shorter list, which drops F7. The grid fills a row before the next one and hands its naming
// function column and row counted from 0.
TEST(PlacedFieldsTest, generatorsPlaceTheirFieldsFromTheFirstOn) {
    const struct {
        const char *what;
        PlacedFields fields;
        QVector<Spot> expected;
    } cases[] = {
        {"a column of named fields",
         column({"We1", "We2", "We3"}, 280, 180, 35),
         {{"We1", 280, 180, 0}, {"We2", 280, 215, 0}, {"We3", 280, 250, 0}}},
        {"a column 40 apart unless said",
         column(QStringList{"A", "B"}, 10, 20),
         {{"A", 10, 20, 0}, {"B", 10, 60, 0}}},
        {"a column of a numbered run, in its own height",
         column("F44_", 3, 5, 230, 740, 35, 30),
         {{"F44_3", 230, 740, 30}, {"F44_4", 230, 775, 30}, {"F44_5", 230, 810, 30}}},
        {"an empty run", column("F", 2, 1, 0, 0), {}},
        {"a line, as far as it has places",
         line({"F5", "F6", "F7"}, {200, 650}, 810),
         {{"F5", 200, 810, 0}, {"F6", 650, 810, 0}}},
        {"a grid row by row",
         grid({240, 485}, 2, 1200, 65,
              [](int c, int r) { return QStringLiteral("H%1_%2").arg(c + 1).arg(r + 1); }),
         {{"H1_1", 240, 1200, 0}, {"H2_1", 485, 1200, 0}, {"H1_2", 240, 1265, 0}, {"H2_2", 485, 1265, 0}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(spots(c.fields), c.expected) << c.what;
}

// Fields with a text draw, each at its place, its offset, its height and its
// alignment; empty ones draw nothing, and the font is the starting one again.
TEST(PlacedFieldsTest, drawingSkipsEmptyTextsAndKeepsTheStartingFont) {
    // "Leer" has a place but an empty text. B and D bring heights of their own, A and C take the
    // canvas's.
    const PlacedFields fields{{"A", 100, 200},
                              {"Leer", 300, 200},
                              {"B", 400, 240, 30},
                              {"C", 1800, 240, 0, Align::Right},
                              {"D", 500, 280, 40}};
    const QVariantMap values{{"A", "Erste"}, {"Leer", ""}, {"B", "Zweite"}, {"C", "Dritte"}, {"D", "Vierte"}};
    const FontSpec bold{.height = 35, .bold = true};
    const struct {
        const char *what;
        // Added to each field's y: with 595, A moves from 200 to 795.
        int dy;
        QVector<Drawn> expected;
    } cases[] = {
        {"in place",
         0,
         {{"Erste", 100, 200, 35, Align::Left},
          {"Zweite", 400, 240, 30, Align::Left},
          {"Dritte", 1800, 240, 35, Align::Right},
          {"Vierte", 500, 280, 40, Align::Left}}},
        {"an offset lower",
         595,
         {{"Erste", 100, 795, 35, Align::Left},
          {"Zweite", 400, 835, 30, Align::Left},
          {"Dritte", 1800, 835, 35, Align::Right},
          {"Vierte", 500, 875, 40, Align::Left}}},
    };
    for (const auto &c : cases) {
        RecordingCanvas canvas;
        // Set before drawing, so that a field's own height can be seen to change only the height
        // and leave the text bold.
        canvas.setFont(bold);
        drawPlaced(canvas, fields, fieldsOf(values), c.dy);
        EXPECT_EQ(drawn(canvas), c.expected) << c.what;
        for (const CanvasItem &item : canvas.texts())
            EXPECT_TRUE(item.font.bold) << c.what << ": a height of its own keeps the rest of the font";
        // D, the last field, draws at height 40; without putting the font back, the canvas would
        // stay at that instead of 35.
        EXPECT_EQ(canvas.font(), bold) << c.what;
    }
}

TEST(PlacedFieldsTest, anItemsValuesPrintAsTextsAndANullValueEmpty) {
    // A null value and a field that is not in the map at all both give an empty text; a date comes
    // out in ISO form.
    const QVariantMap item{
        {"Text", "Kiste"}, {"Zahl", 7}, {"Menge", 2.5}, {"Null", QVariant()}, {"Datum", QDate(2024, 1, 5)}};
    const struct {
        const char *field;
        QString text;
    } cases[] = {
        {"Text", "Kiste"}, {"Zahl", "7"},           {"Menge", "2.5"},
        {"Null", ""},      {"Datum", "2024-01-05"}, {"Fehlt", ""},
    };
    const FieldText text = fieldsOf(item);
    for (const auto &c : cases)
        EXPECT_EQ(text(c.field), c.text) << c.field;
}

namespace {

// Stores one document with A1 and A3 filled and A2 never set, and leaves the table standing on it.
class PlacedDocumentTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        // The folder has to exist before the database file can be created in it.
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Platz.abs", db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(def));
        doc = std::make_unique<db::Table>(db, def);
        ASSERT_TRUE(doc->open());
        ASSERT_TRUE(doc->append());
        doc->setValue("Nr", 1);
        doc->setValue("A1", "Absender");
        doc->setValue("A3", "Ort");
        ASSERT_TRUE(doc->post());
        // Finds the posted record by its key, so the tests read the document as the current
        // record.
        ASSERT_TRUE(doc->findKey({1}));
    }
    const db::TableDef def{
        .name = "Platz",
        .fields = {db::intField("Nr"), db::strField("A1", 20), db::strField("A2", 20),
                   db::strField("A3", 20)},
        .indexes = {db::primaryKey({"Nr"})},
    };
    db::Database db;
    // Declared last and so destroyed first, before the database and the definition it was built
    // from.
    std::unique_ptr<db::Table> doc;
};

} // namespace

// A document's empty field keeps its line blank; the rest keep their places.
TEST_F(PlacedDocumentTest, aDocumentsFieldsPrintAtTheirPlacesAndAnEmptyOneNot) {
    // Fields A1 to A3 stand at y 110, 160 and 210. The empty A2 leaves 160 blank, and "Ort" does
    // not move up into the gap.
    const PlacedFields fields = column("A", 1, 3, 240, 110, 50);
    // The height of 40 is the canvas's starting font, as neither the column nor the test sets one.
    const QVector<Drawn> expected{{"Absender", 240, 110, 40, Align::Left},
                                  {"Ort", 240, 210, 40, Align::Left}};
    RecordingCanvas byTable, byText;
    // Drawing straight from the table and drawing through the lookup have to give the same result.
    drawPlaced(byTable, *doc, fields);
    drawPlaced(byText, fields, fieldsOf(*doc));
    EXPECT_EQ(drawn(byTable), expected);
    EXPECT_EQ(drawn(byText), expected);
}

TEST(PlacedFieldsTest, anEmptyTextDrawsNothing) {
    RecordingCanvas canvas;
    drawNonEmpty(canvas, 100, 200, "");
    drawNonEmpty(canvas, 1800, 200, "rechts", Align::Right);
    // The empty text leaves no entry at all, not even an empty one.
    EXPECT_EQ(drawn(canvas), (QVector<Drawn>{{"rechts", 1800, 200, 40, Align::Right}}));
}
