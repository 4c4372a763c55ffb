// The table as stored documents hold it, and both printed sheets: every item
// at its place, boxed items one character a box, crosses for true Booleans.
#include "db/database.h"
#include "db/table.h"
#include "documentfixture.h"
#include "vztapages.h"
#include "vztatable.h"

#include <QSet>

using namespace dvl;
using namespace dvl::tariffruling;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

// Each test builds a map of field values, calls print() and then asks at() or the recording canvas
// what stands where. Canvas, progress list and document number are shared, so print() resets the
// first two and moves the number on.
class VztaLayoutTest : public dvltest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        openDocumentTable(vztaTable(), names::database);
    }
    /// Stores the document and prints the sheet.
    void print(void (*sheet)(print::Canvas &, const db::Table &, const print::Progress &),
               const QVariantMap &values) {
        // A fresh number for every call lets one test print several documents, as the picture
        // count test does with four. The sheet reads from doc, so storing has to come before
        // printing.
        storeDocument(values, ++nr);
        canvas.clear();
        progress.clear();
        sheet(canvas, *doc, [this](int v) { progress << v; });
    }
    /// The texts printed at exactly that place.
    QStringList at(int x, int y) const {
        // Returning a list rather than one text keeps doubles visible: two items printed on top of
        // each other give two entries, and an empty place gives an empty list.
        QStringList found;
        for (const CanvasItem &item : canvas.textsAt(x, y))
            found << item.text;
        return found;
    }

    RecordingCanvas canvas;
    QVector<int> progress;
    int nr = 0;
};

TEST_F(VztaLayoutTest, tableHoldsTheFieldsInStoredOrder) {
    const db::TableDef &t = vztaTable();
    EXPECT_EQ(t.name, QStringLiteral("VZTA"));
    const QStringList names = t.fieldNames();
    // The terms are the field groups in stored order and add up to 140: first the number and date,
    // then six VZTA1 fields, fourteen VZTA0 fields and so on, down to VZTA5_6, which stands alone
    // at the end.
    EXPECT_EQ(names.size(), 2 + 6 + 14 + 12 + 5 + 5 + 2 + 1 + 23 + 6 + 7 + 2 + 20 + 2 + 12 + 5 + 15 + 1);
    EXPECT_EQ(names.mid(0, 4), (QStringList{"BelegNr", "Datum", "VZTA1_1", "VZTA1_2"}));
    // Stored order is not numerical: the VZTA0 group stands between VZTA1 and VZTA2. With two
    // leading fields, six of VZTA1 and fourteen of VZTA0, VZTA0_1 has index 8 and VZTA2_1 index
    // 22.
    EXPECT_EQ(names.indexOf("VZTA0_1"), names.indexOf("VZTA1_6") + 1);
    EXPECT_EQ(names.indexOf("VZTA2_1"), names.indexOf("VZTA0_14") + 1);
    EXPECT_EQ(names.last(), QStringLiteral("VZTA5_6"));
    // A set drops repeated names, so equal sizes mean that no field name occurs twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());

    struct Expect {
        const char *field;
        db::FieldType type;
        int size;
    };
    const Expect expected[] = {
        {"BelegNr", db::FieldType::Integer, 0},   {"Datum", db::FieldType::Date, 0},
        {"VZTA1_1", db::FieldType::String, 31},   {"VZTA1_4", db::FieldType::String, 27},
        {"VZTA0_3", db::FieldType::String, 4},    {"VZTA0_5", db::FieldType::String, 2},
        {"VZTA0_7", db::FieldType::Boolean, 0},   {"VZTA0_8", db::FieldType::Integer, 0},
        {"VZTA8_23", db::FieldType::String, 66},  {"VZTA11_3", db::FieldType::String, 21},
        {"VZTA11_5", db::FieldType::String, 4},   {"VZTA11_22", db::FieldType::String, 21},
        {"VZTA12_3", db::FieldType::String, 15},  {"VZTA12_4", db::FieldType::String, 25},
        {"VZTA12_14", db::FieldType::String, 22}, {"VZTA13_5", db::FieldType::String, 60},
        {"VZTA14_15", db::FieldType::String, 66}, {"VZTA5_6", db::FieldType::String, 18},
    };
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.field);
        const db::Field *f = t.field(e.field);
        // A name the table lacks gives a null pointer. ASSERT ends the whole test here, before the
        // type and size are read through it.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->type, e.type);
        EXPECT_EQ(f->size, e.size);
    }
    EXPECT_EQ(t.keyFields(), QStringList{"BelegNr"});
    // The count is asserted because the next lines read indexes[1], which has to exist.
    ASSERT_EQ(t.indexes.size(), 2);
    EXPECT_EQ(t.indexes[1].name, QStringLiteral("iListe"));
    EXPECT_EQ(t.indexes[1].fields, (QStringList{"BelegNr", "Datum", "VZTA1_1"}));
}

// A field, the text stored in it and the place where that text is expected as a single item.
// Coordinates are tenths of a millimetre: x 280 is 28.0 mm from the left edge.
struct Placed {
    const char *field;
    const char *value;
    int x, y;
};

TEST_F(VztaLayoutTest, frontSheetPlacesEveryItem) {
    const Placed placed[] = {
        {"VZTA0_1", "R-77", 1310, 350},    {"VZTA0_2", "Hamburg", 1360, 390},
        {"VZTA0_6", "deutsch", 1655, 490}, {"VZTA0_13", "Meier", 1340, 630},
        {"VZTA1_1", "Muster", 280, 370},   {"VZTA1_3", "Hafen", 250, 450},
        {"VZTA1_5", "040-2", 400, 550},    {"VZTA1_6", "DE123", 520, 590},
        {"VZTA2_1", "Berecht", 250, 675},  {"VZTA2_6", "DE456", 520, 895},
        {"VZTA3_1", "Agent", 250, 980},    {"VZTA3_4", "030-1", 400, 1120},
        {"VZTA4_1", "DEBTI1", 1275, 1070}, {"VZTA4_5", "8471", 1320, 1200},
        {"VZTA5_6", "Eigene", 600, 1505},  {"VZTA7_1", "84713000", 1320, 1490},
        {"VZTA8_1", "Rechner", 250, 1730}, {"VZTA8_23", "Ende", 250, 2610},
    };
    // These fields do not print as one whole text: two years and months style entries and "31" go
    // into boxes, the Booleans become crosses. VZTA0_9 is stored as false rather than left empty,
    // so a false value must print nothing too.
    QVariantMap values{{"VZTA0_3", "2024"}, {"VZTA0_4", "5"},   {"VZTA4_4", "31"},
                       {"VZTA5_1", true},   {"VZTA5_5", true},  {"VZTA6_1", true},
                       {"VZTA6_2", true},   {"VZTA0_14", true}, {"VZTA0_9", false}};
    for (const Placed &p : placed)
        values.insert(p.field, p.value);
    print(Seite1, values);
    // Comparing with a one-entry list also fails when the text is printed twice or when another
    // field lands on the same place.
    for (const Placed &p : placed)
        EXPECT_EQ(at(p.x, p.y), QStringList{p.value}) << p.field;

    // Boxed: one character a box from x on; a one-character month fills the first box only.
    EXPECT_EQ(at(1410, 445), QStringList{"2"});
    // Boxes stand 40 apart, so the four digits of "2024" are at 1410, 1450, 1490 and 1530. The
    // second month box would be at 1700, which has to stay empty for "5".
    EXPECT_EQ(at(1450, 445), QStringList{"0"});
    EXPECT_EQ(at(1490, 445), QStringList{"2"});
    EXPECT_EQ(at(1530, 445), QStringList{"4"});
    EXPECT_EQ(at(1660, 445), QStringList{"5"});
    EXPECT_TRUE(at(1700, 445).isEmpty());
    EXPECT_EQ(at(1820, 1120), QStringList{"3"});
    EXPECT_EQ(at(1860, 1120), QStringList{"1"});
    // Crosses of true Booleans; both of a "Ja"/"Nein" pair print.
    for (const auto &[x, y] : {std::pair{255, 1330}, {255, 1510}, {1410, 1345}, {1660, 1345}, {1410, 670}})
        EXPECT_EQ(at(x, y), QStringList{"X"}) << x << "," << y;
    // One place each where a cross could stand but no true value belongs. Together with the total
    // count below this shows that unset and false fields leave no mark.
    EXPECT_TRUE(at(255, 1375).isEmpty());
    EXPECT_TRUE(at(1820, 535).isEmpty());

    // Every font is the page's own 4 mm font; nothing but the fields is printed.
    for (const CanvasItem &item : canvas.texts())
        EXPECT_EQ(item.font.height, 40) << item.text.toStdString();
    // 18 whole texts, four digits of the year, one of the month, two for "31" and five crosses
    // make 30 items. An extra item anywhere on the sheet breaks the sum even if no place above is
    // affected.
    EXPECT_EQ(canvas.texts().size(), int(std::size(placed)) + 4 + 1 + 2 + 5);
    EXPECT_EQ(progress, (QVector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST_F(VztaLayoutTest, picturesCountPrintsOnlyBesideJa) {
    // The inputs are QVariants so that a field can also be left null, which differs from false and
    // from 0. An empty list means that nothing may stand at that place.
    struct Case {
        QVariant ja, count;
        QStringList atJa, atCount;
    };
    // The count depends on VZTA0_7 alone: when that is true, an empty count prints as "0", and
    // when it is false or null, even a stored 3 stays off the sheet.
    const Case cases[] = {
        {true, 3, {"X"}, {"3"}},
        {true, QVariant(), {"X"}, {"0"}},
        {false, 3, {}, {}},
        {QVariant(), 3, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ja.toString().toStdString() + " / " + c.count.toString().toStdString());
        print(Seite1, {{"VZTA0_7", c.ja}, {"VZTA0_8", c.count}});
        EXPECT_EQ(at(1410, 535), c.atJa);
        EXPECT_EQ(at(1560, 535), c.atCount);
    }
}

TEST_F(VztaLayoutTest, backSheetPlacesEveryItem) {
    const Placed placed[] = {
        {"VZTA9_1", "Handel", 240, 260},       {"VZTA9_6", "Zusatz", 240, 460},
        {"VZTA11_3", "Frankreich", 540, 1030}, {"VZTA11_8", "FRBTI", 440, 1175},
        {"VZTA11_12", "8501", 490, 1265},      {"VZTA11_13", "Italien", 1380, 1030},
        {"VZTA11_18", "ITBTI", 1280, 1175},    {"VZTA11_22", "8502", 1320, 1265},
        {"VZTA12_3", "Spanien", 680, 1500},    {"VZTA12_4", "ESBTI", 450, 1560},
        {"VZTA12_8", "8503", 480, 1660},       {"VZTA12_9", "Polen", 1520, 1500},
        {"VZTA12_10", "PLBTI", 1290, 1560},    {"VZTA12_14", "8504", 1320, 1660},
        {"VZTA13_1", "AZ-9", 400, 1830},       {"VZTA13_5", "Erika", 400, 1950},
        {"VZTA14_1", "Amt", 240, 2090},        {"VZTA14_15", "Schluss", 240, 2650},
    };
    // Four true Booleans for the crosses, then three boxed entries: "15" takes two boxes, "2023"
    // four and "9" one.
    QVariantMap values{{"VZTA10_7", true}, {"VZTA10_1", true},    {"VZTA11_2", true}, {"VZTA12_1", true},
                       {"VZTA13_4", "15"}, {"VZTA11_15", "2023"}, {"VZTA12_11", "9"}};
    for (const Placed &p : placed)
        values.insert(p.field, p.value);
    print(Seite2, values);
    for (const Placed &p : placed)
        EXPECT_EQ(at(p.x, p.y), QStringList{p.value}) << p.field;
    for (const auto &[x, y] : {std::pair{1450, 715}, {540, 640}, {540, 970}, {310, 1470}})
        EXPECT_EQ(at(x, y), QStringList{"X"}) << x << "," << y;
    EXPECT_EQ(at(1000, 1880), QStringList{"1"});
    EXPECT_EQ(at(1040, 1880), QStringList{"5"});
    // The right column of box 11 stands 5 higher than the left.
    EXPECT_EQ(at(1475, 1120), QStringList{"2"});
    // "2023" starts at 1475, so its fourth digit stands at 1475 + 3 * 40 = 1595. The two digits
    // between are covered only by the item count below.
    EXPECT_EQ(at(1595, 1120), QStringList{"3"});
    EXPECT_EQ(at(1480, 1600), QStringList{"9"});
    // 18 whole texts, four crosses and 2 + 4 + 1 boxed characters make 29 items.
    EXPECT_EQ(canvas.texts().size(), int(std::size(placed)) + 4 + 2 + 4 + 1);
    // This sheet reports fewer steps than the front and goes from 60 straight to 100.
    EXPECT_EQ(progress, (QVector<int>{0, 10, 20, 30, 40, 50, 60, 100}));
}

TEST_F(VztaLayoutTest, neitherSheetPrintsNumberOrDateAndEveryOtherFieldOnExactlyOne) {
    // Every field holds a text of its own that no other field's text contains.
    QVariantMap values;
    QHash<QString, QString> textOf;
    int n = 0;
    // Walking the table definition instead of a written list means that a field added to the table
    // is tested without a change here.
    for (const db::Field &f : vztaTable().fields) {
        if (f.name == QLatin1String("BelegNr") || f.name == QLatin1String("Datum")) continue;
        if (f.type == db::FieldType::Boolean) {
            values.insert(f.name, true);
        } else if (f.type == db::FieldType::Integer) {
            // The count prints only beside a true VZTA0_7, which the branch above sets because
            // every Boolean becomes true.
            values.insert(f.name, 7);
        } else {
            // Short fields are boxed: one character a box, so one distinct letter each.
            const QString text = f.size <= 4 ? QString(QChar(0x100 + n)) : QStringLiteral("w%1w").arg(n);
            // A single character stays one printed item even in boxes, where a longer text would
            // fall apart into several. The w on both sides of the number keeps w1w from being
            // found inside w12w.
            values.insert(f.name, text);
            textOf.insert(f.name, text);
        }
        ++n;
    }
    storeDocument(values, 4242);
    RecordingCanvas front, back;
    Seite1(front, *doc);
    Seite2(back, *doc);
    QStringList printed;
    for (const RecordingCanvas *c : {&front, &back})
        for (const CanvasItem &item : c->texts())
            printed << item.text;
    // Counting over both sheets together catches both mistakes: 0 means that no sheet prints the
    // field, 2 that it appears on both or twice on one.
    for (auto it = textOf.begin(); it != textOf.end(); ++it)
        EXPECT_EQ(printed.count(it.value()), 1) << it.key().toStdString();
    // None of the stored texts contains 4242, so finding it would mean that the document number
    // was printed.
    for (const QString &text : printed) {
        EXPECT_FALSE(text.contains(QLatin1String("4242")));
        EXPECT_FALSE(text.contains(QLatin1String("2024")));
    }
    // 21 Booleans, each one cross; the count once.
    EXPECT_EQ(printed.count(QStringLiteral("X")), 21);
    EXPECT_EQ(printed.count(QStringLiteral("7")), 1);
}

} // namespace
