// The air waybill's table and its one sheet on a recording canvas: where every
// field lands, the crosses of the charge boxes, and the progress of the page.
#include "db/fieldnames.h"
#include "documentfixture.h"
#include "lfbpages.h"
#include "lfbtable.h"

using namespace dvl;
using namespace dvl::lfb;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

/// Where a field's text stands on the sheet.
struct Place {
    // Name as in the table definition; it is also the key under which the full-sheet test finds
    // the text it stored.
    QString field;
    int x;
    int y;
};

/// The sheet as the stationery wants it, written out independently of the page routine.
QVector<Place> expectedPlaces() {
    QVector<Place> places;
    // Fields and xs are paired by index, so xs needs at least as many entries as fields.
    auto line = [&](const QStringList &fields, const QVector<int> &xs, int y) {
        for (int i = 0; i < fields.size(); ++i)
            places.append({fields[i], xs[i], y});
    };
    // Numbered fields stand below each other, 40 units apart. F1_ from 2 to 5 starting at 200
    // gives 200, 240, 280 and 320.
    auto column = [&](const QString &base, int first, int last, int x, int y) {
        for (int n = first; n <= last; ++n, y += 40)
            places.append({base + QString::number(n), x, y});
    };
    line({"LfbNo1", "LfbNo2", "LfbNo3", "LfbNo"}, {200, 290, 400, 1460}, 60);
    line({"F1_1"}, {650}, 140);
    column("F1_", 2, 5, 200, 200);
    line({"F2_1"}, {650}, 380);
    column("F2_", 2, 5, 200, 440);
    column("F3_", 1, 5, 1350, 110);
    column("F4_", 1, 3, 200, 640);
    line({"F5", "F6"}, {200, 650}, 810);
    line({"F7"}, {200}, 900);
    column("F8_", 1, 7, 1100, 640);
    line({"F9", "F10", "F11", "F12", "F13", "F14", "F15"}, {200, 300, 750, 850, 930, 1030, 1100}, 980);
    line({"F16"}, {1200}, 1000);
    line({"F21", "F22"}, {1460, 1780}, 980);
    line({"F23", "F24", "F25", "F26"}, {200, 650, 870, 1100}, 1070);
    column("F27_", 1, 3, 200, 1140);
    // Paired with goodsX by index. The row number is appended, so "F29_" gives F29_1 while
    // "F29_1_" gives F29_1_1, which is a different field in another column.
    const QStringList goods{"F28_", "F29_", "F29_1_", "F30_1_", "F30_", "F31_", "F32_", "F33_", "F34_"};
    const QVector<int> goodsX{190, 290, 460, 510, 540, 750, 950, 1180, 1510};
    // Nine columns by twelve rows make 108 places. Row 1 stands at 1380, row 10 at 1740 and row 12
    // at 1820.
    for (int n = 1; n <= 12; ++n)
        for (int c = 0; c < goods.size(); ++c)
            places.append({goods[c] + QString::number(n), goodsX[c], 1380 + 40 * (n - 1)});
    line({"F35_1", "F36_1", "F37_1"}, {190, 290, 1180}, 1880);
    line({"F35_2", "F36_2", "F37_2"}, {190, 290, 1180}, 1920);
    line({"F38", "F39", "F40"}, {200, 540, 900}, 2000);
    line({"F41", "F42", "F43"}, {200, 540, 900}, 2080);
    line({"F44", "F45", "F46"}, {200, 540, 900}, 2160);
    line({"F47", "F48"}, {200, 540}, 2240);
    line({"F49", "F50"}, {200, 540}, 2330);
    line({"F51", "F52"}, {200, 540}, 2380);
    line({"F53"}, {920}, 2370);
    line({"F54", "F55"}, {200, 540}, 2500);
    line({"F56", "F57"}, {200, 540}, 2590);
    // The numbering doesn't follow the sheet here: F58_3 and F58_4 stand at 2460 and 2500, above
    // F58_1 and F58_2, which share the line at 2540.
    column("F58_", 3, 4, 920, 2460);
    line({"F58_1", "F58_2"}, {920, 1350}, 2540);
    line({"F59", "F60"}, {540, 900}, 2670);
    return places;
}

// Paired with crossX by index: F17 crosses at 1260, F20 at 1410. Keep both lists in the same
// order.
const QStringList booleans{"F17", "F18", "F19", "F20"};
const QVector<int> crossX{1260, 1310, 1360, 1410};

class LfbLayoutTest : public dvltest::DocumentFixture {
protected:
    // The base set-up runs first, then the waybill table is opened; sheet() stores into it and
    // draws from it.
    void SetUp() override {
        DocumentFixture::SetUp();
        openDocumentTable(lfbTable(), names::database);
    }
    // Stores the values as a new document and draws the page from the table. Every call takes the
    // next number, because BelegNr is the key and a test may draw several sheets. The first sheet
    // of a test therefore has number 1.
    RecordingCanvas sheet(const QVariantMap &values, QVector<int> *progress = nullptr) {
        storeDocument(values, ++m_nr);
        RecordingCanvas c;
        seite1(c, *doc, [progress](int v) {
            if (progress) progress->append(v);
        });
        return c;
    }
    /// The crosses on the sheet, by their x (all stand on y 1000).
    static QVector<int> crosses(const RecordingCanvas &c) {
        // A cross is known only by its text, so a test that uses this must not put "X" into a text
        // field. The result keeps the drawing order.
        QVector<int> xs;
        for (const CanvasItem &item : c.texts())
            if (item.text == QStringLiteral("X")) {
                EXPECT_EQ(item.y, 1000);
                xs << item.x;
            }
        return xs;
    }
    int m_nr = 0;
};

} // namespace

TEST(LfbTableTest, tableHoldsTheFieldsInStoredOrderWithTheGoodsColumnByColumn) {
    const db::TableDef &def = lfbTable();
    EXPECT_EQ(def.name, QStringLiteral("Lfb"));
    // 189 text fields, the four booleans, BelegNr and Datum.
    ASSERT_EQ(def.fields.size(), 195);
    // Samples that pin where the blocks begin. F28_1 to F28_12 fill 52 to 63 and F29_1 follows at
    // 64, so the goods lie column by column, not row by row. F30_1_1 at 88 comes before F30_1 at
    // 100.
    const QList<QPair<int, QString>> at = {
        {0, "BelegNr"}, {1, "Datum"},   {2, "LfbNo"},    {3, "F1_1"},      {8, "F2_1"},     {13, "F3_1"},
        {18, "F4_1"},   {21, "F5"},     {23, "F7"},      {24, "F8_1"},     {31, "F9"},      {38, "F16"},
        {39, "F17"},    {42, "F20"},    {43, "F21"},     {48, "F26"},      {49, "F27_1"},   {52, "F28_1"},
        {63, "F28_12"}, {64, "F29_1"},  {76, "F29_1_1"}, {87, "F29_1_12"}, {88, "F30_1_1"}, {100, "F30_1"},
        {112, "F31_1"}, {124, "F32_1"}, {136, "F33_1"},  {148, "F34_1"},   {159, "F34_12"}, {160, "F35_1"},
        {162, "F36_1"}, {164, "F37_1"}, {166, "F38"},    {185, "F57"},     {186, "F58_1"},  {189, "F58_4"},
        {190, "F59"},   {191, "F60"},   {192, "LfbNo1"}, {194, "LfbNo3"}};
    for (const auto &[index, name] : at)
        EXPECT_EQ(def.fields[index].name, name) << index;
    // A field's size also decides what the full-sheet test stores in it: fields of size 1, such as
    // F29_1_12, get a single letter.
    const QList<QPair<QString, int>> sizes = {
        {"LfbNo", 20}, {"F1_1", 20},  {"F1_5", 40},  {"F3_5", 30},    {"F8_7", 40},    {"F9", 4},
        {"F10", 20},   {"F11", 4},    {"F12", 3},    {"F13", 4},      {"F14", 3},      {"F15", 4},
        {"F16", 2},    {"F21", 12},   {"F22", 12},   {"F23", 20},     {"F24", 10},     {"F26", 10},
        {"F27_3", 80}, {"F28_12", 4}, {"F29_12", 7}, {"F29_1_12", 1}, {"F30_1_12", 1}, {"F30_12", 7},
        {"F31_1", 7},  {"F32_1", 8},  {"F33_1", 12}, {"F34_1", 22},   {"F35_2", 4},    {"F36_2", 7},
        {"F37_2", 12}, {"F38", 14},   {"F40", 50},   {"F43", 50},     {"F46", 50},     {"F53", 50},
        {"F52", 14},   {"F57", 14},   {"F58_1", 10}, {"F58_2", 20},   {"F58_3", 40},   {"F60", 14},
        {"LfbNo1", 3}, {"LfbNo2", 3}, {"LfbNo3", 10}};
    for (const auto &[name, size] : sizes) {
        // Must stop the test here, since the next lines dereference the result.
        ASSERT_NE(def.field(name), nullptr) << name.toStdString();
        EXPECT_EQ(def.field(name)->type, db::FieldType::String) << name.toStdString();
        EXPECT_EQ(def.field(name)->size, size) << name.toStdString();
    }
    for (const QString &name : booleans)
        EXPECT_EQ(def.field(name)->type, db::FieldType::Boolean) << name.toStdString();
    EXPECT_EQ(def.field("BelegNr")->type, db::FieldType::Integer);
    EXPECT_EQ(def.field("Datum")->type, db::FieldType::Date);
    EXPECT_EQ(def.keyFields(), QStringList{"BelegNr"});
    ASSERT_EQ(def.indexes.size(), 2);
    EXPECT_EQ(def.indexes[0].name, "idxPrimaryKey");
    EXPECT_EQ(def.indexes[1].name, "iListe");
    EXPECT_FALSE(def.indexes[1].unique);
    EXPECT_EQ(def.indexes[1].fields, (QStringList{"BelegNr", "Datum", "LfbNo"}));
}

TEST_F(LfbLayoutTest, anchorsOfTheSheet) {
    // One text from a column, one from the goods and one cross, worked out by hand: F3_5 is 110 +
    // 4 * 40 = 270, and F29_1_10 is 1380 + 9 * 40 = 1740.
    const RecordingCanvas c = sheet({{"F3_5", "ISSUER-5"}, {"F29_1_10", "K"}, {"F20", true}});
    const struct {
        const char *text;
        int x, y;
    } anchors[] = {{"ISSUER-5", 1350, 270}, {"K", 460, 1740}, {"X", 1410, 1000}};
    for (const auto &a : anchors) {
        SCOPED_TRACE(a.text);
        const CanvasItem *item = c.findText(a.text);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x, a.x);
        EXPECT_EQ(item->y, a.y);
        // Drawn in the default font, so the page must not switch to another one for these items.
        EXPECT_EQ(item->font, print::FontSpec{});
    }
    EXPECT_EQ(c.texts().size(), 3);
}

TEST_F(LfbLayoutTest, eachBooleanCrossesItsOwnBoxAndOnlyWhenTrue) {
    for (int i = 0; i < booleans.size(); ++i) {
        SCOPED_TRACE(booleans[i].toStdString());
        // One box at a time, so two swapped boxes would show up as a wrong x; with all four ticked
        // they could go unnoticed.
        EXPECT_EQ(crosses(sheet({{booleans[i], true}})), QVector<int>{crossX[i]});
    }
    // False, empty, and the two middle boxes together.
    EXPECT_TRUE(crosses(sheet({{"F17", false}, {"F18", false}, {"F19", false}, {"F20", false}})).isEmpty());
    EXPECT_TRUE(crosses(sheet({})).isEmpty());
    EXPECT_EQ(crosses(sheet({{"F17", false}, {"F18", true}, {"F19", true}, {"F20", false}})),
              (QVector<int>{1310, 1360}));
}

TEST_F(LfbLayoutTest, everyTextFieldPrintsOnceAtItsOwnPlaceAndNothingElse) {
    // A distinct text for every field: two characters where the field takes
    // them, a letter of its own for the one-character fields (never "X").
    QVariantMap values;
    // 25 letters, which is also the limit: with more one-character fields than that, the index
    // would run past the end. "X" is left out because crosses() would count it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWYZ");
    int wide = 0, narrow = 0;
    // Wide fields get numbers in base 36, beginning with 100, which is "2s". They keep two
    // characters up to 1295 and use small letters, so they can't equal a cross or one of the
    // single capitals.
    for (const db::Field &f : lfbTable().fields)
        if (f.type == db::FieldType::String)
            values.insert(f.name,
                          f.size >= 2 ? QString::number(100 + wide++, 36) : QString(letters[narrow++]));
    ASSERT_EQ(wide + narrow, 189);
    for (const QString &b : booleans)
        values.insert(b, true);
    QVector<int> progress;
    const RecordingCanvas c = sheet(values, &progress);

    const QVector<Place> places = expectedPlaces();
    ASSERT_EQ(places.size(), 189);
    // Text and position must match together, exactly once. A field drawn in its neighbour's place
    // or drawn twice there fails under its own name.
    QVector<CanvasItem> texts = c.texts();
    for (const Place &p : places) {
        SCOPED_TRACE(p.field.toStdString());
        const QString text = values.value(p.field).toString();
        int found = 0;
        for (const CanvasItem &item : texts)
            if (item.text == text && item.x == p.x && item.y == p.y) ++found;
        EXPECT_EQ(found, 1);
    }
    // Compared in drawing order, so the crosses must also be drawn from left to right.
    EXPECT_EQ(crosses(c), crossX);
    // 189 texts and four crosses: BelegNr and Datum nowhere.
    EXPECT_EQ(texts.size(), 189 + 4);
    // This is the test's first sheet, so BelegNr is 1. No stored text is "1" or long enough to
    // contain "2024", so a hit could not come from a field.
    for (const CanvasItem &item : texts) {
        EXPECT_NE(item.text, QStringLiteral("1")) << "BelegNr";
        EXPECT_FALSE(item.text.contains(QStringLiteral("2024"))) << "Datum";
    }
    // The page reports 0 first and then every step up to 27. The maximum is 28, so the page's own
    // last report stays one short of it.
    QVector<int> steps{0};
    for (int i = 1; i <= progressSteps; ++i)
        steps << i;
    EXPECT_EQ(progress, steps);
    EXPECT_EQ(progressSteps, 27);
    EXPECT_EQ(progressMaximum, 28);
}

TEST_F(LfbLayoutTest, amountsPrintExactlyAsTyped) {
    // The amounts are text fields. Going through a number would lose the leading blank and zeros
    // of " 007" or change the separators of "1.234,50".
    const RecordingCanvas c = sheet({{"F33_1", "1.234,50"}, {"F37_1", " 007"}, {"F32_1", "12,3456"}});
    for (const char *typed : {"1.234,50", " 007", "12,3456"})
        EXPECT_NE(c.findText(typed), nullptr) << typed;
}
