/*
 * Checks copying and deleting rows by field conditions, and the link that keeps an item table on
 * its master's current row. SetUp stores two head rows and four item rows, and the tests change
 * them through copyRows, deleteRows or a linked pair of tables. Results are then read through a
 * separate Table, so the checks see what is stored and not just what a call returned. The count a
 * call returns is part of the contract: rows handled, 0 for no match, -1 for refusal or failure.
 */
#include "db/database.h"
#include "db/masterdetail.h"
#include "db/table.h"
#include "testenv.h"

#include <QDate>

using namespace dvl::db;

namespace {

TableDef headTable() {
    return {.name = "Kopf",
            .fields = {intField("Nr"), dateField("Datum"), strField("Name", 10), boolField("Flag"),
                       currencyField("Wert"), strField("Sperre", 1)},
            .indexes = {primaryKey({"Nr"})}};
}
// The key is the pair KopfNr and Pos, so the same Pos may stand under several heads. That is why a
// copy that changes only KopfNr keeps its Pos values without a clash.
TableDef itemTable() {
    return {.name = "Pos",
            .fields = {intField("KopfNr"), intField("Pos"), strField("Text", 10)},
            .indexes = {primaryKey({"KopfNr", "Pos"})},
            .masterTable = "Kopf",
            .linkFields = {"KopfNr"}};
}

class CopyRowsTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Kopf.abs", Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(headTable()));
        ASSERT_TRUE(db.ensureTable(itemTable()));
        ASSERT_TRUE(db.insertOrIgnore(headTable(), {{"Nr", 1},
                                                    {"Datum", QDate(2023, 1, 2)},
                                                    {"Name", "Eins"},
                                                    {"Flag", true},
                                                    {"Wert", 12.3456},
                                                    {"Sperre", "J"}}));
        ASSERT_TRUE(db.insertOrIgnore(headTable(), {{"Nr", 2}, {"Name", "Zwei"}}));
        // Stored out of order: the copy follows the key.
        for (int pos : {3, 1, 2})
            ASSERT_TRUE(db.insertOrIgnore(itemTable(),
                                          {{"KopfNr", 1}, {"Pos", pos}, {"Text", QString("T%1").arg(pos)}}));
        ASSERT_TRUE(db.insertOrIgnore(itemTable(), {{"KopfNr", 2}, {"Pos", 1}, {"Text", "Z"}}));
    }
    // Lists one head's items as "Pos:Text" in the table's natural order, since no order is set. A
    // table that fails to open gives the same empty list as a head without items.
    QStringList items(int nr) {
        Table t(db, itemTable());
        t.setFilter({{"KopfNr", nr}});
        QStringList out;
        if (t.open())
            for (t.first(); !t.eof(); t.next())
                out << QString("%1:%2").arg(t.value("Pos").toInt()).arg(t.text("Text"));
        return out;
    }
    Database db;
};

TEST_F(CopyRowsTest, copyKeepsStoredValuesSetsTheChangesAndLeavesNamedFieldsEmpty) {
    // Field names match whatever their case: "nr", "NR" and "sperre" here stand for Nr, Nr and
    // Sperre. The new Nr is needed because row 1 keeps its own key.
    EXPECT_EQ(db.copyRows(headTable(), {{"nr", 1}}, {{"NR", 9}, {"Datum", QDate(2030, 6, 1)}}, {"sperre"}),
              1);
    Table t(db, headTable());
    ASSERT_TRUE(t.open() && t.findKey({9}));
    EXPECT_EQ(t.value("Datum").toDate(), QDate(2030, 6, 1));
    EXPECT_EQ(t.value("Name").toString(), "Eins");
    EXPECT_EQ(t.value("Flag"), QVariant(true));
    // Four decimals show that the copy takes the stored amount and not one rounded to two places
    // for display.
    EXPECT_DOUBLE_EQ(t.value("Wert").toDouble(), 12.3456);
    EXPECT_TRUE(t.value("Sperre").isNull());
}

TEST_F(CopyRowsTest, itemsAreCopiedInKeyOrderAndOthersStay) {
    EXPECT_EQ(db.copyRows(itemTable(), {{"KopfNr", 1}}, {{"KopfNr", 9}}), 3);
    // Natural order of the copy is the key order.
    EXPECT_EQ(items(9), (QStringList{"1:T1", "2:T2", "3:T3"}));
    EXPECT_EQ(items(2), QStringList{"1:Z"});
    // No matching row is a valid outcome and gives 0, which callers can tell from the -1 of an
    // error.
    EXPECT_EQ(db.copyRows(itemTable(), {{"KopfNr", 77}}, {{"KopfNr", 9}}), 0);
}

TEST_F(CopyRowsTest, unknownFieldsAndEmptySelectionsAreRefused) {
    EXPECT_EQ(db.copyRows(headTable(), {{"Nummer", 1}}, {{"Nr", 9}}), -1);
    EXPECT_EQ(db.copyRows(headTable(), {{"Nr", 1}}, {{"Nummer", 9}}), -1);
    // An empty condition would select the whole table, so it is refused instead of deleting
    // everything.
    EXPECT_EQ(db.deleteRows(itemTable(), {}), -1);
    EXPECT_EQ(db.deleteRows(itemTable(), {{"Kopf", 1}}), -1);
    EXPECT_EQ(items(1).size(), 3);
    // A copy onto a taken key fails as a whole.
    EXPECT_EQ(db.copyRows(itemTable(), {{"KopfNr", 1}}, {{"Pos", 1}}), -1);
    // With Pos set to 1 all three copies would get the key (1, 1), which is taken. The unchanged
    // count shows that no part of the copy stayed behind.
    EXPECT_EQ(items(1).size(), 3);
}

TEST_F(CopyRowsTest, deleteRemovesOnlyTheMatchingRows) {
    EXPECT_EQ(db.deleteRows(itemTable(), {{"KopfNr", 1}}), 3);
    EXPECT_TRUE(items(1).isEmpty());
    EXPECT_EQ(items(2), QStringList{"1:Z"});
}

TEST_F(CopyRowsTest, itemTableFollowsTheMastersCurrentRow) {
    Table head(db, headTable()), item(db, itemTable());
    head.setOrder(Table::Order::Key);
    item.setOrder(Table::Order::Key);
    // The link is made while both tables are closed. From here on opening, moving and closing the
    // head does the same for the items, so the test never opens the item table itself.
    MasterDetailLink link(head, item);
    ASSERT_TRUE(head.open());
    EXPECT_EQ(link.detailFields(), QStringList{"KopfNr"});
    EXPECT_TRUE(item.isOpen());
    EXPECT_EQ(item.recordCount(), 3);
    // The row with Pos 3 was stored first; Pos 1 comes up first because of the key order set
    // above.
    EXPECT_EQ(item.value("Pos").toInt(), 1);
    ASSERT_TRUE(head.findKey({2}));
    EXPECT_EQ(item.recordCount(), 1);
    ASSERT_TRUE(item.append());
    // The appended item takes KopfNr from the master's current row, without the test setting it.
    EXPECT_EQ(item.value("KopfNr").toInt(), 2);
    item.setValue("Pos", 2);
    // Moving the master while the new item is still unposted stores that item. It shows up below
    // as "2:" because its Text was never set.
    ASSERT_TRUE(head.findKey({1}));
    EXPECT_EQ(items(2), (QStringList{"1:Z", "2:"}));
    // A new master row has no items yet.
    ASSERT_TRUE(head.append());
    EXPECT_EQ(item.recordCount(), 0);
    head.close();
    EXPECT_FALSE(item.isOpen());
}

} // namespace
