/*
 * Checks a Table, the cursor over one database table, on its own: moving, finding, editing,
 * posting and removing rows. The fixture creates the table and opens a cursor on it; a row is
 * added by append, setValue and post, and counts as stored after post. Order and filter are set
 * before the table is opened again, and the tests follow that sequence. Other tests look at the
 * edit buffer, at refused posts and at rows written through a second connection.
 */
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

#include <QDate>

using namespace dvl::db;

namespace {

// Holds one field of each kind the tests read back. Name takes just five characters, so longer
// test names come back cut.
TableDef docTable() {
    return TableDef{
        .name = QStringLiteral("Doc"),
        .fields = {intField("Belegnr"), dateField("Datum"), strField("Name", 5), memoField("Text"), boolField("Flag"),
                   floatField("Menge"), currencyField("Preis"), smallIntField("Klein")},
        .indexes = {primaryKey({"Belegnr"}), {"iName", {"Name"}, false, true}},
    };
}

class TableTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + QStringLiteral("Doc.abs"), Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(docTable()));
        table = std::make_unique<Table>(db, docTable());
        ASSERT_TRUE(table->open());
    }
    // Leaves the cursor on the added row. A failed ASSERT ends this helper, not the test that
    // called it.
    void add(int nr, const QString &name = QString()) {
        ASSERT_TRUE(table->append());
        table->setValue("Belegnr", nr);
        table->setValue("Name", name);
        ASSERT_TRUE(table->post()) << table->lastError().toStdString();
    }
    Database db;
    std::unique_ptr<Table> table;
};

TEST_F(TableTest, naturalOrderIsInsertionOrderKeyOrderIsByKey) {
    for (int nr : {10, 1, 2})
        add(nr);
    QList<int> natural;
    // next() on the last row is what makes eof() true, so the loop body also runs for that row.
    for (table->first(); !table->eof(); table->next())
        natural << table->value("Belegnr").toInt();
    EXPECT_EQ(natural, (QList<int>{10, 1, 2}));
    table->setOrder(Table::Order::Key);
    ASSERT_TRUE(table->open());
    QList<int> keyed;
    for (table->first(); !table->eof(); table->next())
        keyed << table->value("Belegnr").toInt();
    EXPECT_EQ(keyed, (QList<int>{1, 2, 10}));
}

TEST_F(TableTest, valuesReadBackInTheirKindAndStringsAreCut) {
    ASSERT_TRUE(table->append());
    table->setValue("Belegnr", 7);
    table->setValue("Datum", QDate(2025, 12, 31));
    table->setValue("Name", QStringLiteral("Müller-Lüdenscheidt"));
    table->setValue("Text", QStringLiteral("Zeile 1\nZeile 2"));
    table->setValue("Flag", true);
    table->setValue("Menge", 2.5);
    table->setValue("Preis", 19.99);
    table->setValue("Klein", -3);
    ASSERT_TRUE(table->post());
    ASSERT_TRUE(table->findKey({7}));
    EXPECT_EQ(table->value("Datum"), QVariant(QDate(2025, 12, 31)));
    EXPECT_EQ(table->text("Datum"), QStringLiteral("31.12.2025"));
    // The cut counts characters, not bytes: "Mülle" has five characters but six bytes in UTF-8.
    EXPECT_EQ(table->value("Name"), QVariant(QStringLiteral("Mülle")));
    EXPECT_EQ(table->value("Text").toString(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(table->value("Flag"), QVariant(true));
    EXPECT_DOUBLE_EQ(table->value("Menge").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(table->value("Preis").toDouble(), 19.99);
    EXPECT_EQ(table->value("Klein").toInt(), -3);
}

TEST_F(TableTest, duplicateKeyIsRefusedWithAGermanMessageAndStaysInInsert) {
    add(1);
    ASSERT_TRUE(table->append());
    table->setValue("Belegnr", 1);
    EXPECT_FALSE(table->post());
    // The refused row stays in the buffer, so the user can correct the key and post again.
    // cancel() then drops it and leaves the one stored row.
    EXPECT_EQ(table->state(), Table::State::Insert);
    EXPECT_TRUE(table->lastError().contains(QStringLiteral("Schlüssel")));
    table->cancel();
    EXPECT_EQ(table->recordCount(), 1);
}

TEST_F(TableTest, findKeyAndKeyExistsUseTheKey) {
    for (int nr : {3, 5, 9})
        add(nr, QStringLiteral("n%1").arg(nr));
    EXPECT_TRUE(table->keyExists({5}));
    EXPECT_FALSE(table->keyExists({4}));
    ASSERT_TRUE(table->findKey({9}));
    EXPECT_EQ(table->value("Name").toString(), QStringLiteral("n9"));
    EXPECT_FALSE(table->findKey({4}));
    // Finds a row by a field that is not the key. The row with n3 lies before the 9 found last, so
    // a search running just forward from there would miss it.
    EXPECT_TRUE(table->locate("Name", QStringLiteral("n3")));
    EXPECT_EQ(table->value("Belegnr").toInt(), 3);
}

TEST_F(TableTest, filterShowsOnlyMatchingRowsAndAppendTakesTheFilterValues) {
    TableDef items{.name = "Pos", .fields = {intField("Belegnr"), intField("Pos"), strField("Text", 20)},
                   .indexes = {primaryKey({"Belegnr", "Pos"})}};
    ASSERT_TRUE(db.ensureTable(items));
    Table pos(db, items);
    pos.setOrder(Table::Order::Key);
    pos.setFilter({{"Belegnr", 4}});
    ASSERT_TRUE(pos.open());
    for (int p : {2, 1}) {
        // The test sets Pos but not Belegnr: the 4 comes from the filter in force. The rows go in
        // as 2, then 1, so position 1 coming first below is due to key order.
        ASSERT_TRUE(pos.append());
        pos.setValue("Pos", p);
        ASSERT_TRUE(pos.post());
    }
    pos.setFilter({{"Belegnr", 5}});
    ASSERT_TRUE(pos.open());
    EXPECT_TRUE(pos.isEmpty());
    pos.setFilter({{"Belegnr", 4}});
    ASSERT_TRUE(pos.open());
    ASSERT_EQ(pos.recordCount(), 2);
    EXPECT_EQ(pos.value("Pos").toInt(), 1);
    EXPECT_EQ(pos.value("Belegnr").toInt(), 4);
}

// The cursor is left on 3, the row that followed the removed one.
TEST_F(TableTest, removeMovesToTheNextRow) {
    for (int nr : {1, 2, 3})
        add(nr);
    ASSERT_TRUE(table->findKey({2}));
    ASSERT_TRUE(table->remove());
    EXPECT_EQ(table->value("Belegnr").toInt(), 3);
    EXPECT_EQ(table->recordCount(), 2);
}

TEST_F(TableTest, recordAtReadsOtherRowsAndTheBufferOfTheCurrentOne) {
    add(1, "eins");
    add(2, "zwei");
    add(3, "drei");
    ASSERT_TRUE(table->moveTo(1));
    // Not posted: "neu" exists in the edit buffer alone, and recordAt has to take the current row
    // from there. Indexes outside 0 to 2 give an empty record.
    table->setValue("Name", QStringLiteral("neu"));
    EXPECT_EQ(table->recordAt(0).value("Name").toString(), QStringLiteral("eins"));
    EXPECT_EQ(table->recordAt(1).value("Name").toString(), QStringLiteral("neu"));
    EXPECT_EQ(table->recordAt(2).value("Belegnr").toInt(), 3);
    EXPECT_TRUE(table->recordAt(3).isEmpty());
    EXPECT_TRUE(table->recordAt(-1).isEmpty());
    EXPECT_EQ(table->recNo(), 1) << "reading a row does not move";
    EXPECT_TRUE(table->isEditing());
}

TEST_F(TableTest, refreshSeesRowsOfAnotherConnection) {
    add(1);
    Database other;
    ASSERT_TRUE(other.open(db.fileName()));
    Table t2(other, docTable());
    ASSERT_TRUE(t2.open());
    ASSERT_TRUE(t2.append());
    t2.setValue("Belegnr", 2);
    ASSERT_TRUE(t2.post());
    // Found although the first table has not been refreshed yet, so the search reaches the
    // database and not just the rows loaded earlier. The count is checked after refresh().
    EXPECT_TRUE(table->findKey({2}));
    ASSERT_TRUE(table->refresh());
    EXPECT_EQ(table->recordCount(), 2);
}

} // namespace
