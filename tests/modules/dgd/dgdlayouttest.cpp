// The declaration's table and its one sheet on a recording canvas: where the
// fields land in which height, the gross masses, the place with its date and
// the progress of the page.
#include "dgdpages.h"
#include "dgdtable.h"
#include "documentfixture.h"
#include "sheetplaces.h"

#include <QDate>

using namespace dvl;
using namespace dvl::dgd;
using dvltest::SheetPlace;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

/// Every printed field of the sheet with its place and height, as the stationery wants it.
QVector<QPair<SheetPlace, int>> expectedPlaces() {
    QVector<QPair<SheetPlace, int>> places;
    // Numbered fields stand one below the other, `step` units apart, with the number added to the
    // base name: `ab` from 380 gives `ab1` at 380, `ab2` at 420 and `ab3` at 460. Since `y` is a
    // copy, the walk ends with the call.
    auto column = [&](const QString &base, int first, int last, int x, int y, int height, int step = 40) {
        for (int n = first; n <= last; ++n, y += step)
            places.append({{base + QString::number(n), x, y}, height});
    };
    column("ab", 1, 3, 160, 380, 35);
    column("buch", 1, 3, 1080, 380, 35);
    column("em", 1, 3, 160, 570, 35);
    column("bef", 1, 3, 1080, 570, 35);
    const QList<QPair<SheetPlace, int>> single = {
        {{"ContainerNr", 1320, 720}, 35}, {{"packer", 1080, 850}, 35}, {{"ortdat", 1250, 930}, 35},
        {{"schiff", 160, 1060}, 35},      {{"lade", 630, 1060}, 35},   {{"hafen", 350, 1150}, 35},
        {{"text1", 1080, 1120}, 35},      {{"text2", 1080, 1160}, 35}, {{"Stueck", 1520, 1915}, 40},
        {{"Ladung", 1520, 1965}, 40},     {{"Bulk", 1520, 2015}, 40},  {{"Offen", 1520, 2150}, 40},
        {{"Zu", 1520, 2200}, 40},         {{"name", 1140, 2560}, 35}};
    places += single;
    column("un", 1, 13, 150, 1340, 30);
    column("in", 1, 13, 270, 1340, 30);
    column("kl", 1, 13, 850, 1340, 30);
    column("verp", 1, 5, 1020, 1340, 30);
    column("Verp", 6, 13, 1020, 1540, 30);
    column("mark", 1, 13, 1150, 1340, 30);
    column("anz", 1, 13, 1610, 1340, 30);
    column("brut", 1, 5, 150, 2020, 30);
    column("Merk", 1, 5, 740, 2020, 30);
    column("eig", 1, 5, 960, 2020, 30);
    return places;
}

class DgdLayoutTest : public dvltest::DocumentFixture {
protected:
    void SetUp() override {
        // gtest runs just the most derived SetUp(), so the base has to be called here, and before
        // the table is opened.
        DocumentFixture::SetUp();
        openDocumentTable(dgdTable(), names::database);
    }
    /// The sheet of a new document with these values and no date unless they give one.
    RecordingCanvas sheet(QVariantMap values, QVector<int> *progress = nullptr) {
        // The tests count texts and compare the last line exactly, so a date they did not ask for
        // would upset them. A null passed in by a test counts as given and stays.
        if (!values.contains("datum")) values.insert("datum", QVariant());
        // Counting up first numbers the documents 1, 2, 3 within a test, so loops can call this
        // again without meeting a number already stored.
        storeDocument(values, ++m_nr);
        RecordingCanvas c;
        seite1(c, *doc, [progress](int v) {
            if (progress) progress->append(v);
        });
        return c;
    }
    int m_nr = 0;
};

} // namespace

TEST(DgdTableTest, tableHoldsItsFieldsInStoredOrderWithItsIndexes) {
    const db::TableDef &def = dgdTable();
    EXPECT_EQ(def.name, QStringLiteral("B_GSEE"));
    ASSERT_EQ(def.fields.size(), 152);
    // Many entries are the start of a numbered run, so a field missing or added inside a run
    // shifts the next entry. The runs of thirteen start at 24, 37, 50, 63, 76 and 89, those of
    // five from 102 to 127 in steps of 5, and `Merk5` at 151 is the last of 152.
    const QList<QPair<int, QString>> at = {
        {0, "belegnr"},  {1, "datum"},    {2, "ab1"},     {14, "cont"},    {16, "ort"},  {17, "ContainerNr"},
        {22, "text1"},   {24, "mark1"},   {37, "anz1"},   {50, "in1"},     {63, "kl1"},  {76, "un1"},
        {89, "brut1"},   {102, "seite1"}, {107, "verp1"}, {112, "kenn1"},  {117, "m11"}, {122, "m21"},
        {127, "eig1"},   {132, "ortdat"}, {133, "unter"}, {134, "Stueck"}, {138, "Zu"},  {139, "Verp6"},
        {146, "Verp13"}, {147, "Merk1"},  {151, "Merk5"}};
    for (const auto &[index, name] : at)
        EXPECT_EQ(def.fields[index].name, name) << index;
    const QList<QPair<QString, int>> sizes = {
        {"ab3", 41},    {"cont", 35},  {"name", 35},  {"ort", 28},    {"ContainerNr", 28},
        {"schiff", 18}, {"lade", 16},  {"hafen", 30}, {"mark13", 19}, {"anz13", 17},
        {"in13", 26},   {"kl13", 9},   {"un13", 6},   {"brut13", 26}, {"seite5", 5},
        {"verp5", 7},   {"kenn5", 8},  {"m15", 6},    {"m25", 12},    {"eig5", 29},
        {"ortdat", 32}, {"unter", 32}, {"Bulk", 1},   {"Verp13", 7},  {"Merk5", 11}};
    for (const auto &[name, size] : sizes) {
        // The ASSERT ends the test before the next lines would follow a null pointer.
        ASSERT_NE(def.field(name), nullptr) << name.toStdString();
        EXPECT_EQ(def.field(name)->type, db::FieldType::String) << name.toStdString();
        EXPECT_EQ(def.field(name)->size, size) << name.toStdString();
    }
    EXPECT_EQ(def.field("belegnr")->type, db::FieldType::Integer);
    EXPECT_EQ(def.field("datum")->type, db::FieldType::Date);
    EXPECT_EQ(def.keyFields(), QStringList{"belegnr"});
    ASSERT_EQ(def.indexes.size(), 3);
    EXPECT_EQ(def.indexes[0].name, "idxPrimaryKey");
    EXPECT_EQ(def.indexes[1].name, "iName");
    EXPECT_EQ(def.indexes[1].fields, QStringList{"em1"});
    EXPECT_TRUE(def.indexes[1].caseInsensitive);
    // Several documents may carry the same `em1`, which a unique index would refuse.
    EXPECT_FALSE(def.indexes[1].unique);
    EXPECT_EQ(def.indexes[2].name, "iListe");
    EXPECT_EQ(def.indexes[2].fields, (QStringList{"belegnr", "datum", "em1"}));
}

TEST_F(DgdLayoutTest, anchorsStandInTheirHeights) {
    const RecordingCanvas c = sheet({{"ab3", "Hafenstr. 3"}, {"un13", "1203"}, {"Zu", "X"}});
    const struct {
        const char *text;
        int x, y, height;
    } anchors[] = {{"Hafenstr. 3", 160, 460, 35}, {"1203", 150, 1820, 30}, {"X", 1520, 2200, 40}};
    for (const auto &a : anchors) {
        SCOPED_TRACE(a.text);
        const CanvasItem *item = c.findText(a.text);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x, a.x);
        EXPECT_EQ(item->y, a.y);
        EXPECT_EQ(item->font.family, "Courier New");
        EXPECT_EQ(item->font.height, a.height);
        EXPECT_FALSE(item->font.bold);
    }
    // Three values give three texts: an empty field draws nothing, and no fixed text is drawn
    // either.
    EXPECT_EQ(c.texts().size(), 3);
}

TEST_F(DgdLayoutTest, onlyAGrossMassOfExactlyZeroPrintsNothing) {
    // The typed text decides, not its number: "0,0", " 0" and "0 " are zero as well, yet they are
    // printed just as typed, blanks included.
    const struct {
        const char *typed;
        bool printed;
    } cases[] = {{"0", false}, {"0,0", true}, {" 0", true}, {"5", true}, {"0 ", true}};
    for (const auto &c : cases)
        for (const int line : {1, 4, 5}) {
            SCOPED_TRACE(std::string(c.typed) + " line " + std::to_string(line));
            const RecordingCanvas s = sheet({{QStringLiteral("brut%1").arg(line), c.typed}});
            const QVector<CanvasItem> at = s.textsAt(150, 2020 + 40 * (line - 1));
            EXPECT_EQ(at.size(), c.printed ? 1 : 0);
            if (c.printed && !at.isEmpty()) EXPECT_EQ(at.first().text, QString::fromUtf8(c.typed));
            EXPECT_EQ(s.texts().size(), c.printed ? 1 : 0);
        }
    // Lines 6 to 13 keep their masses off the sheet.
    QVariantMap later;
    for (int n = 6; n <= 13; ++n)
        later.insert(QStringLiteral("brut%1").arg(n), QStringLiteral("M%1").arg(n));
    EXPECT_TRUE(sheet(later).texts().isEmpty());
}

TEST_F(DgdLayoutTest, placeAndDateShareTheLastLine) {
    // Day and month keep their leading zero, and without a date no blank trails the place.
    const struct {
        QVariant place, date;
        const char *line;
    } cases[] = {{"Bremen", QDate(2025, 3, 9), "Bremen 09.03.2025"},
                 {"Bremen", QVariant(), "Bremen"},
                 {"Hamburg", QDate(2031, 12, 1), "Hamburg 01.12.2031"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const RecordingCanvas s = sheet({{"ort", c.place}, {"datum", c.date}});
        const QVector<CanvasItem> at = s.textsAt(1140, 2660);
        ASSERT_EQ(at.size(), 1);
        EXPECT_EQ(at.first().text, QString::fromUtf8(c.line));
        EXPECT_EQ(at.first().font.height, 35);
    }
    EXPECT_TRUE(sheet({}).texts().isEmpty());
}

TEST_F(DgdLayoutTest, everyPrintedFieldStandsOnceAtItsPlaceAndTheRestNowhere) {
    // A text of its own for each field lets a text on the sheet be traced back to its field. `ort`
    // and `datum` get fixed values, as they are printed joined in the last line.
    QVariantMap values = dvltest::distinctTexts(dgdTable());
    values.insert("ort", "Bremen");
    values.insert("datum", QDate(2025, 3, 9));
    QVector<int> progress;
    const RecordingCanvas c = sheet(values, &progress);

    const QVector<QPair<SheetPlace, int>> expected = expectedPlaces();
    QVector<SheetPlace> places;
    for (const auto &[place, height] : expected) {
        places << place;
        const QString text = values.value(place.field).toString();
        // A field missing from its place simply finds no match in this loop;
        // expectEachOnceAtItsPlace() below is what checks that it is there.
        for (const CanvasItem &item : c.textsAt(place.x, place.y))
            if (item.text == text) EXPECT_EQ(item.font.height, height) << place.field.toStdString();
    }
    dvltest::expectEachOnceAtItsPlace(c, values, places);
    const QVector<CanvasItem> last = c.textsAt(1140, 2660);
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last.first().text, "Bremen 09.03.2025");
    // The places and the last line; the number, `cont` and the fields
    // without a control nowhere.
    EXPECT_EQ(c.texts().size(), places.size() + 1);
    // These 30 fields, the 119 expected places, and `ort`, `datum` and `belegnr` make up the
    // table's 152, so a new field has to join one of these groups.
    QStringList never{"cont", "unter"};
    for (int n = 6; n <= 13; ++n)
        never << QStringLiteral("brut%1").arg(n);
    for (int n = 1; n <= 5; ++n)
        never << QStringLiteral("seite%1").arg(n) << QStringLiteral("kenn%1").arg(n)
              << QStringLiteral("m1%1").arg(n) << QStringLiteral("m2%1").arg(n);
    for (const QString &field : never)
        EXPECT_EQ(c.findText(values.value(field).toString()), nullptr) << field.toStdString();
    EXPECT_EQ(c.findText("1"), nullptr);
    // Starts as 0 to 21, where value and index are the same, so removing three from index 15 takes
    // out 15, 16 and 17: the bar goes from 14 straight to 18. The last step has to equal the
    // maximum, or the bar would not end full.
    QVector<int> steps;
    for (int i = 0; i <= 21; ++i)
        steps << i;
    // The emergency schedules move the bar on by four at once.
    steps.remove(15, 3);
    EXPECT_EQ(progress, steps);
    EXPECT_EQ(progressMaximum, 21);
}
