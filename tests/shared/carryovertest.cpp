/*
 * Checks how items are spread over sheets and how their amounts are carried over, against a real
 * database file. The fixture creates a head table and an item table linked by BelegNr, and puts a
 * PositionList on document 1 over a Table of the items. Tests add items straight to the database
 * and let the list sum or fetch them. The last test goes the other way: it edits a row through the
 * Table, stores it through the list and reads the result back with separate queries.
 */
#include "declaration/carryover.h"
#include "db/database.h"
#include "db/table.h"
#include "module/positions.h"
#include "testenv.h"

#include <QSqlQuery>

using namespace dvl;
using namespace dvl::db;
using module::PositionList;

namespace {

TableDef headDef() {
    return {.name = QStringLiteral("Kopf"),
            .fields = {intField("Nr"), strField("Summe", 30)},
            .indexes = {primaryKey({"Nr"})}};
}

TableDef itemDef() {
    return {.name = QStringLiteral("Posten"),
            .fields = {intField("BelegNr"), intField("Pos"), currencyField("Zoll"), currencyField("Steuer"),
                       strField("Wert", 9)},
            .indexes = {primaryKey({"BelegNr", "Pos"})},
            .masterTable = QStringLiteral("Kopf"),
            .linkFields = {"BelegNr"}};
}

class CarryOverTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Posten.abs", Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(headDef()));
        ASSERT_TRUE(db.ensureTable(itemDef()));
        ASSERT_TRUE(db.insertOrIgnore(headDef(), {{"Nr", 1}}));
        items = std::make_unique<Table>(db, itemDef());
        list = std::make_unique<PositionList>(*items);
        ASSERT_TRUE(list->setDocument(1));
    }
    // Positions count on across documents: after three items of document 1, an item added for
    // document 2 gets position 4, not 1. The insert bypasses `items` and `list`.
    void add(double zoll, double steuer, const QString &wert, int doc = 1) {
        ASSERT_TRUE(db.insertOrIgnore(
            itemDef(),
            {{"BelegNr", doc}, {"Pos", ++m_pos}, {"Zoll", zoll}, {"Steuer", steuer}, {"Wert", wert}}));
    }
    QString storedSumme() {
        QSqlQuery q;
        EXPECT_TRUE(db.exec("SELECT Summe FROM Kopf WHERE Nr = 1", {}, &q) && q.next());
        return q.value(0).toString();
    }

    int m_pos = 0;
    Database db;
    // `list` refers to `items` and `items` to `db`; members are destroyed in reverse order, so
    // this order must stay.
    std::unique_ptr<Table> items;
    std::unique_ptr<PositionList> list;
};

// Four items fill a sheet and a started one counts in full: 999 items give 249 full sheets and one
// with 3. Position 7 lies on the sheet of 5 to 8, which starts at 5.
TEST(SheetCountTest, itemsFillSheetsRoundedUp) {
    const std::pair<int, int> sheets[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {999, 250}};
    for (const auto &[items, expected] : sheets)
        EXPECT_EQ(print::ItemSheets(4).filled(items), expected) << items;
    const std::pair<int, int> firsts[] = {{1, 1}, {3, 1}, {4, 1}, {5, 5}, {7, 5}, {8, 5}, {9, 9}};
    for (const auto &[pos, first] : firsts)
        EXPECT_EQ(module::firstOfSheet(pos, 4), first) << pos;
}

// Sums are whole numbers of ten-thousandths, so no cent is lost: 0.01 + 0.02 gives 300, and
// 999999999.99 + 0.5 gives 10000000004900. The third argument is the first position left out: with
// 3, the 0.5 is missing, and with 1 nothing is summed. The item of document 2 stays out.
TEST_F(CarryOverTest, sumsTheAmountsOfTheItemsBeforeOneExactly) {
    add(0.01, 999999999.99, "1");
    add(0.02, 0, "2");
    add(0, 0.5, "3");
    add(5, 5, "", 2);
    const QStringList fields{"Zoll", "Steuer"};
    EXPECT_EQ(module::positionSums(*list, fields), (QVector<num::Units>{300, 10000000004900}));
    EXPECT_EQ(module::positionSums(*list, fields, 3), (QVector<num::Units>{300, 9999999999900}));
    EXPECT_EQ(module::positionSums(*list, fields, 1), (QVector<num::Units>{0, 0}));
}

// 12,50 and 1.234,50 make 1247,00. An empty text adds nothing and is not listed as invalid; "abc"
// is listed by its position, 3.
TEST_F(CarryOverTest, aTextSumLeavesOutWhatIsNoNumber) {
    add(0, 0, "12,50");
    add(0, 0, "");
    add(0, 0, "abc");
    add(0, 0, "1.234,50");
    const module::TextSum sum = module::positionTextSum(*list, "Wert");
    EXPECT_EQ(sum.total, 12470000);
    EXPECT_EQ(sum.invalid, QVector<int>{3});
}

TEST_F(CarryOverTest, aStrictTextSumTakesNoThousandsSeparators) {
    add(0, 0, "12,50");
    add(0, 0, "");
    add(0, 0, "abc");
    add(0, 0, "1.234,50");
    const module::TextSum sum = module::positionTextSum(*list, "Wert", module::TextNumbers::Strict);
    EXPECT_EQ(sum.total, 125000);
    EXPECT_EQ(sum.invalid, (QVector<int>{3, 4}));
    // Must exist before the call below, whose messages it records: one for each invalid position.
    dvltest::MessageRecorder messages;
    module::reportInvalidTexts(sum, "Keine Zahl", nullptr, true);
    EXPECT_EQ(messages.texts(), (QStringList{"Keine Zahl\nPosition 3", "Keine Zahl\nPosition 4"}));
}

TEST_F(CarryOverTest, rowsAfterAPositionFollowTheKey) {
    for (int i = 1; i <= 6; ++i)
        add(i, 0, QString());
    // Gets position 7, so the empty result after position 6 also shows that rows of other
    // documents are not picked up.
    add(99, 0, QString(), 2);
    auto positions = [&](const QVector<QVariantMap> &rows) {
        QList<int> list;
        for (const QVariantMap &row : rows)
            list << row.value("Pos").toInt();
        return list;
    };
    EXPECT_EQ(positions(list->rowsAfter(0, 4)), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(positions(list->rowsAfter(4, 4)), (QList<int>{5, 6}));
    EXPECT_TRUE(list->rowsAfter(6, 4).isEmpty());
    EXPECT_EQ(list->rowsAfter(1, 1).first().value("Zoll").toDouble(), 2.0);
}

TEST_F(CarryOverTest, storingARowRunsTheChangeHookInItsTransaction) {
    add(0, 0, "1");
    // The item was added after SetUp() had set the document, so it is set again before the row is
    // edited.
    list->setDocument(1);
    bool fail = false;
    // The sum already contains the row being stored, or Summe could not become "12,50 €" from
    // "12,5". `fail` is captured by reference, so the same hook can be made to fail later.
    // Updating any number of rows other than one counts as failure too.
    list->setChangeHook([&](PositionList &l, QString *error) {
        if (fail) {
            *error = QStringLiteral("Summe nicht gespeichert");
            return false;
        }
        const QString total = num::currency(module::positionTextSum(l, "Wert").total);
        return db.updateRows(headDef(), {{"Nr", 1}}, {{"Summe", total}}) == 1;
    });
    ASSERT_TRUE(items->setValue("Wert", "12,5"));
    ASSERT_TRUE(list->store());
    EXPECT_EQ(storedSumme(), "12,50 €");

    // A failing hook takes the row's change back with it; the typing stays.
    fail = true;
    ASSERT_TRUE(items->setValue("Wert", "99"));
    EXPECT_FALSE(list->store());
    EXPECT_EQ(list->lastError(), "Summe nicht gespeichert");
    EXPECT_EQ(storedSumme(), "12,50 €");
    EXPECT_TRUE(items->isEditing());
    EXPECT_EQ(items->value("Wert").toString(), "99");
    QSqlQuery q;
    ASSERT_TRUE(db.exec("SELECT Wert FROM Posten WHERE Pos = 1", {}, &q) && q.next());
    EXPECT_EQ(q.value(0).toString(), "12,5");
}

} // namespace
