// The consignment note's table and its one sheet on a recording canvas: where
// every field lands, the crosses of "ja" and "nein", and the progress.
#include "documentfixture.h"
#include "kvopages.h"
#include "kvotable.h"
#include "sheetplaces.h"

using namespace dvl;
using namespace dvl::roadwaybill;
using dvltest::SheetPlace;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

/// The sheet as the stationery wants it, written out independently of the page routine.
QVector<SheetPlace> expectedPlaces() {
    // The column helper takes running names from one list of y values. ys[n - first] makes the
    // first name use the first y, so ys needs last - first + 1 entries: column("C", 5, 6, 240,
    // {600, 640}) puts C5 at 240/600 and C6 at 240/640.
    QVector<SheetPlace> places;
    auto column = [&](const QString &base, int first, int last, int x, const QVector<int> &ys) {
        for (int n = first; n <= last; ++n)
            places.append({base + QString::number(n), x, ys[n - first]});
    };
    column("A", 1, 4, 240, {110, 160, 210, 260});
    places.append({"B1", 1200, 130});
    column("B", 2, 3, 1050, {190, 250});
    column("C", 1, 4, 240, {350, 400, 450, 500});
    column("C", 5, 6, 240, {600, 640});
    places.append({"D1", 1200, 380});
    column("D", 2, 3, 1050, {440, 510});
    column("E", 1, 4, 240, {760, 825, 890, 955});
    column("F", 1, 2, 1050, {630, 695});
    column("G", 1, 2, 1050, {825, 890});
    places.append({"G3", 1270, 955});
    places.append({"G4", 1050, 1020});
    // One x for each of the four H columns. The names carry the column before the row, so H3_5 is
    // the third column in the fifth row: x 740, y 1200 + 65 * 4 = 1460.
    const QVector<int> hx{240, 485, 740, 1820};
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c)
            places.append({QStringLiteral("H%1_%2").arg(c).arg(r), hx[c - 1], 1200 + 65 * (r - 1)});
    places += QVector<SheetPlace>{{"H5", 330, 1560}, {"H6", 800, 1560},  {"H7", 960, 1560},
                                  {"H8", 450, 1650}, {"I1", 1370, 1525}, {"K1", 1450, 1590}};
    column("L", 1, 4, 240, {1760, 1810, 1860, 1910});
    column("M", 1, 4, 850, {1760, 1810, 1860, 1910});
    places += QVector<SheetPlace>{{"KBgr", 580, 2030}, {"Ort", 1500, 2030}};
    // Both pallet blocks share their y values and differ only in x. The left edge moves by 560 and
    // the count columns by 570, so the right block can't be derived from the left one with a
    // single offset.
    const struct {
        const char *side;
        int left;
        QVector<int> xs;
    } sides[] = {{"PA", 240, {460, 570, 680}}, {"PE", 800, {1030, 1140, 1250}}};
    for (const auto &s : sides) {
        const QString side = QString::fromLatin1(s.side);
        // These two lines stand level with the third and fourth count rows: 2535 + 130 = 2665 and
        // 2535 + 195 = 2730.
        places.append({side + "0_1", s.left, 2665});
        places.append({side + "0_2", s.left, 2730});
        // p is the row and c the column, while the name again has the column first: PA3_2 lands at
        // x 680, y 2535 + 65 = 2600.
        for (int p = 1; p <= 4; ++p)
            for (int c = 1; c <= 3; ++c)
                places.append(
                    {side + QStringLiteral("%1_%2").arg(c).arg(p), s.xs[c - 1], 2535 + 65 * (p - 1)});
        places.append({side + "4_1", s.left, 2820});
        places.append({side + "4_2", s.left, 2865});
    }
    // E5 and E6 are left out on purpose, because they print as crosses and not as texts. What
    // remains are 94 places, 16 of them on each pallet side.
    return places;
}

class KvoLayoutTest : public dvltest::DocumentFixture {
protected:
    // The base fixture has to be set up before the table can be opened in it.
    void SetUp() override {
        DocumentFixture::SetUp();
        openDocumentTable(kvoTable(), names::database);
    }
    // Stores the values under the next free number, then draws the page from doc, so storing must
    // come first. Fields missing from the map stay unset. Without a progress list the reported
    // steps are dropped.
    RecordingCanvas sheet(const QVariantMap &values, QVector<int> *progress = nullptr) {
        storeDocument(values, ++m_nr);
        RecordingCanvas c;
        seite1(c, *doc, [progress](int v) {
            if (progress) progress->append(v);
        });
        return c;
    }
    /// The x of the crosses on the sheet (all stand on y 1010).
    static QVector<int> crosses(const RecordingCanvas &c) {
        // A text that is exactly "X" counts as a cross, so a test must not use it as a field
        // value. The result keeps the order of texts(), which the callers compare as well. A wrong
        // y is reported but doesn't stop the collecting.
        QVector<int> xs;
        for (const CanvasItem &item : c.texts())
            if (item.text == QStringLiteral("X")) {
                EXPECT_EQ(item.y, 1010);
                xs << item.x;
            }
        return xs;
    }
    // Counted up before use, so the first sheet of a test is document 1 and further sheets in the
    // same test get numbers of their own.
    int m_nr = 0;
};

} // namespace

TEST(KvoTableTest, tableHoldsBoxesAndPalletsInStoredOrder) {
    const db::TableDef &def = kvoTable();
    EXPECT_EQ(def.name, QStringLiteral("KVO"));
    // Mostly the first field of each run, which pins the order between the runs. The H block is
    // irregular: rows 1 to 4 of H1 and H2 come first (30 to 37), and their fifth rows follow at 38
    // and 39, before H3 starts at 40.
    const QList<QPair<int, QString>> at = {
        {0, "BelegNr"}, {1, "Datum"},  {2, "A1"},     {6, "B1"},     {9, "C1"},     {15, "D1"},
        {18, "E1"},     {22, "E5"},    {23, "E6"},    {24, "F1"},    {26, "G1"},    {28, "G3"},
        {29, "G4"},     {30, "H1_1"},  {34, "H2_1"},  {38, "H1_5"},  {39, "H2_5"},  {40, "H3_1"},
        {45, "H4_1"},   {50, "H5"},    {53, "H8"},    {54, "I1"},    {55, "K1"},    {56, "L1"},
        {60, "M1"},     {64, "KBgr"},  {65, "Ort"},   {66, "PA0_1"}, {68, "PA1_1"}, {72, "PA2_1"},
        {76, "PA3_1"},  {80, "PA4_1"}, {82, "PE0_1"}, {97, "PE4_2"}};
    // Stops the test on a wrong count, as the loop below indexes up to 97. The 98 are 94 texts,
    // the two booleans, BelegNr and Datum.
    ASSERT_EQ(def.fields.size(), 98);
    for (const auto &[index, name] : at)
        EXPECT_EQ(def.fields[index].name, name) << index;
    const QList<QPair<QString, int>> sizes = {
        {"A4", 32},   {"B1", 18},    {"B3", 25},   {"C6", 32},   {"D1", 18},   {"D3", 25},
        {"E4", 32},   {"F2", 25},    {"G3", 16},   {"G4", 25},   {"H2_5", 10}, {"H3_5", 43},
        {"H4_5", 10}, {"H5", 17},    {"H6", 5},    {"H7", 7},    {"H8", 37},   {"I1", 25},
        {"K1", 25},   {"L4", 24},    {"M4", 24},   {"KBgr", 35}, {"Ort", 22},  {"PA0_2", 9},
        {"PA3_4", 4}, {"PA4_2", 22}, {"PE0_1", 9}, {"PE2_3", 4}, {"PE4_1", 22}};
    for (const auto &[name, size] : sizes) {
        // A missing field must end the test here, since the next lines dereference the pointer.
        ASSERT_NE(def.field(name), nullptr) << name.toStdString();
        EXPECT_EQ(def.field(name)->type, db::FieldType::String) << name.toStdString();
        EXPECT_EQ(def.field(name)->size, size) << name.toStdString();
    }
    EXPECT_EQ(def.field("E5")->type, db::FieldType::Boolean);
    EXPECT_EQ(def.field("E6")->type, db::FieldType::Boolean);
    // The entry window binds some fields by their lower-case names.
    EXPECT_EQ(def.field("h2_2"), def.field("H2_2"));
    EXPECT_EQ(def.keyFields(), QStringList{"BelegNr"});
    ASSERT_EQ(def.indexes.size(), 2);
    EXPECT_EQ(def.indexes[0].name, "idxPrimaryKey");
    EXPECT_EQ(def.indexes[1].name, "iListe");
    EXPECT_EQ(def.indexes[1].fields, (QStringList{"BelegNr", "Datum", "A1"}));
}

TEST_F(KvoLayoutTest, anchorsOfTheSheet) {
    const RecordingCanvas c = sheet({{"D3", "Lager 3"}, {"H6", "1203"}, {"PE4_2", "Fahrer M."}});
    const struct {
        const char *text;
        int x, y;
    } anchors[] = {{"Lager 3", 1050, 510}, {"1203", 800, 1560}, {"Fahrer M.", 800, 2865}};
    for (const auto &a : anchors) {
        SCOPED_TRACE(a.text);
        const CanvasItem *item = c.findText(a.text);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x, a.x);
        EXPECT_EQ(item->y, a.y);
        EXPECT_EQ(item->font, print::FontSpec{});
    }
    // Three filled fields give exactly three texts: unset fields leave no empty item behind, and
    // the page draws no captions, number or date of its own.
    EXPECT_EQ(c.texts().size(), 3);
}

// Unset and false both print nothing, and the two boxes are independent, so both may be crossed.
// E5 has its cross at x 760, E6 at 865.
TEST_F(KvoLayoutTest, onlyATrueBooleanGetsItsCross) {
    const struct {
        QVariant ja, nein;
        QVector<int> crossed;
    } cases[] = {{true, QVariant(), {760}}, {QVariant(), true, {865}},    {true, true, {760, 865}},
                 {false, false, {}},        {QVariant(), QVariant(), {}}, {false, true, {865}}};
    for (const auto &c : cases) {
        // An unset value turns into an empty string, so the first case is traced as "true/" and
        // the one with both unset as "/".
        SCOPED_TRACE(c.ja.toString().toStdString() + "/" + c.nein.toString().toStdString());
        EXPECT_EQ(crosses(sheet({{"E5", c.ja}, {"E6", c.nein}})), c.crossed);
    }
}

TEST_F(KvoLayoutTest, aPalletRowWithOneCountPrintsItAlone) {
    const RecordingCanvas c = sheet({{"PA3_2", "12"}});
    ASSERT_EQ(c.texts().size(), 1);
    // Third count column, second row: x 680 and y 2600, although the other counts of that row are
    // empty.
    EXPECT_EQ(c.textsAt(680, 2600).size(), 1);
}

TEST_F(KvoLayoutTest, everyTextFieldPrintsOnceAtItsOwnPlaceAndNothingElse) {
    QVariantMap values = dvltest::distinctTexts(kvoTable());
    // The crosses are switched on too, so that the total below covers everything the sheet can
    // print.
    values.insert("E5", true);
    values.insert("E6", true);
    QVector<int> progress;
    const RecordingCanvas c = sheet(values, &progress);
    const QVector<SheetPlace> places = expectedPlaces();
    ASSERT_EQ(places.size(), 94);
    dvltest::expectEachOnceAtItsPlace(c, values, places);
    EXPECT_EQ(crosses(c), (QVector<int>{760, 865}));
    // 94 texts and two crosses: BelegNr and Datum nowhere.
    EXPECT_EQ(c.texts().size(), 94 + 2);
    // This is the first sheet of the test, so its BelegNr is 1, and a printed number would show up
    // as that text.
    for (const CanvasItem &item : c.texts())
        EXPECT_NE(item.text, QStringLiteral("1")) << "BelegNr";
    // Fifteen reports, from 10 to 150 in tens. The last one equals progressMaximum, so a bar with
    // that maximum ends full.
    QVector<int> steps;
    for (int v = 10; v <= 150; v += 10)
        steps << v;
    EXPECT_EQ(progress, steps);
    EXPECT_EQ(progressMaximum, 150);
}

TEST_F(KvoLayoutTest, weightsPrintExactlyAsTyped) {
    // The weights are strings, not numbers: the thousands point, the leading blank and the
    // trailing zeros must survive storing and printing. Parsing and formatting them again would
    // turn "0,000" or " 0" into something else.
    const RecordingCanvas c = sheet({{"H4_1", "1.234,5"}, {"H4_2", " 0"}, {"H4_3", "0,000"}});
    for (const char *typed : {"1.234,5", " 0", "0,000"})
        EXPECT_NE(c.findText(typed), nullptr) << typed;
}
