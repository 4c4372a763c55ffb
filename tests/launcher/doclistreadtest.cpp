// The list as read in bulk: dates stored as text in either form, and the
// table's natural order when SQLite reads the rows through an index.
#include "db/database.h"
#include "db/listread.h"
#include "launchertestutil.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"

using namespace dvl;
using dvltest::DescriptorText;

namespace {

// Descriptor and database must be on disk before startLauncher(). showRows() takes bare SQL value
// lists, so a test decides how each date is stored: text in either form or NULL.
class DocListReadTest : public dvltest::LauncherFixture {
protected:
    /// The module "Belege" over rows written by SQLite itself, selected.
    TfrmMain &showRows(const QString &values) {
        writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
        createBigModuleDb(QStringLiteral("Belege"),
                          QStringLiteral("INSERT INTO \"Belege\" VALUES ") + values);
        TfrmMain &main = startLauncher();
        main.ModulClick(0);
        return main;
    }
};

TEST_F(DocListReadTest, aDateStoredAsTextShowsAndSortsAsThatDate) {
    // A module may keep its date in a text field "dd.MM.yyyy"; others as ISO dates.
    // A text that is no date shows as typed and sorts before the dates.
    TfrmMain &main = showRows(
        QStringLiteral("(1, '05.01.2024', 'a', ''), (2, '2023-12-31', 'b', ''), "
                       "(3, 'morgen', 'c', ''), (4, '2024-01-04T10:00:00.000', 'd', ''), "
                       "(5, NULL, 'e', ''), (6, '31.02.2024', 'f', ''), (7, '01.01.2024', 'g', '')"));
    EXPECT_EQ(column(1), (QStringList{"05.01.2024", "31.12.2023", "morgen", "04.01.2024", "", "31.02.2024",
                                      "01.01.2024"}));
    // "31.02.2024" names no real day, so rows 3, 5 and 6 count as undated and lead in table order.
    // The dated rows follow from 31.12.2023 (row 2) to 05.01.2024 (row 1).
    main.ListView1ColumnClick(1);
    EXPECT_EQ(column(0), (QStringList{"3", "5", "6", "2", "7", "4", "1"}));
    // The second click turns round the dated rows alone; 3, 5 and 6 stay in front in the same
    // order.
    main.ListView1ColumnClick(1);
    EXPECT_EQ(column(0), (QStringList{"3", "5", "6", "1", "4", "7", "2"}));
}

// The index holds the four listed fields but not "Text", so SQLite can answer the list query from
// the index alone and would then deliver 10, 20, 30. The list must still show the order of
// insertion: 30, 10, 20.
TEST_F(DocListReadTest, rowsReadThroughTheListIndexShowInTheTablesOrder) {
    writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
    db::TableDef def = dvltest::belegeTable();
    def.fields.append(db::memoField(QStringLiteral("Text")));
    def.indexes.append(
        db::Index{.name = QStringLiteral("iListe"), .fields = {"Belegnr", "Datum", "Empfaenger", "Ort"}});
    {
        // The inner block destroys this connection before the launcher opens the same file.
        db::Database database;
        ASSERT_TRUE(
            database.open(dataPath() + QStringLiteral("Belege.abs"), db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(database.ensureTable(def));
        ASSERT_TRUE(database.exec(
            QStringLiteral("INSERT INTO \"Belege\" VALUES (30, '2024-01-03', 'Zander', 'Rom', ''),"
                           " (10, NULL, 'Albers', 'Oslo', ''), (20, '2024-01-02', '', '', '')")));
    }
    TfrmMain &main = startLauncher();
    main.ModulClick(0);
    EXPECT_EQ(column(0), (QStringList{"30", "10", "20"}));
    EXPECT_EQ(column(2), (QStringList{"Zander", "Albers", ""}));
    EXPECT_EQ(main.listModel()->findCaption(QStringLiteral("20")), 2);
    // Captions are matched as text, not as numbers, so "020" does not find 20.
    EXPECT_EQ(main.listModel()->findCaption(QStringLiteral("020")), -1);
    main.ListView1ColumnClick(2);
    EXPECT_EQ(column(0), (QStringList{"20", "10", "30"}));
    // The result is the row as now shown: document 30 was in row 0 before the sort and is in row 2
    // after it.
    EXPECT_EQ(main.listModel()->findCaption(QStringLiteral("30")), 2);
    main.FillListView();
    EXPECT_EQ(column(0), (QStringList{"30", "10", "20"}));
}

} // namespace

namespace {

TEST(ListColumnTest, aDateColumnReadsBothFormsAndKeepsOtherTextAsItStands) {
    const struct {
        const char *stored;
        const char *shown;
        bool date;
    } cases[] = {{"03.07.2021", "03.07.2021", true}, {"2021-07-03", "03.07.2021", true},
                 {"3.7.2021", "3.7.2021", false},    {"", "", false},
                 {"unbekannt", "unbekannt", false}};
    dvl::db::ListColumn column(dvl::db::ListColumn::Kind::Date);
    for (const auto &c : cases)
        column.appendText(c.stored, int(qstrlen(c.stored)));
    column.appendNull();
    // A number is taken as a Julian day, as QDate counts them: 2459399 is 3 July 2021.
    column.appendNumber(2459399);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(column.text(i), QString::fromLatin1(cases[i].shown)) << cases[i].stored;
        EXPECT_EQ(column.date(i).isValid(), cases[i].date) << cases[i].stored;
    }
    // Entries are numbered in the order of appending: the five cases take 0 to 4, the null 5 and
    // the number 6.
    EXPECT_EQ(column.text(5), QString());
    EXPECT_EQ(column.date(6), QDate(2021, 7, 3));
    EXPECT_EQ(column.text(6), "03.07.2021");
}

} // namespace
