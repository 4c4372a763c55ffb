// The list's bulk read: the same cells as a QSqlQuery read of the stored
// values gives, kept in the kind of their column, in the table's natural
// order whatever order SQLite reads them in.
#include "db/database.h"
#include "db/listread.h"
#include "testenv.h"
#include "text/dateformat.h"

#include <QSqlQuery>

using namespace dvl::db;

namespace {

class ListReadTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(m_db.open(dataPath() + QStringLiteral("Liste.abs"), Database::Mode::CreateIfMissing));
    }
    Database m_db;
};

// The cell text the launcher made of a value read through QSqlQuery.
QString queryCellText(const Field &field, const QVariant &stored) {
    // Comes first because a NULL would otherwise turn into "0" in an integer column.
    if (stored.isNull()) return {};
    switch (field.type) {
    case FieldType::Integer:
        // Goes through 64 bits, so 9223372036854775807 survives; text that is no number converts
        // to 0.
        return QString::number(stored.toLongLong());
    case FieldType::Date: {
        // Ten characters are the date part of an ISO text: "2024-03-01T08:30:00.000" is cut to
        // "2024-03-01". Text that gives no valid date comes back empty.
        const QDate date = QDate::fromString(stored.toString().left(10), Qt::ISODate);
        return date.isValid() ? date.toString(dvl::dateFormat()) : QString();
    }
    default:
        return stored.toString();
    }
}

TEST_F(ListReadTest, everyKindOfCellReadsAsThroughAQuery) {
    struct Case {
        FieldType type;
        const char *stored; // SQL literal
        const char *shown;
        // What isNull must say. For a date column this can be true although a text is shown,
        // namely when the stored text is no date.
        bool null;
        bool asQuery; // false: a text the query path showed empty (no date: shown as it stands)
    };
    // An empty text is null only in a date column; in an integer column it reads as 0. Dates count
    // in ISO form or in the shown form with two-digit day and month: '29.02.2024' is a date, while
    // '31.04.2024' names no real day and '1.3.2024' lacks the zeros, so both stay mere text.
    const Case cases[] = {
        {FieldType::Integer, "42", "42", false, true},
        {FieldType::Integer, "-7", "-7", false, true},
        {FieldType::Integer, "9223372036854775807", "9223372036854775807", false, true},
        {FieldType::Integer, "NULL", "", true, true},
        {FieldType::Integer, "''", "0", false, true},
        {FieldType::Integer, "'17'", "17", false, true},
        {FieldType::Integer, "'zwölf'", "0", false, true},
        {FieldType::Integer, "2.5", "3", false, true},
        {FieldType::Date, "'2024-03-01'", "01.03.2024", false, true},
        {FieldType::Date, "'2024-03-01T08:30:00.000'", "01.03.2024", false, true},
        {FieldType::Date, "NULL", "", true, true},
        {FieldType::Date, "''", "", true, true},
        {FieldType::Date, "'2024-02-30'", "2024-02-30", true, false},
        {FieldType::Date, "'kein Datum'", "kein Datum", true, false},
        {FieldType::Date, "20240301", "20240301", true, false},
        {FieldType::Date, "'29.02.2024'", "29.02.2024", false, false},
        {FieldType::Date, "'31.04.2024'", "31.04.2024", true, false},
        {FieldType::Date, "'1.3.2024'", "1.3.2024", true, false},
        {FieldType::String, "'Müller & Söhne'", "Müller & Söhne", false, true},
        {FieldType::String, "''", "", false, true},
        {FieldType::String, "NULL", "", true, true},
        {FieldType::String, "'zwei\nZeilen'", "zwei\nZeilen", false, true},
        {FieldType::String, "123", "123", false, true},
        {FieldType::String, "'日本'", "日本", false, true},
    };
    // One column per case, all in one row: the read goes column by column.
    QVector<Field> fields;
    // Filled in step with fields, so the same index i means the same case in the table, the list
    // and the query.
    QStringList columns, values;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        fields.append({QStringLiteral("F%1").arg(i), cases[i].type, 0});
        columns << QStringLiteral("F%1").arg(i);
        values << QString::fromUtf8(cases[i].stored);
    }
    // The columns are declared without a type, so SQLite applies no affinity and keeps each
    // literal in its own storage class: '17' stays text and 20240301 stays a number. A declared
    // type could convert them before the read sees them.
    ASSERT_TRUE(m_db.exec(QStringLiteral("CREATE TABLE T (%1)").arg(columns.join(QLatin1String(", ")))));
    ASSERT_TRUE(m_db.exec(QStringLiteral("INSERT INTO T VALUES (%1)").arg(values.join(QLatin1String(", ")))));

    ListRows rows;
    ASSERT_TRUE(readList(m_db, QStringLiteral("T"), fields, &rows));
    ASSERT_EQ(rows.rowCount(), 1);
    QSqlQuery query;
    ASSERT_TRUE(
        m_db.exec(QStringLiteral("SELECT %1 FROM T").arg(columns.join(QLatin1String(", "))), {}, &query));
    ASSERT_TRUE(query.next());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.stored);
        const ListColumn &column = rows.columns[size_t(i)];
        EXPECT_EQ(column.kind(), ListColumn::kindOf(c.type));
        EXPECT_EQ(column.text(0), QString::fromUtf8(c.shown));
        EXPECT_EQ(column.isNull(0), c.null);
        // Skipped for date texts that queryCellText turns into an empty string, such as
        // '2024-02-30', which the list shows unchanged.
        if (c.asQuery) EXPECT_EQ(column.text(0), queryCellText(fields[i], query.value(i)));
    }
    // Index 15 is the case '29.02.2024', and 0 below is 42. A new case put in before them shifts
    // these indexes.
    EXPECT_EQ(rows.columns[15].date(0), QDate(2024, 2, 29));
    EXPECT_EQ(rows.columns[0].number(0), 42);
}

TEST_F(ListReadTest, rowsReadThroughAnIndexComeInTheTablesNaturalOrder) {
    // A field the list does not show: the index is narrower than the table.
    const TableDef def{.name = QStringLiteral("Belege"),
                       .fields = {intField("Nr"), strField("Name", 20), memoField("Text")},
                       .indexes = {Index{.name = listIndexName(), .fields = {"Name", "Nr"}}}};
    ASSERT_TRUE(m_db.ensureTable(def));
    // Nr falls from 10 to 6 while the rowids rise from 1 to 5, so the natural order can be told
    // apart from an order by number or by name.
    const QStringList names{"Zander", "Albers", "Müller", "", "Becker"};
    for (int i = 0; i < names.size(); ++i)
        ASSERT_TRUE(m_db.exec(QStringLiteral("INSERT INTO Belege VALUES (?, ?, '')"), {10 - i, names[i]}));
    // Leaves a gap at rowid 3. Adler, inserted next, gets rowid 6, so it is first or nearly first
    // by name but last in the natural order.
    ASSERT_TRUE(m_db.exec(QStringLiteral("DELETE FROM Belege WHERE Nr = 8")));
    ASSERT_TRUE(m_db.exec(QStringLiteral("INSERT INTO Belege VALUES (1, 'Adler', '')")));

    QSqlQuery plan;
    ASSERT_TRUE(
        m_db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + listSelect(def.name, {"Nr", "Name"}), {}, &plan));
    ASSERT_TRUE(plan.next());
    // Column 3 of the plan is its description. A covering index answers the query without touching
    // the table, so the rows arrive in index order, which the rest of the test builds on.
    EXPECT_TRUE(plan.value(3).toString().contains(QStringLiteral("USING COVERING INDEX")))
        << plan.value(3).toString().toStdString();

    ListRows rows;
    // Only Nr and Name are asked for; Text is not in the index and would force SQLite to go to the
    // table.
    ASSERT_TRUE(readList(m_db, def.name, def.fields.mid(0, 2), &rows));
    ASSERT_EQ(rows.rowCount(), 5);
    // By name the rows come as "", Adler, Albers, Becker, Zander, that is with rowids 4, 6, 2, 5,
    // 1.
    EXPECT_FALSE(std::is_sorted(rows.rowids.begin(), rows.rowids.end())) << "read in the index's order";
    QStringList numbers, shown;
    // order lists positions in the columns by rising rowid, here 4, 2, 0, 3, 1. The cells
    // themselves stay where they were read, so whoever shows the list has to go through order.
    for (int row : rows.order) {
        numbers << rows.columns[0].text(row);
        shown << rows.columns[1].text(row);
    }
    EXPECT_EQ(numbers, (QStringList{"10", "9", "7", "6", "1"}));
    EXPECT_EQ(shown, (QStringList{"Zander", "Albers", "", "Becker", "Adler"}));
}

TEST_F(ListReadTest, aTableThatIsNotThereIsAnErrorInGerman) {
    ListRows rows;
    QString error;
    EXPECT_FALSE(readList(m_db, QStringLiteral("Fehlt"), {intField("Nr")}, &rows, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Datenbankfehler"))) << error.toStdString();
    Database closed;
    // A database that was never opened fails as well, with a message of its own that replaces the
    // one left in error by the call before.
    EXPECT_FALSE(readList(closed, QStringLiteral("Fehlt"), {intField("Nr")}, &rows, &error));
    EXPECT_EQ(error, QStringLiteral("Die Datenbank ist nicht geöffnet."));
}

TEST_F(ListReadTest, anOlderFileGetsTheListIndexOverTheListedFieldsWhenItsTableIsEnsured) {
    struct Case {
        const char *what;
        // SQL run on the finished table before the list index is asked for; an empty text runs
        // nothing.
        const char *before; // how the older file stands
    };
    const Case cases[] = {
        {"no list index", ""},
        {"a list index over other fields", "CREATE INDEX \"Belege_iListe\" ON Belege (Name)"},
        {"a list index over the fields in another order",
         "CREATE INDEX \"Belege_iListe\" ON Belege (Datum, Nr, Name)"},
    };
    const QStringList listed{"Nr", "Datum", "Name"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts without the list index, so the first ensureTable makes the table as an older file
        // has it.
        TableDef def{.name = QStringLiteral("Belege"),
                     .fields = {intField("Nr"), dateField("Datum"), strField("Name", 20), memoField("Text")},
                     .indexes = {primaryKey({"Nr"})}};
        // Dropping the table drops its indexes too, so no case inherits the index of the one
        // before.
        ASSERT_TRUE(m_db.exec(QStringLiteral("DROP TABLE IF EXISTS Belege")));
        ASSERT_TRUE(m_db.ensureTable(def));
        ASSERT_TRUE(m_db.exec(QStringLiteral("INSERT INTO Belege VALUES (1, '2024-01-01', 'A', 'B')")));
        if (*c.before) ASSERT_TRUE(m_db.exec(QString::fromUtf8(c.before)));
        def.indexes.append(Index{.name = listIndexName(), .fields = listed});
        // The table already exists and holds a row, so this call has to add the index to it. In
        // the last two cases an index of that name is there with the wrong fields, so finding the
        // name is not enough.
        ASSERT_TRUE(m_db.ensureTable(def)) << m_db.lastError().toStdString();

        QSqlQuery query;
        // Gives one row for each indexed column, in index order, with the column's name in column
        // 2. Comparing the lists therefore checks the order as well as the fields.
        ASSERT_TRUE(m_db.exec(QStringLiteral("PRAGMA index_info(\"Belege_iListe\")"), {}, &query));
        QStringList indexed;
        while (query.next())
            indexed << query.value(2).toString();
        EXPECT_EQ(indexed, listed);
        ASSERT_TRUE(
            m_db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + listSelect(def.name, listed), {}, &query));
        ASSERT_TRUE(query.next());
        EXPECT_TRUE(query.value(3).toString().contains(QStringLiteral("USING COVERING INDEX")));
        ListRows rows;
        // The first three fields are the listed ones; the memo field stays out, as it is not part
        // of the index.
        ASSERT_TRUE(readList(m_db, def.name, def.fields.mid(0, 3), &rows));
        EXPECT_EQ(rows.columns[1].text(0), QStringLiteral("01.01.2024"));
    }
}

} // namespace
