/*
 * Prints supplier declarations onto a recording canvas and checks on which sheet, at which place
 * and in which font the texts and lines land. A test first calls store(), which writes one
 * document and its positions to a database and leaves both tables open. print() then hands the
 * current master row and the position texts to printDeclaration(), and the recorded items are
 * searched by their text. Many expectations rest on namedValues(), which stores in a text field
 * the field's own name, so that a printed text tells its source. The parameterised suites run the
 * same checks for both variants.
 */
#include "db/database.h"
#include "db/table.h"
#include "supplierdef.h"
#include "supplierpages.h"
#include "testenv.h"

#include <QDate>

using namespace dvl;
using namespace dvl::supplier;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

// Gives a test one stored document, number 1 unless the test overrides it, and a way to print it.
// The variant passed to print() has to be the one given to store(), because the open tables belong
// to that variant.
class SupplierLayoutTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, then the data directory is made, because store() opens its
        // database file there. mkpath() also creates missing parent directories and succeeds if
        // the path already exists.
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
    }
    /// Opens the variant's database and stores document 1 with these values
    /// and `positions` goods lines ("Ware 1", "Ware 2" ...), stored in reverse
    /// order so that only the key order puts them right.
    void store(const SupplierVariant &v, const QVariantMap &values, int positions) {
        // The file name is appended to dataPath() without a separator, so one of the two has to
        // bring it. The helper returns void because the ASSERT macros leave a function with a
        // plain return.
        ASSERT_TRUE(db.open(dataPath() + v.database, db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(v.master));
        ASSERT_TRUE(db.ensureTable(v.positions));
        doc = std::make_unique<db::Table>(db, v.master);
        ASSERT_TRUE(doc->open());
        ASSERT_TRUE(doc->append());
        // Number and date are set before the caller's values, so a test can replace them through
        // the map.
        doc->setValue("BelegNummer", 1);
        doc->setValue("BelegDatum", QDate(2024, 3, 1));
        for (auto it = values.begin(); it != values.end(); ++it)
            ASSERT_TRUE(doc->setValue(it.key(), it.value())) << it.key().toStdString();
        ASSERT_TRUE(doc->post()) << doc->lastError().toStdString();
        // The cursor is put on document 1 by its key, because printDeclaration() receives the
        // table itself and no document number.
        ASSERT_TRUE(doc->findKey({1}));
        for (int p = positions; p >= 1; --p)
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (BelegNr, Pos, Bezeichnung) VALUES (1, ?, ?)")
                                    .arg(db::quoteIdent(v.positions.name)),
                                {p, QStringLiteral("Ware %1").arg(p)}));
        // The position table is put in key order and narrowed to document 1 before it is opened.
        // positionTexts() therefore needs no document number and meets Pos 1 first, although Pos 1
        // was inserted last.
        items = std::make_unique<db::Table>(db, v.positions);
        items->setOrder(db::Table::Order::Key);
        items->setFilter({{"BelegNr", 1}});
        ASSERT_TRUE(items->open());
    }
    RecordingCanvas print(const SupplierVariant &v) {
        RecordingCanvas c;
        printDeclaration(c, v, *doc, positionTexts(*items));
        return c;
    }
    // Declared before the two tables built on it, so that it is destroyed after them.
    db::Database db;
    std::unique_ptr<db::Table> doc;
    std::unique_ptr<db::Table> items;
};

/// Every text field filled with its own name, so each item tells where it came from.
QVariantMap namedValues(const db::TableDef &def) {
    // Names are cut to the field's size so that the value fits: a field "Laender1" of size 3 would
    // hold "Lae". A field without a size takes up to 100 characters. Fields of other types stay
    // out of the map and so remain unset.
    QVariantMap map;
    for (const db::Field &f : def.fields)
        if (f.type == db::FieldType::String || f.type == db::FieldType::Memo)
            map.insert(f.name, f.name.left(f.size > 0 ? f.size : 100));
    return map;
}

// Returns null when no item has this text, which some tests use to show that a text is absent.
const CanvasItem *find(const RecordingCanvas &c, const QString &text) {
    return c.findText(text);
}

// --- Sheets of one job ---------------------------------------------------

struct SheetCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters and digits.
    const char *name;
    // A function instead of a reference, so the variant is fetched when the test runs and not
    // while the cases are being set up.
    const SupplierVariant &(*variant)();
    int positions;
    int sheets;
    // The expected answer of needsAppendix() for this number of positions.
    bool message;
    /// One position and where it must land: sheet, x, y.
    int probe;
    // Counted from 0 for the main page, while `sheets` is an amount: 47 long-term positions give 3
    // sheets, and the last position is on sheet 2.
    int sheet;
    int x;
    int y;
};

class Sheets : public SupplierLayoutTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(Sheets, positionsFillMainPageThenAppendixPages) {
    const SheetCase &c = GetParam();
    const SupplierVariant &v = c.variant();
    store(v, {}, c.positions);
    const RecordingCanvas canvas = print(v);
    // The amount is checked twice, on the recorded canvas and in sheetCount(), which works from
    // the number of positions alone. The two have to agree.
    EXPECT_EQ(canvas.sheetCount(), c.sheets);
    EXPECT_EQ(sheetCount(v, c.positions), c.sheets);
    EXPECT_EQ(needsAppendix(v, c.positions), c.message);
    // A probe of 0 marks a case without positions, which has no text to look for.
    if (c.probe > 0) {
        const CanvasItem *item = find(canvas, QStringLiteral("Ware %1").arg(c.probe));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->sheet, c.sheet);
        EXPECT_EQ(item->x, c.x);
        EXPECT_EQ(item->y, c.y);
    }
    // The master fields are empty here, so a text starting with "Ware " can come only from a
    // position. Counting over all sheets finds a position that is lost or printed twice at a page
    // break, which the single probe would miss.
    int drawn = 0;
    for (const CanvasItem &item : canvas.texts())
        drawn += item.text.startsWith(QLatin1String("Ware ")) ? 1 : 0;
    EXPECT_EQ(drawn, c.positions) << "every position exactly once";
}

// The amounts lie on both sides of the page breaks. The long-term main page takes 2 positions, and
// an appendix sheet takes 44, spaced 50 apart: position 46 stands at 600 + 43 * 50 = 2750, and 47
// starts the next sheet at 600. The single main page takes 1 and an appendix sheet 48: position 49
// stands at 460 + 47 * 50 = 2810, and 50 starts the next sheet at 460.
INSTANTIATE_TEST_SUITE_P(
    Supplier, Sheets,
    ::testing::Values(SheetCase{"longNone", longTermSupplier, 0, 1, false, 0, 0, 0, 0},
                      SheetCase{"longTwoOnMain", longTermSupplier, 2, 1, false, 2, 0, 250, 550},
                      // Three positions need an appendix page, and the message comes with it.
                      SheetCase{"longThree", longTermSupplier, 3, 2, true, 3, 1, 230, 600},
                      SheetCase{"long46", longTermSupplier, 46, 2, true, 46, 1, 230, 2750},
                      SheetCase{"long47", longTermSupplier, 47, 3, true, 47, 2, 230, 600},
                      SheetCase{"long47first", longTermSupplier, 47, 3, true, 1, 0, 250, 510},
                      SheetCase{"singleNone", singleSupplier, 0, 1, false, 0, 0, 0, 0},
                      SheetCase{"singleOne", singleSupplier, 1, 1, false, 1, 0, 250, 670},
                      SheetCase{"singleTwo", singleSupplier, 2, 2, true, 2, 1, 230, 460},
                      SheetCase{"single49", singleSupplier, 49, 2, true, 49, 1, 230, 2810},
                      SheetCase{"single50", singleSupplier, 50, 3, true, 50, 2, 230, 460}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupplierLayoutTest, appendixHeaderOnEveryAppendixSheetOnly) {
    const SupplierVariant &v = longTermSupplier();
    // 47 positions split into 2 + 44 + 1, which gives a main page and two appendix sheets.
    // Comparing the list of sheet numbers shows that the title stands once on each appendix sheet
    // and not on sheet 0.
    store(v, namedValues(v.master), 47);
    const RecordingCanvas canvas = print(v);
    QList<int> sheets;
    for (const CanvasItem &item : canvas.texts())
        if (item.text == QStringLiteral("Anhang zu Langzeit-Lieferantenerklärung")) sheets << item.sheet;
    EXPECT_EQ(sheets, (QList<int>{1, 2}));
}

TEST_F(SupplierLayoutTest, withoutPositionsNoAppendixAndNoPositionText) {
    const SupplierVariant &v = singleSupplier();
    store(v, namedValues(v.master), 0);
    const RecordingCanvas canvas = print(v);
    // The text fields are filled, so the main page does have items to look at. 670 is where this
    // variant prints its first position, and no other item may use that height.
    for (const CanvasItem &item : canvas.items()) {
        EXPECT_NE(item.kind, CanvasItem::Kind::NewPage);
        EXPECT_NE(item.kind, CanvasItem::Kind::Line) << "the appendix line is not drawn";
        EXPECT_NE(item.y, 670) << "position line stays empty";
    }
    EXPECT_EQ(find(canvas, "Anhang zu Lieferantenerklärung"), nullptr);
}

// --- Main page anchors -----------------------------------------------------

struct Anchor {
    // Serves as the text to search for and names the field at the same time, because namedValues()
    // stored the name as the value. For goods lines it is the text of the position.
    const char *field;
    int x;
    int y;
    // The height of the font, not of a box around the text.
    int height;
};

void expectAnchors(const RecordingCanvas &canvas, const QList<Anchor> &anchors) {
    for (const Anchor &a : anchors) {
        const CanvasItem *item = canvas.findText(a.field);
        // Stops before a missing item is dereferenced. The field is added to the messages because
        // the same checks run for a whole list.
        ASSERT_NE(item, nullptr) << a.field;
        EXPECT_EQ(item->sheet, 0) << a.field;
        EXPECT_EQ(item->x, a.x) << a.field;
        EXPECT_EQ(item->y, a.y) << a.field;
        EXPECT_EQ(item->font.height, a.height) << a.field;
        EXPECT_EQ(item->font.family, QStringLiteral("Courier New")) << a.field;
        EXPECT_EQ(item->align, print::Align::Left) << a.field;
    }
}

TEST_F(SupplierLayoutTest, longTermMainPageFieldsAtTheirPlaces) {
    const SupplierVariant &v = longTermSupplier();
    // Two positions are the most this main page holds. A third would add an appendix sheet that
    // repeats fields such as Firma1, and a search by text would no longer be unambiguous.
    store(v, namedValues(v.master), 2);
    expectAnchors(print(v), {{"Ware 1", 250, 510, 40},
                             {"Ware 2", 250, 550, 40},
                             {"Firma1", 250, 640, 40},
                             {"Firma1_1", 250, 680, 40},
                             {"AnschriftFirma2", 1000, 720, 40},
                             {"Laender1", 250, 930, 40},
                             {"Laender2", 250, 970, 40},
                             {"Laender3", 250, 1010, 40},
                             {"KumulierungMit", 850, 1230, 40},
                             {"Vom", 350, 1560, 40},
                             {"Bis", 1120, 1560, 40},
                             {"Firma2", 880, 1700, 40},
                             {"Ort", 250, 1960, 30},
                             {"OrtDatum", 250, 2000, 30},
                             {"NameuStell", 600, 1960, 30},
                             {"AnschriftFirma1", 600, 2000, 30}});
}

TEST_F(SupplierLayoutTest, singleMainPageFieldsAtTheirPlaces) {
    const SupplierVariant &v = singleSupplier();
    // One position is the limit of this main page, so again no appendix repeats a field. Ort,
    // OrtDatum, NameuStell and AnschriftFirma1 have height 40 here, but 30 on the long-term sheet.
    store(v, namedValues(v.master), 1);
    expectAnchors(print(v), {{"ListingNr1", 250, 540, 40},
                             {"Ware 1", 250, 670, 40},
                             {"AnschriftFirma2", 660, 710, 40},
                             {"Laender1", 250, 880, 40},
                             {"Laender2", 250, 960, 40},
                             {"Laender3", 250, 1050, 40},
                             {"KumulierungMit", 800, 1350, 40},
                             {"Ort", 250, 1840, 40},
                             {"OrtDatum", 250, 1880, 40},
                             {"NameuStell", 620, 1840, 40},
                             {"AnschriftFirma1", 620, 1880, 40}});
}

struct NeverCase {
    const char *name;
    const SupplierVariant &(*variant)();
    // Names that must not turn up as a printed text on any sheet.
    QStringList never;
};

class NeverPrinted : public SupplierLayoutTest, public ::testing::WithParamInterface<NeverCase> {};

TEST_P(NeverPrinted, fieldsWithoutPlaceNeverAppear) {
    const SupplierVariant &v = GetParam().variant();
    // Hidden check boxes ticked, shown ones not: no "X" anywhere.
    QVariantMap values = namedValues(v.master);
    for (int i : {2, 3, 5, 6})
        values.insert(QStringLiteral("Kumulierung%1").arg(i), true);
    // 60 positions fill three sheets in both variants, 2 + 44 + 14 and 1 + 48 + 11, so the
    // appendix header is searched as well as the main page.
    store(v, values, 60);
    const RecordingCanvas canvas = print(v);
    QStringList drawn;
    for (const CanvasItem &item : canvas.texts())
        drawn << item.text;
    // Whole texts are compared, so a printed "AnschriftFirma2" does not count as "Firma2". The
    // date below is looked for in the joined texts instead, where it is found even inside a longer
    // line.
    for (const QString &f : GetParam().never)
        EXPECT_FALSE(drawn.contains(f)) << f.toStdString();
    EXPECT_FALSE(drawn.contains("X"));
    EXPECT_FALSE(drawn.join('|').contains("01.03.2024")) << "the document date";
}

INSTANTIATE_TEST_SUITE_P(
    Supplier, NeverPrinted,
    ::testing::Values(
        NeverCase{"long", longTermSupplier, {"ZoneA", "ZoneB", "ZoneC", "ListingNr1"}},
        NeverCase{"single", singleSupplier, {"ZoneA", "ZoneB", "ZoneC", "Firma1", "Vom", "Bis", "Firma2"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct CheckCase {
    const char *name;
    const SupplierVariant &(*variant)();
    const char *field;
    int x;
    int y;
};

class CheckMark : public SupplierLayoutTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckMark, tickedBoxPrintsXInSmallFontAndTheNextItemIsBackToForty) {
    const CheckCase &c = GetParam();
    const SupplierVariant &v = c.variant();
    // KumulierungMit puts a second text on the sheet. Its height of 40 shows that the 30 used for
    // the mark does not carry over to it.
    store(v, {{c.field, true}, {"KumulierungMit", "Schweiz"}}, 0);
    const RecordingCanvas canvas = print(v);
    const auto marks = canvas.textsAt(c.x, c.y);
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].text, QStringLiteral("X"));
    EXPECT_EQ(marks[0].font.height, 30);
    // The mark was found at its place above; counting over the whole print shows that no second
    // one stands elsewhere.
    int xCount = 0;
    for (const CanvasItem &item : canvas.texts())
        xCount += item.text == QLatin1String("X");
    EXPECT_EQ(xCount, 1);
    EXPECT_EQ(find(canvas, "Schweiz")->font.height, 40);
}

INSTANTIATE_TEST_SUITE_P(Supplier, CheckMark,
                         ::testing::Values(CheckCase{"long1", longTermSupplier, "Kumulierung1", 260, 1230},
                                           CheckCase{"long4", longTermSupplier, "Kumulierung4", 260, 1350},
                                           CheckCase{"single1", singleSupplier, "Kumulierung1", 265, 1360},
                                           CheckCase{"single4", singleSupplier, "Kumulierung4", 265, 1520}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupplierLayoutTest, emptyFieldsDrawNothing) {
    const SupplierVariant &v = longTermSupplier();
    // store() still sets BelegNummer and BelegDatum, so the empty canvas also shows that neither
    // of them is printed.
    store(v, {}, 0);
    EXPECT_TRUE(print(v).items().isEmpty());
}

TEST_F(SupplierLayoutTest, emptyPositionTextKeepsItsLine) {
    const SupplierVariant &v = singleSupplier();
    // Position 1 goes to the main page, position 2 to the first appendix line at 460 and position
    // 3 to the next at 510. With its text emptied, position 2 has to leave a gap instead of
    // letting position 3 move up to 460.
    store(v, {}, 3);
    ASSERT_TRUE(db.exec("UPDATE singlesupplierPos SET Bezeichnung = '' WHERE Pos = 2"));
    // The table was opened before the direct UPDATE, so it is read again to make the print use the
    // emptied text.
    ASSERT_TRUE(items->refresh());
    const RecordingCanvas canvas = print(v);
    EXPECT_EQ(find(canvas, "Ware 3")->y, 510);
    EXPECT_TRUE(canvas.textsAt(230, 460).isEmpty());
}

// --- Appendix header -------------------------------------------------------

struct HeaderItem {
    const char *text;
    int x;
    int y;
    const char *family;
    int height;
    bool bold;
    bool underline;
};

/// The first text on the first appendix sheet (main-page fields repeat there).
const CanvasItem *onAppendix(const RecordingCanvas &canvas, const QString &text) {
    // The sheet is part of the search because a text can stand on both: "Firma1" is at 250/640 on
    // the long-term main page and at 720/210 on its appendix.
    for (const CanvasItem &item : canvas.items())
        if (item.kind == CanvasItem::Kind::Text && item.sheet == 1 && item.text == text) return &item;
    return nullptr;
}

void expectHeader(const RecordingCanvas &canvas, const QList<HeaderItem> &expected) {
    for (const HeaderItem &h : expected) {
        const CanvasItem *item = onAppendix(canvas, QString::fromUtf8(h.text));
        ASSERT_NE(item, nullptr) << h.text;
        EXPECT_EQ(item->x, h.x) << h.text;
        EXPECT_EQ(item->y, h.y) << h.text;
        EXPECT_EQ(item->font.family.toStdString(), h.family) << h.text;
        EXPECT_EQ(item->font.height, h.height) << h.text;
        EXPECT_EQ(item->font.bold, h.bold) << h.text;
        EXPECT_EQ(item->font.underline, h.underline) << h.text;
    }
}

const CanvasItem *firstLine(const RecordingCanvas &canvas) {
    // Searches all sheets in drawing order, so a line drawn on the main page would be returned
    // first and fail the sheet check of the long-term test.
    for (const CanvasItem &item : canvas.items())
        if (item.kind == CanvasItem::Kind::Line) return &item;
    return nullptr;
}

TEST_F(SupplierLayoutTest, longTermAppendixHeader) {
    const SupplierVariant &v = longTermSupplier();
    QVariantMap values = namedValues(v.master);
    // These replace the field names from namedValues(), since the header joins both values into
    // the one text "01.01.2024 bis: 31.12.2024".
    values.insert("Vom", "01.01.2024");
    values.insert("Bis", "31.12.2024");
    // Three positions are the fewest that give this variant an appendix; the third is its first
    // line at 600.
    store(v, values, 3);
    const RecordingCanvas canvas = print(v);
    expectHeader(canvas, {{"Anhang zu Langzeit-Lieferantenerklärung", 250, 120, "Arial", 35, true, true},
                          {"Gültig vom:", 250, 165, "Arial", 35, false, false},
                          {"regelmäßig geliefert an:", 250, 210, "Arial", 35, false, false},
                          {"Ursprungserzeugnis aus:", 250, 290, "Arial", 35, false, false},
                          {"01.01.2024 bis: 31.12.2024", 720, 165, "Arial", 35, true, false},
                          {"Firma1", 720, 210, "Arial", 35, true, false},
                          {"Firma1_1", 720, 250, "Arial", 35, true, false},
                          {"AnschriftFirma2", 720, 290, "Arial", 35, true, false},
                          {"NameuStell", 250, 400, "Courier New", 35, false, false},
                          {"Firma, Name und Stellung der verantwortlichen Person in der Firma", 250, 450,
                           "Arial", 30, false, false},
                          {"Ware 3", 230, 600, "Courier New", 35, false, false}});
    const CanvasItem *line = firstLine(canvas);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->sheet, 1);
    EXPECT_EQ(std::tuple(line->x, line->y, line->x2, line->y2), std::tuple(250, 440, 1485, 440));
}

TEST_F(SupplierLayoutTest, singleAppendixHeader) {
    const SupplierVariant &v = singleSupplier();
    // Two positions are the fewest that give this variant an appendix. Its second title line is
    // one text made of "Lieferant: " and the value of AnschriftFirma1, so it is searched in joined
    // form.
    store(v, namedValues(v.master), 2);
    const RecordingCanvas canvas = print(v);
    expectHeader(canvas, {{"Anhang zu Lieferantenerklärung", 250, 120, "Arial", 40, true, true},
                          {"Lieferant: AnschriftFirma1", 250, 170, "Arial", 40, true, true},
                          {"NameuStell", 250, 260, "Courier New", 35, false, false},
                          {"Firma, Name und Stellung der verantwortlichen Person in der Firma", 250, 310,
                           "Arial", 30, false, false},
                          {"Ware 2", 230, 460, "Courier New", 35, false, false}});
    const CanvasItem *line = firstLine(canvas);
    ASSERT_NE(line, nullptr);
    // The same length as on the long-term appendix, 140 higher, again between NameuStell and its
    // caption.
    EXPECT_EQ(std::tuple(line->x, line->y, line->x2, line->y2), std::tuple(250, 300, 1485, 300));
    EXPECT_EQ(onAppendix(canvas, "Firma1"), nullptr) << "no recipient on the single declaration's appendix";
}

} // namespace
