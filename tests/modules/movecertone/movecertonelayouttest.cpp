/*
 * Checks the EUR.1 table definition and what the two page routines draw from a stored document. A
 * layout test stores values first, then lets seite1 or seite2 draw onto a recording canvas and
 * examines the recorded items. Most fields are filled with a tag made from their own name, so a
 * text found on the canvas tells which field put it there. The tests share the fixture's document,
 * which has to be stored before a page is drawn or backPageOffered is asked. Positions, fonts,
 * print order and progress steps are all read from the recording, with no printer or window
 * involved.
 */
#include "db/database.h"
#include "db/table.h"
#include "documentfixture.h"
#include "movecertonepages.h"
#include "movecertonetable.h"

#include <memory>
#include <QDate>

using namespace dvl;
using namespace dvl::movecertone;
using print::CanvasItem;
using print::FontSpec;
using print::RecordingCanvas;

namespace {

class EurLayoutTest : public dvltest::DocumentFixture {
protected:
    // The base fixture is set up before the EUR.1 table is opened on top of it.
    void SetUp() override {
        DocumentFixture::SetUp();
        openDocumentTable(movecertoneTable(), names::database);
    }
    void store(const QVariantMap &values) { storeDocument(values); }
    // Each call draws onto a fresh canvas, so the texts belong to one run of the page. Without an
    // argument the page routine receives an empty Progress.
    RecordingCanvas front(const Progress &progress = {}) {
        RecordingCanvas c;
        seite1(c, *doc, progress);
        return c;
    }
    RecordingCanvas back(const Progress &progress = {}) {
        RecordingCanvas c;
        seite2(c, *doc, progress);
        return c;
    }
};

// The expected print position of one field, looked up by the field's tag. The unit is a tenth of a
// millimetre: the PDF test finds x 220 at 22.0 mm.
struct Anchor {
    const char *field;
    int x;
    int y;
};

/// The text a field is filled with so that its item tells where it came from:
/// the field's name, the goods lines shortened to fit their ten characters
/// ("Eintrag25_2" -> "E25_2").
QString tag(const QString &field) {
    return field.startsWith("Eintrag") ? QStringLiteral("E") + field.mid(7) : field;
}

/// Every field filled with its tag.
QVariantMap namedValues(const QStringList &fields) {
    QVariantMap map;
    for (const QString &f : fields)
        map.insert(f, tag(f));
    return map;
}

QStringList tags(const QStringList &fields) {
    QStringList list;
    for (const QString &f : fields)
        list << tag(f);
    return list;
}

QStringList frontTextFields() {
    QStringList list;
    // The type test leaves out Belegnr, an integer, and Datum, a date; the back page's list takes
    // away the rest that is not on the front.
    for (const db::Field &f : movecertoneTable().fields)
        if (f.type == db::FieldType::String && !backPageFields().contains(f.name)) list << f.name;
    return list;
}

// Keeps the order in which the canvas recorded the texts, which the tests on print order rely on.
QStringList printedTexts(const RecordingCanvas &c) {
    QStringList list;
    for (const CanvasItem &item : c.texts())
        list << item.text;
    return list;
}

void expectAnchors(const RecordingCanvas &c, const QList<Anchor> &anchors) {
    for (const Anchor &a : anchors) {
        const CanvasItem *item = c.findText(tag(a.field));
        // A missing text ends this helper and leaves the remaining anchors unchecked, while the
        // calling test goes on. The assertion has to precede the accesses through item.
        ASSERT_NE(item, nullptr) << a.field;
        EXPECT_EQ(item->x, a.x) << a.field;
        EXPECT_EQ(item->y, a.y) << a.field;
        EXPECT_EQ(item->align, print::Align::Left) << a.field;
    }
}

} // namespace

TEST(EurTableTest, tableHoldsTheFieldsInStoredOrder) {
    const db::TableDef &def = movecertoneTable();
    EXPECT_EQ(def.name, QStringLiteral("Movecertone"));
    ASSERT_EQ(def.fields.size(), 143);
    const QList<QPair<int, QString>> at = {
        {0, "Belegnr"},     {1, "Datum"},         {2, "we1_1"},        {6, "we1_5"},       {7, "we2_1"},
        {8, "We2_2"},       {9, "we3_1"},         {16, "we3_8"},       {17, "we4_1"},      {18, "We4_2"},
        {19, "we5_1"},      {20, "We5_2"},        {21, "we6_1"},       {26, "we6_6"},      {27, "we7_1"},
        {32, "we7_6"},      {33, "Eintrag1"},     {34, "Eintrag2"},    {35, "Eintrag3_1"}, {36, "Eintrag3_2"},
        {37, "Eintrag3_3"}, {103, "Eintrag25_3"}, {104, "we11_1"},     {106, "we11_3"},    {107, "we12_1"},
        {108, "we12_2"},    {109, "we13_1"},      {112, "we13_4"},     {113, "We13_5"},    {118, "We13_10"},
        {119, "we14_1"},    {122, "we14_4"},      {123, "We14_5"},     {124, "We14_6"},    {125, "We14_7"},
        {128, "We14_10"},   {129, "we15_1"},      {130, "we15_2"},     {131, "We14_11"},   {132, "We7_7"},
        {133, "We6_7"},     {134, "Eintrag26_1"}, {142, "Eintrag28_3"}};
    for (const auto &[index, name] : at)
        EXPECT_EQ(def.fields[index].name, name) << index;
    // In the goods lines the first column holds 55 characters and the other two hold 10 each,
    // which is why the tags for these fields are shortened.
    const QList<QPair<QString, int>> sizes = {
        {"we1_1", 37},       {"We2_2", 33},       {"we3_8", 37},       {"We4_2", 16},
        {"We5_2", 16},       {"we6_6", 37},       {"We6_7", 37},       {"we7_1", 38},
        {"We7_7", 38},       {"Eintrag1", 55},    {"Eintrag2", 55},    {"Eintrag3_1", 55},
        {"Eintrag25_2", 10}, {"Eintrag25_3", 10}, {"Eintrag28_1", 55}, {"Eintrag28_2", 10},
        {"Eintrag28_3", 10}, {"we11_1", 20},      {"we11_2", 18},      {"we11_3", 10},
        {"we12_1", 24},      {"we12_2", 24},      {"We13_10", 65},     {"We14_6", 65},
        {"We14_11", 65},     {"we15_1", 36},      {"we15_2", 36}};
    for (const auto &[name, size] : sizes) {
        // Ends the test on an unknown name, before the next lines dereference the field.
        ASSERT_NE(def.field(name), nullptr) << name.toStdString();
        EXPECT_EQ(def.field(name)->type, db::FieldType::String) << name.toStdString();
        EXPECT_EQ(def.field(name)->size, size) << name.toStdString();
    }
    EXPECT_EQ(def.field("Belegnr")->type, db::FieldType::Integer);
    EXPECT_EQ(def.field("Datum")->type, db::FieldType::Date);
    EXPECT_EQ(def.keyFields(), QStringList{"Belegnr"});
    // The size is asserted first because the following lines index into the list.
    ASSERT_EQ(def.indexes.size(), 3);
    EXPECT_EQ(def.indexes[0].name, QStringLiteral("idxPrimaryKey"));
    EXPECT_EQ(def.indexes[2].name, QStringLiteral("iListe"));
    EXPECT_EQ(def.indexes[1].name, QStringLiteral("iName"));
    EXPECT_EQ(def.indexes[1].fields, QStringList{"we3_1"});
    EXPECT_FALSE(def.indexes[1].unique);
    EXPECT_TRUE(def.indexes[1].caseInsensitive);
    // The count is made up of 2 declaration lines, 10 facts, 9 documents and the 2 fields of box
    // 15.
    EXPECT_EQ(backPageFields().size(), 23);
}

TEST_F(EurLayoutTest, fullWidthValuesAreStoredWhole) {
    const QString goods(55, QLatin1Char('G'));
    const QString back(65, QLatin1Char('B'));
    // The values have exactly the width of their columns, 55, 65 and 18, so a column one character
    // too narrow would show as a cut text.
    store({{"Eintrag28_1", goods}, {"We14_11", back}, {"we11_2", QString(18, QLatin1Char('N'))}});
    EXPECT_EQ(doc->text("Eintrag28_1"), goods);
    EXPECT_EQ(doc->text("we14_11"), back); // names match without regard to case
    EXPECT_EQ(doc->text("we11_2").size(), 18);
}

TEST_F(EurLayoutTest, frontPageAnchorsOfEveryBlock) {
    store(namedValues(frontTextFields()));
    const RecordingCanvas c = front();
    // Lines in boxes 1, 6 and 7 are 35 apart: we1_5 is the fifth line and sits at 140 + 4 * 35 =
    // 280. We6_7 and We7_7 print directly below the sixth line at 995 + 35 = 1030, although the
    // table stores them far behind it.
    expectAnchors(c, {{"we1_1", 220, 140},         {"we1_5", 220, 280},        {"we2_1", 1150, 350},
                      {"We2_2", 1150, 480},        {"we3_1", 220, 430},        {"we4_1", 1150, 670},
                      {"We4_2", 1150, 710},        {"we5_1", 1600, 670},       {"We5_2", 1600, 710},
                      {"we6_1", 220, 820},         {"we6_6", 220, 995},        {"We6_7", 220, 1030},
                      {"we7_1", 1150, 820},        {"we7_6", 1150, 995},       {"We7_7", 1150, 1030},
                      {"Eintrag1", 220, 1170},     {"Eintrag2", 220, 1210},    {"Eintrag3_1", 220, 1250},
                      {"Eintrag3_2", 1580, 1250},  {"Eintrag3_3", 1810, 1250}, {"Eintrag25_1", 220, 2130},
                      {"Eintrag26_1", 220, 2170},  {"Eintrag28_1", 220, 2250}, {"Eintrag28_2", 1580, 2250},
                      {"Eintrag28_3", 1810, 2250}, {"we11_1", 380, 2500},      {"we11_2", 720, 2500},
                      {"we11_3", 300, 2540},       {"we12_1", 1380, 2590},     {"we12_2", 1380, 2780}});
}

TEST_F(EurLayoutTest, everyGoodsLineSitsFortyBelowTheLastInAllThreeColumns) {
    store(namedValues(frontTextFields()));
    const RecordingCanvas c = front();
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line) {
        const int y = 1250 + 40 * (line - firstGoodsLine);
        const int xs[] = {220, 1580, 1810};
        for (int column = 1; column <= 3; ++column) {
            const CanvasItem *item = c.findText(tag(goodsField(line, column)));
            ASSERT_NE(item, nullptr) << line << "/" << column;
            EXPECT_EQ(item->x, xs[column - 1]) << line << "/" << column;
            EXPECT_EQ(item->y, y) << line << "/" << column;
        }
    }
}

TEST_F(EurLayoutTest, allEightConsigneeLinesPrintThirtyFiveApart) {
    // Only these eight fields are filled, so the recorded texts are the consignee lines alone and
    // can be compared by position in the list.
    store(namedValues(fieldRun("we3_", 1, 8)));
    const RecordingCanvas c = front();
    const int ys[] = {430, 465, 500, 535, 570, 605, 640, 675};
    ASSERT_EQ(c.texts().size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(c.texts()[i].x, 220);
        EXPECT_EQ(c.texts()[i].y, ys[i]) << i;
    }
}

TEST_F(EurLayoutTest, goodsPrintBoxEightFirstThenBoxesNineAndTenLineByLine) {
    store(namedValues(frontTextFields()));
    const QStringList printed = printedTexts(front());
    QStringList goods;
    // The goods tags are the only ones starting with a capital E, as the other front fields begin
    // with we or We.
    for (const QString &t : printed)
        if (t.startsWith("E")) goods << t;
    QStringList expected = {"Eintrag1", "Eintrag2"};
    // The first column prints for all lines before the other two columns start; those then
    // alternate, so E3_2 and E3_3 come before E4_2.
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line)
        expected << goodsField(line, 1);
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line)
        expected << goodsField(line, 2) << goodsField(line, 3);
    // The expected names are full field names and are turned into tags here to match what was
    // stored.
    EXPECT_EQ(goods, tags(expected));
}

TEST_F(EurLayoutTest, exportDocumentKindAndNumberPrintNarrowThenTheNormalFontReturns) {
    store(namedValues(frontTextFields()));
    const RecordingCanvas c = front();
    // Height 35 is the same in both fonts; the narrow one adds a fixed character width of 12 and
    // counts its height as the cell height.
    const FontSpec narrow{.family = "Courier New", .height = 35, .width = 12, .cellHeight = true};
    const FontSpec normal{.family = "Courier New", .height = 35};
    EXPECT_EQ(narrowFont(), narrow);
    for (const CanvasItem &item : c.texts()) {
        const bool isNarrow = item.text == "we11_1" || item.text == "we11_2";
        EXPECT_EQ(item.font, isNarrow ? narrow : normal) << item.text.toStdString();
    }
    // The canvas must also be left in the normal font at the end of the page, not just have used
    // it for the last text.
    EXPECT_EQ(c.font(), normal);
}

TEST_F(EurLayoutTest, narrowFontReturnsEvenWhenItsFieldsAreEmpty) {
    // we11_1 and we11_2, the two narrow fields, stay empty here. A page routine that switched the
    // font back only after printing them would leave width 12 on a text that follows.
    store({{"we1_1", "Exporteur"}, {"we11_3", "01.03.2024"}, {"we12_2", "Unterschrift"}});
    const RecordingCanvas c = front();
    ASSERT_EQ(c.texts().size(), 3);
    for (const CanvasItem &item : c.texts())
        EXPECT_EQ(item.font.width, 0) << item.text.toStdString();
    EXPECT_EQ(c.findText("01.03.2024")->font.height, 35);
}

TEST_F(EurLayoutTest, narrowFontAdvancesTwelveUnitsPerCharacter) {
    RecordingCanvas c;
    c.setFont(narrowFont());
    // 18 characters come to 216 units and 11 to 132. At this width a full we11_1 of 20 characters
    // takes 240 units and ends at 380 + 240 = 620, clear of we11_2 at 720.
    EXPECT_NEAR(c.textWidth(QString(18, QLatin1Char('8'))), 18 * 12, 1);
    EXPECT_NEAR(c.textWidth(QStringLiteral("Ausfuhranm.")), 11 * 12, 1);
}

TEST_F(EurLayoutTest, frontPagePrintsEveryFrontFieldOnceAndNoBackField) {
    // Both sides are filled, so a back field drawn on the front would appear as a surplus text.
    QVariantMap all = namedValues(frontTextFields());
    all.insert(namedValues(backPageFields()));
    store(all);
    QStringList printed = printedTexts(front());
    QStringList expected = tags(frontTextFields());
    // Sorting drops the order but keeps duplicates, so a field printed twice still makes the lists
    // differ.
    printed.sort();
    expected.sort();
    EXPECT_EQ(printed, expected);
}

TEST_F(EurLayoutTest, backPagePrintsItsBoxesInFortyUnitSteps) {
    QVariantMap all = namedValues(frontTextFields());
    all.insert(namedValues(backPageFields()));
    store(all);
    const RecordingCanvas c = back();
    // Within a block the step is 40: We13_10 is the tenth fact and sits at 710 + 9 * 40 = 1070.
    // We14_7 follows we14_4 at 1270 + 40 = 1310, while We14_5 and We14_6 print in the declaration
    // block at the top.
    expectAnchors(c, {{"We14_5", 420, 540},
                      {"We14_6", 420, 580},
                      {"we13_1", 420, 710},
                      {"we13_4", 420, 830},
                      {"We13_5", 420, 870},
                      {"We13_10", 420, 1070},
                      {"we14_1", 420, 1150},
                      {"we14_4", 420, 1270},
                      {"We14_7", 420, 1310},
                      {"We14_11", 420, 1470},
                      {"we15_1", 1050, 1970},
                      {"we15_2", 1050, 2220}});
    QStringList printed = printedTexts(c);
    // The plain names serve as expected texts because a tag differs from its name only for the
    // Eintrag fields, and these are all on the front.
    QStringList expected = backPageFields();
    printed.sort();
    expected.sort();
    EXPECT_EQ(printed, expected);
    for (const CanvasItem &item : c.texts())
        EXPECT_EQ(item.font, (FontSpec{.family = "Courier New", .height = 40})) << item.text.toStdString();
    // The page routine must not start a second sheet.
    EXPECT_EQ(c.sheetCount(), 1);
}

TEST_F(EurLayoutTest, emptyDocumentPrintsNothingAndNumberAndDateNeverPrint) {
    store({});
    EXPECT_TRUE(front().texts().isEmpty());
    EXPECT_TRUE(back().texts().isEmpty());
}

TEST_F(EurLayoutTest, progressStandsAtTheFixedPointsOfEachPage) {
    store(namedValues(frontTextFields()));
    QList<int> steps;
    QStringList printedBefore70;
    RecordingCanvas c;
    // The callback reads the canvas while the page is still being drawn, so the canvas is declared
    // here instead of using front(), which hands it over only when finished.
    seite1(c, *doc, [&](int value) {
        steps << value;
        if (value == 70) printedBefore70 = printedTexts(c);
    });
    EXPECT_EQ(steps, (QList<int>{10, 30, 50, 70, 90, 100}));
    EXPECT_EQ(printedBefore70.last(), tag("Eintrag13_3"));
    steps.clear();
    back([&](int value) { steps << value; });
    // The back page reports 0 first, whereas the front begins with 10.
    EXPECT_EQ(steps, (QList<int>{0, 50, 100}));
}

TEST_F(EurLayoutTest, backPageIsOfferedWhenAnyOfItsFieldsHoldsText) {
    store({});
    EXPECT_FALSE(backPageOffered(*doc));
    // Each back field on its own, the later boxes among them.
    for (const QString &name : backPageFields()) {
        ASSERT_TRUE(doc->setValue(name, "x"));
        EXPECT_TRUE(backPageOffered(*doc)) << name.toStdString();
        // Each field is emptied again before the next one is tried, so the offer can come only
        // from the field under test.
        ASSERT_TRUE(doc->setValue(name, QString()));
        EXPECT_FALSE(backPageOffered(*doc)) << name.toStdString();
    }
}

TEST_F(EurLayoutTest, backPageIsNotOfferedForAFilledFrontAlone) {
    // The opposite extreme to a single back field: all front texts together must not offer the
    // back page.
    store(namedValues(frontTextFields()));
    EXPECT_FALSE(backPageOffered(*doc));
}

TEST_F(EurLayoutTest, storedSignatureAloneOffersTheBackPage) {
    store({{"we15_2", "i. A. Müller"}, {"We14_5", "Deutschland"}});
    EXPECT_TRUE(backPageOffered(*doc));
}
