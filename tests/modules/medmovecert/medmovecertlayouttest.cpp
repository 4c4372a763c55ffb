/*
 * Checks where the EUR-MED pages put their fields, without a printer. A test stores a document in
 * the table, seite1() or seite2() draws it onto a recording canvas, and the recorded items are
 * compared with the expected text, place and font. Fields are often filled with their own names,
 * so a text found on the canvas also tells which field it came from. The document has to be stored
 * before a page is drawn, because the draw helpers read the record the table stands on. Other
 * tests look at the table definition, the progress values and the rule that decides whether the
 * back page has data.
 */
#include "documentfixture.h"
#include "medmovecertpages.h"
#include "medmovecerttable.h"

using namespace dvl;
using namespace dvl::medmovecert;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

class MedLayoutTest : public dvltest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        openDocumentTable(medmovecertTable(), names::database);
    }
    /// Stores document 1 with these values and leaves the table on it.
    void store(const QVariantMap &values) { storeDocument(values); }
    // Draws the record the table stands on, so store() comes first. The canvas is new on each
    // call, so items of an earlier draw cannot mix in when a test draws regular and then bold.
    RecordingCanvas front(bool bold = false) {
        RecordingCanvas c;
        seite1(c, *doc, bold);
        return c;
    }
    RecordingCanvas back(bool bold = false) {
        RecordingCanvas c;
        seite2(c, *doc, bold);
        return c;
    }
};

// The field name serves twice: it is the field that was filled and, through namedValues(), the
// text to look for on the canvas.
struct Anchor {
    const char *field;
    int x;
    int y;
};

/// Every field of a page filled with its own name, so each item tells where it came from.
QVariantMap namedValues(const QStringList &fields) {
    QVariantMap map;
    for (const QString &f : fields)
        map.insert(f, f);
    return map;
}

// Found by exclusion: string fields that are neither on the back page nor the lock mark. The ticks
// we7_1 and we7_3 drop out by their Boolean type. We11_8 stays in although the form has no place
// for it, which lets the anchor test show that it is not drawn.
QStringList frontTextFields() {
    QStringList list;
    for (const db::Field &f : medmovecertTable().fields)
        if (f.type == db::FieldType::String && !backPageFields().contains(f.name) &&
            f.name != names::lockField)
            list << f.name;
    return list;
}

} // namespace

TEST(MedTableTest, tableHoldsTheFieldsInStoredOrder) {
    const db::TableDef &def = medmovecertTable();
    EXPECT_EQ(def.name, QStringLiteral("medmovecert"));
    ASSERT_EQ(def.fields.size(), 133);
    // The samples sit mostly at the borders of the field groups, where a missing or extra field
    // shows. Eintrag3_1 at 30 and Eintrag25_3 at 98 enclose 23 goods lines of three columns, 69
    // fields in all.
    const QList<QPair<int, QString>> at = {
        {0, "Belegnr"},     {1, "Datum"},        {2, "we1_1"},    {7, "we2_1"},           {8, "We2_2"},
        {17, "we4_1"},      {25, "we7_1"},       {26, "we7_2"},   {27, "we7_3"},          {28, "Eintrag1"},
        {30, "Eintrag3_1"}, {98, "Eintrag25_3"}, {99, "we11_1"},  {102, "We11_4"},        {106, "We11_8"},
        {107, "we12_1"},    {109, "we13_1"},     {113, "We13_5"}, {119, "we14_1"},        {123, "We14_5"},
        {129, "We14_11"},   {130, "we15_1"},     {131, "we15_2"}, {132, "IsLockedByUser"}};
    for (const auto &[index, name] : at)
        EXPECT_EQ(def.fields[index].name, name) << index;
    const QList<QPair<QString, int>> sizes = {
        {"we1_1", 34},    {"We2_2", 33},        {"we3_8", 34},       {"we4_1", 16},       {"we7_2", 20},
        {"Eintrag2", 50}, {"Eintrag25_1", 50},  {"Eintrag25_2", 15}, {"Eintrag25_3", 20}, {"we11_3", 10},
        {"We11_5", 10},   {"We11_8", 25},       {"we12_2", 24},      {"We13_10", 65},     {"We14_11", 65},
        {"we15_2", 36},   {"IsLockedByUser", 1}};
    for (const auto &[name, size] : sizes) {
        // Stops the test on an unknown name, as the next line dereferences the result.
        ASSERT_NE(def.field(name), nullptr) << name.toStdString();
        EXPECT_EQ(def.field(name)->size, size) << name.toStdString();
    }
    EXPECT_EQ(def.field("we7_1")->type, db::FieldType::Boolean);
    EXPECT_EQ(def.field("we7_3")->type, db::FieldType::Boolean);
    EXPECT_EQ(def.field("Datum")->type, db::FieldType::Date);
    EXPECT_EQ(def.keyFields(), QStringList{"Belegnr"});
    ASSERT_EQ(def.indexes.size(), 3);
    EXPECT_EQ(def.indexes[1].name, QStringLiteral("iName"));
    EXPECT_EQ(def.indexes[1].fields, QStringList{"we3_1"});
    EXPECT_TRUE(def.indexes[1].caseInsensitive);
    EXPECT_EQ(def.indexes[2].name, QStringLiteral("iListe"));
    // These are the fields at indexes 109 to 131, we13_1 to we15_2. Sixteen of them have a place
    // on the form; We14_5 to We14_11 make up the other seven.
    EXPECT_EQ(backPageFields().size(), 23);
}

TEST_F(MedLayoutTest, frontPageAnchorsOfEveryBlock) {
    // No tick is set here, so we7_2 holds text and still must not be drawn.
    store(namedValues(frontTextFields()));
    const RecordingCanvas c = front();
    const Anchor anchors[] = {
        {"we1_1", 220, 150},         {"we1_5", 220, 310},        {"we2_1", 1160, 410},
        {"We2_2", 1160, 540},        {"we3_1", 220, 420},        {"we3_8", 220, 700},
        {"we4_1", 1140, 740},        {"we5_1", 1600, 740},       {"we6_1", 220, 840},
        {"we6_6", 220, 1040},        {"Eintrag1", 220, 1180},    {"Eintrag2", 220, 1220},
        {"Eintrag3_1", 220, 1260},   {"Eintrag3_2", 1570, 1260}, {"Eintrag3_3", 1800, 1260},
        {"Eintrag14_1", 220, 1700},  {"Eintrag25_1", 220, 2140}, {"Eintrag25_2", 1570, 2140},
        {"Eintrag25_3", 1800, 2140}, {"we11_1", 390, 2490},      {"we11_2", 700, 2490},
        {"we11_3", 320, 2535},       {"We11_4", 400, 2575},      {"We11_5", 250, 2655},
        {"We11_6", 250, 2705},       {"We11_7", 250, 2825},      {"we12_1", 1400, 2610},
        {"we12_2", 1400, 2820},
    };
    for (const Anchor &a : anchors) {
        const CanvasItem *item = c.findText(a.field);
        ASSERT_NE(item, nullptr) << a.field;
        EXPECT_EQ(item->x, a.x) << a.field;
        EXPECT_EQ(item->y, a.y) << a.field;
        EXPECT_EQ(item->align, print::Align::Left) << a.field;
    }
    // we7_2 belongs to the ticked cumulation statement only.
    EXPECT_EQ(c.findText("we7_2"), nullptr);
    EXPECT_EQ(c.findText("We11_8"), nullptr);
    EXPECT_EQ(c.sheetCount(), 1);
}

// Tests the drawing order as well as the places, since items are compared by their index and not
// looked up by text.
TEST_F(MedLayoutTest, goodsLinesAreDrawnLineByLineEachColumnAtItsPlace) {
    QVariantMap values;
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line)
        for (int col = 1; col <= 3; ++col)
            values.insert(goodsField(line, col), goodsField(line, col));
    store(values);
    // Kept as a list of its own, because the canvas returned by front() is gone after this
    // statement.
    const QVector<CanvasItem> items = front().texts();
    ASSERT_EQ(items.size(), 3 * 23);
    const int xs[] = {220, 1570, 1800};
    // Three items make one line: the quotient gives the line, the remainder the column. Item 4 is
    // the second column of the second line, at x 1570 and y 1300. Item 68 is the third column of
    // the last line, at y 1260 + 40 * 22 = 2140, which agrees with the anchor of Eintrag25_3.
    for (int i = 0; i < items.size(); ++i) {
        const int line = firstGoodsLine + i / 3, col = i % 3 + 1;
        EXPECT_EQ(items[i].text, goodsField(line, col));
        EXPECT_EQ(items[i].x, xs[col - 1]);
        EXPECT_EQ(items[i].y, 1260 + 40 * (line - firstGoodsLine));
    }
}

// crossRows holds the y positions of the expected crosses in drawing order: 880 for we7_1, 1010
// for we7_3.
struct CumulationCase {
    const char *name;
    bool we7_1;
    bool we7_3;
    QList<int> crossRows;
    bool countriesPrinted;
};

class MedCumulationTest : public MedLayoutTest, public ::testing::WithParamInterface<CumulationCase> {};

TEST_P(MedCumulationTest, crossesInBox7FollowTheTickedStatement) {
    const CumulationCase &p = GetParam();
    // The countries are filled in every case, so whether they print depends on the ticks and not
    // on an empty field.
    store({{"we7_1", p.we7_1}, {"we7_2", "CH, TR"}, {"we7_3", p.we7_3}});
    const RecordingCanvas c = front();
    // Gathers every cross on the page, so a second one makes the comparison fail too.
    QList<int> rows;
    for (const CanvasItem &item : c.texts())
        if (item.text == QStringLiteral("X")) {
            EXPECT_EQ(item.x, 1180);
            rows << item.y;
        }
    EXPECT_EQ(rows, p.crossRows);
    const CanvasItem *countries = c.findText("CH, TR");
    EXPECT_EQ(countries != nullptr, p.countriesPrinted);
    if (countries) {
        EXPECT_EQ(countries->x, 1610);
        EXPECT_EQ(countries->y, 870);
    }
}

// With both ticks set, we7_1 wins: one cross at 880 and the countries printed. The case names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Box7, MedCumulationTest,
                         ::testing::Values(CumulationCase{"noneTicked", false, false, {}, false},
                                           CumulationCase{"cumulationApplied", true, false, {880}, true},
                                           CumulationCase{"noCumulation", false, true, {1010}, false},
                                           CumulationCase{"bothTickedFirstWins", true, true, {880}, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Besides the places, the number of items is compared, so a text drawn at a place not listed here
// fails as well.
TEST_F(MedLayoutTest, backPageAnchors) {
    store(namedValues(backPageFields()));
    const RecordingCanvas c = back();
    const Anchor anchors[] = {
        {"we13_1", 260, 320},  {"we13_2", 260, 360},  {"we13_3", 260, 400},   {"we13_4", 260, 500},
        {"We13_5", 260, 540},  {"We13_6", 260, 580},  {"We13_7", 260, 700},   {"We13_8", 260, 780},
        {"We13_9", 260, 870},  {"We13_10", 260, 950}, {"we14_1", 260, 1160},  {"we14_2", 260, 1250},
        {"we14_3", 260, 1340}, {"we14_4", 260, 1420}, {"we15_1", 1000, 1970}, {"we15_2", 1000, 2220},
    };
    for (const Anchor &a : anchors) {
        const CanvasItem *item = c.findText(a.field);
        ASSERT_NE(item, nullptr) << a.field;
        EXPECT_EQ(item->x, a.x) << a.field;
        EXPECT_EQ(item->y, a.y) << a.field;
    }
    // We14_5 .. We14_11 have no place on the form.
    EXPECT_EQ(c.texts().size(), int(std::size(anchors)));
    for (const QString &f : fieldRun("We14_", 5, 11))
        EXPECT_EQ(c.findText(f), nullptr) << f.toStdString();
}

TEST_F(MedLayoutTest, emptyDocumentDrawsNothingAndHiddenFieldsNeverPrint) {
    // Number, date and the fields without a control hold text but have no place on the pages.
    QVariantMap hidden = namedValues(fieldRun("We14_", 5, 11));
    hidden.insert("We11_8", "We11_8");
    // One character, because the lock field has size 1.
    hidden.insert(names::lockField, "X");
    store(hidden);
    EXPECT_TRUE(front().texts().isEmpty());
    EXPECT_TRUE(back().texts().isEmpty());
}

TEST_F(MedLayoutTest, printFontIsCourier35BoldOnlyWhenAskedAndBox11NumberIs30) {
    QVariantMap values = namedValues(frontTextFields());
    // The tick brings the cross and the countries onto the page, so their font is checked too.
    // Without it the lookup of "X" below would find nothing to dereference.
    values.insert("we7_1", true);
    values.insert("we7_2", "we7_2");
    store(values);
    for (bool bold : {false, true}) {
        const RecordingCanvas c = front(bold);
        for (const CanvasItem &item : c.texts()) {
            EXPECT_EQ(item.font.family, QStringLiteral("Courier New"));
            EXPECT_EQ(item.font.bold, bold) << item.text.toStdString();
            EXPECT_FALSE(item.font.italic);
            EXPECT_EQ(item.font.height, item.text == QStringLiteral("we11_2") ? 30 : 35)
                << item.text.toStdString();
        }
        // The height returns to 35 right after the export document number.
        EXPECT_EQ(c.findText("we11_3")->font.height, 35);
        EXPECT_EQ(c.findText("X")->font.bold, bold);
    }
}

TEST_F(MedLayoutTest, backPageFontFollowsTheBoldOption) {
    store(namedValues(backPageFields()));
    for (bool bold : {false, true})
        for (const CanvasItem &item : back(bold).texts()) {
            // Compares the whole font with pageFont() called without a height, which is therefore
            // expected to give 35.
            EXPECT_EQ(item.font, pageFont(bold)) << item.text.toStdString();
            EXPECT_EQ(item.font.height, 35);
        }
}

TEST_F(MedLayoutTest, progressStandsAtTheFixedPoints) {
    // An empty document is enough: the progress values are expected even when there is no text to
    // draw.
    store({});
    QList<int> seen;
    RecordingCanvas c;
    seite1(c, *doc, false, [&](int v) { seen << v; });
    EXPECT_EQ(seen, (QList<int>{10, 30, 50, 70, 90, 100}));
    seen.clear();
    seite2(c, *doc, false, [&](int v) { seen << v; });
    EXPECT_EQ(seen, (QList<int>{0, 50, 100}));
}

TEST_F(MedLayoutTest, backPageHoldsDataWhenAnyOfItsFieldsHasText) {
    store({});
    EXPECT_FALSE(rueckseiteBelegt(*doc));
    // Sets one field at a time and empties it again, so each field has to make the page count by
    // itself and none can hide behind the one before.
    for (const QString &f : backPageFields()) {
        ASSERT_TRUE(doc->setValue(f, "a"));
        EXPECT_TRUE(rueckseiteBelegt(*doc)) << f.toStdString();
        ASSERT_TRUE(doc->setValue(f, QString()));
    }
    // Ends the edit begun by setValue() without storing it, before the record itself is removed.
    doc->cancel();
    // Front-page fields and the lock mark do not count.
    QVariantMap frontOnly = namedValues(frontTextFields());
    frontOnly.insert(names::lockField, "X");
    frontOnly.insert("we7_1", true);
    // store() writes document 1 again and Belegnr is the key, so the old record has to go first.
    ASSERT_TRUE(doc->remove());
    store(frontOnly);
    EXPECT_FALSE(rueckseiteBelegt(*doc));
}

TEST_F(MedLayoutTest, textInWe14_9AloneOffersABackPageWithNothingVisible) {
    // We14_9 counts as back-page data but has no place on the form, so the page is offered and
    // stays blank.
    store({{"We14_9", "nur hier"}});
    EXPECT_TRUE(rueckseiteBelegt(*doc));
    EXPECT_TRUE(back().texts().isEmpty());
}
