/*
 * Checks the certificate table at three levels: the definition returned by ursprungTable(), the
 * SQLite table and indexes created from it, and the installed descriptor file that names program,
 * database, table and list fields. The definition tests need no database, while the stored table
 * tests work on the fixture's document database. The descriptor test reads from the built suite
 * directory, so the suite has to be built before it runs.
 */
#include "ursprungdoc.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace dvl::db;
using dvl::ursprung::ursprungTable;

namespace {

TEST(UrsprungTableTest, fieldsInStoredOrderWithTheirSizes) {
    const TableDef &def = ursprungTable();
    EXPECT_EQ(def.name, QStringLiteral("Ursprung"));
    // 2 fields for number and date, 5 + 8 + 1 + 6 + 6 for the boxes, 30 goods rows of two, then
    // We3_2, We3_3, Nummer and We9 make 92. ASSERT is used because the checks below index into the
    // list.
    ASSERT_EQ(def.fields.size(), 92);
    struct Expect {
        int at;
        const char *name;
        FieldType type;
        int size;
    };
    // Goods row n starts at 28 + 2 * (n - 1), so row 4 is at 34 and row 30 at 86. We3_2 and We3_3
    // stand at 88 and 89, far from We3 at 15, and this order must be kept. Types without a text
    // length have size 0.
    const Expect expected[] = {
        {0, "Belegnr", FieldType::Integer, 0},      {1, "Datum", FieldType::Date, 0},
        {2, "We1_1", FieldType::String, 34},        {6, "We1_5", FieldType::String, 34},
        {7, "We2_1", FieldType::String, 34},        {14, "We2_8", FieldType::String, 34},
        {15, "We3", FieldType::String, 34},         {16, "We4_1", FieldType::String, 34},
        {21, "We4_6", FieldType::String, 34},       {22, "We5_1", FieldType::String, 34},
        {27, "We5_6", FieldType::String, 34},       {28, "Eintrag1_1", FieldType::String, 65},
        {29, "Eintrag1_2", FieldType::String, 15},  {34, "Eintrag4_1", FieldType::String, 65},
        {86, "Eintrag30_1", FieldType::String, 65}, {87, "Eintrag30_2", FieldType::String, 15},
        {88, "We3_2", FieldType::String, 34},       {89, "We3_3", FieldType::String, 34},
        {90, "Nummer", FieldType::String, 20},      {91, "We9", FieldType::Memo, 0},
    };
    for (const Expect &e : expected) {
        const Field &f = def.fields[e.at];
        EXPECT_EQ(f.name, QString::fromLatin1(e.name)) << e.at;
        EXPECT_EQ(f.type, e.type) << e.name;
        EXPECT_EQ(f.size, e.size) << e.name;
    }
}

TEST(UrsprungTableTest, keyIsBelegnrAndConsigneeIndexIgnoresCase) {
    const TableDef &def = ursprungTable();
    ASSERT_EQ(def.indexes.size(), 3);
    EXPECT_EQ(def.indexes[0].name, QStringLiteral("idxPrimaryKey"));
    EXPECT_EQ(def.indexes[0].fields, QStringList{QStringLiteral("Belegnr")});
    EXPECT_TRUE(def.indexes[0].unique);
    EXPECT_EQ(def.indexes[1].name, QStringLiteral("iName"));
    EXPECT_EQ(def.indexes[1].fields, QStringList{QStringLiteral("We2_1")});
    EXPECT_FALSE(def.indexes[1].unique);
    // In the stored index this flag becomes COLLATE NOCASE, which the stored table test looks for.
    EXPECT_TRUE(def.indexes[1].caseInsensitive);
    EXPECT_EQ(def.indexes[2].name, QStringLiteral("iListe"));
    EXPECT_FALSE(def.indexes[2].unique);
}

class UrsprungStoredTableTest : public UrsprungDocFixture {};

TEST_F(UrsprungStoredTableTest, storedTableHasTheFieldsInOrderAndTheIndexes) {
    EXPECT_EQ(documentDb.columns(QStringLiteral("Ursprung")), ursprungTable().fieldNames());
    QSqlQuery q;
    // The order by name decides which statement is tested at which position. SQLite compares
    // bytes, capitals before small letters, so iListe comes before iName and idxPrimaryKey last.
    ASSERT_TRUE(documentDb.exec(
        QStringLiteral(
            "SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name='Ursprung' ORDER BY name"),
        {}, &q));
    QStringList sql;
    while (q.next())
        sql << q.value(0).toString();
    ASSERT_EQ(sql.size(), 3);
    EXPECT_TRUE(sql[0].contains(QStringLiteral("Ursprung_iListe"))) << sql[0].toStdString();
    EXPECT_TRUE(sql[1].contains(QStringLiteral("\"We2_1\" COLLATE NOCASE"))) << sql[1].toStdString();
    EXPECT_TRUE(sql[2].startsWith(QStringLiteral("CREATE UNIQUE INDEX"))) << sql[2].toStdString();
}

TEST_F(UrsprungStoredTableTest, fullWidthTextsAndTheMemoComeBackUnchanged) {
    // The texts fill their fields exactly: 34 characters, 8 + 57 = 65 for the goods, and 2 + 18 =
    // 20 for the number. The memo has no size limit and must keep its "\r\n".
    const QString line34(34, QLatin1Char('X'));
    const QString goods65 = QStringLiteral("1 Kiste ") + QString(57, QLatin1Char('w'));
    const QString memo = QStringLiteral("Zeile 1\r\nZeile 2");
    store(5, {{QStringLiteral("We2_8"), line34},
              {QStringLiteral("Eintrag30_1"), goods65},
              {QStringLiteral("Nummer"), QStringLiteral("A 123456789012345678")},
              {QStringLiteral("We9"), memo}});
    EXPECT_EQ(doc->text(QStringLiteral("We2_8")), line34);
    EXPECT_EQ(doc->text(QStringLiteral("Eintrag30_1")), goods65);
    EXPECT_EQ(doc->text(QStringLiteral("Nummer")), QStringLiteral("A 123456789012345678"));
    EXPECT_EQ(doc->text(QStringLiteral("We9")), memo);
    // Longer input is cut to the field's size.
    doc->setValue(QStringLiteral("Eintrag4_2"), QStringLiteral("1234567890123456789"));
    // The value is read back after post(): of the 19 characters entered, the first 15 remain.
    ASSERT_TRUE(doc->post());
    EXPECT_EQ(doc->text(QStringLiteral("Eintrag4_2")), QStringLiteral("123456789012345"));
}

} // namespace

namespace {

TEST(UrsprungDescriptorTest, installedDescriptorNamesTheProgramDatabaseTableAndListFields) {
    const QString suite = dvltest::builtSuiteDir();
    ASSERT_FALSE(suite.isEmpty());
    // Despite its extension the descriptor is a text file, read line by line by position.
    QFile file(suite + QStringLiteral("PlugIn/Ursprung.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Empty lines are dropped, so the positions below count only lines with content and a final
    // line break adds none.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Ursprung"));
    EXPECT_TRUE(QFileInfo(suite + QStringLiteral("PlugIn/") + lines[0]).isExecutable());
    EXPECT_EQ(lines[4] + QStringLiteral(".abs"), dvl::ursprung::databaseFile());
    EXPECT_EQ(lines[5], ursprungTable().name);
    // The descriptor states its number of list fields, which begin at position 9: a file of 11
    // lines must say 2 here.
    EXPECT_EQ(lines[6].toInt(), lines.size() - 9);
    const int group = lines[7].toInt();
    EXPECT_TRUE(group >= 1000 && group < 2000) << "Export";
    EXPECT_EQ(lines[9], QStringLiteral("Belegnr:INT:Beleg-Nr.:0"));
    EXPECT_EQ(lines[10], QStringLiteral("Datum:DATE:Datum:0"));
    // Every list field is a field of the table.
    for (int i = 9; i < lines.size(); ++i)
        EXPECT_NE(ursprungTable().field(lines[i].section(QLatin1Char(':'), 0, 0)), nullptr)
            << lines[i].toStdString();
}

} // namespace
