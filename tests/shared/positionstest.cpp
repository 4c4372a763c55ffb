/*
 * Tests the numbering of positions within a document, without any user interface. Rows are stored
 * by SQL, the list inserts, deletes or renumbers them through the `items` table, and a separate
 * query checks the result. The rule behind most tests is that a new row gets the highest number
 * plus one and that a deletion leaves 1 to n without gaps. A change is stored completely or not at
 * all, including what the change hook adds. The list works on the document given by `setDocument`,
 * or on the one a master link shows.
 */
#include "module/positions.h"
#include "db/database.h"
#include "db/masterdetail.h"
#include "db/table.h"
#include "testenv.h"

#include <QSqlQuery>

using namespace dvl::db;
using dvl::module::PositionList;

namespace {

TableDef masterDef() {
    return TableDef{.name = QStringLiteral("Beleg"),
                    .fields = {intField("BelegNummer"), strField("Name", 20)},
                    .indexes = {primaryKey({"BelegNummer"})}};
}

// The link pairs BelegNr here with the master's key BelegNummer; the two names need not be the
// same.
TableDef itemDef() {
    return TableDef{.name = QStringLiteral("BelegPos"),
                    .fields = {intField("BelegNr"), intField("Pos"), strField("Bezeichnung", 75)},
                    .indexes = {primaryKey({"BelegNr", "Pos"})},
                    .masterTable = QStringLiteral("Beleg"),
                    .linkFields = {"BelegNr"}};
}

class PositionListTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + QStringLiteral("Pos.abs"), Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(masterDef()));
        ASSERT_TRUE(db.ensureTable(itemDef()));
        // Not opened here: the tests choose a document with `setDocument` or open a linked master.
        items = std::make_unique<Table>(db, itemDef());
        list = std::make_unique<PositionList>(*items);
    }
    /// Stores rows directly, bypassing the list (rows another program or an
    /// older release left behind).
    void store(int doc, QList<int> numbers) {
        for (int n : numbers)
            ASSERT_TRUE(db.exec("INSERT INTO BelegPos (BelegNr, Pos, Bezeichnung) VALUES (?, ?, ?)",
                                {doc, n, QStringLiteral("Ware %1").arg(n)}));
    }
    // Asks the database itself, so it shows what is stored and not what the table's cursor or
    // buffer holds.
    QList<std::pair<int, QString>> rows(int doc) {
        QList<std::pair<int, QString>> out;
        QSqlQuery q;
        EXPECT_TRUE(
            db.exec("SELECT Pos, Bezeichnung FROM BelegPos WHERE BelegNr = ? ORDER BY Pos", {doc}, &q));
        while (q.next())
            out.append({q.value(0).toInt(), q.value(1).toString()});
        return out;
    }
    // Destroyed from the bottom up: the list before its table, the table before its database.
    Database db;
    std::unique_ptr<Table> items;
    std::unique_ptr<PositionList> list;
};

TEST_F(PositionListTest, insertIntoAnEmptyDocumentGivesOne) {
    ASSERT_TRUE(list->setDocument(7));
    ASSERT_TRUE(list->insert()) << list->lastError().toStdString();
    EXPECT_EQ(items->value("BelegNr").toInt(), 7);
    EXPECT_EQ(items->value("Pos").toInt(), 1);
    // `insert` posts the row itself, so the caller need not.
    EXPECT_EQ(items->state(), Table::State::Browse) << "stored at once";
    EXPECT_EQ(rows(7).size(), 1);
}

// After three positions the new one is 4, wherever the cursor stands.
class InsertAfterThree : public PositionListTest, public ::testing::WithParamInterface<int> {};

TEST_P(InsertAfterThree, givesFourAndBecomesCurrent) {
    store(7, {1, 2, 3});
    // A second document with more rows: if its numbers were counted in, the new one would be 6 and
    // not 4.
    store(8, {1, 2, 3, 4, 5});
    ASSERT_TRUE(list->setDocument(7));
    ASSERT_TRUE(items->moveTo(GetParam()));
    ASSERT_TRUE(list->insert());
    EXPECT_EQ(items->value("Pos").toInt(), 4);
    EXPECT_EQ(items->recNo(), 3) << "the new row is the last of the list";
    EXPECT_EQ(list->count(), 4);
}

INSTANTIATE_TEST_SUITE_P(Cursor, InsertAfterThree, ::testing::Values(0, 1, 2));

TEST_F(PositionListTest, insertAfterAGapTakesHighestPlusOneNotCountPlusOne) {
    // Three rows with the highest number 4: count plus one would be 4 again and clash with the
    // key, so the new row must get 5.
    store(7, {1, 2, 4});
    ASSERT_TRUE(list->setDocument(7));
    ASSERT_TRUE(list->insert()) << list->lastError().toStdString();
    EXPECT_EQ(items->value("Pos").toInt(), 5);
}

TEST_F(PositionListTest, deletingTwoOfFourLeavesOneTwoThreeWithTheOtherTexts) {
    store(7, {1, 2, 3, 4});
    // This document has a gap on purpose. If it were renumbered by mistake, its 3 would become 2.
    store(8, {1, 3});
    ASSERT_TRUE(list->setDocument(7));
    ASSERT_TRUE(items->moveTo(1));
    ASSERT_EQ(items->value("Pos").toInt(), 2);
    ASSERT_TRUE(list->removeCurrent()) << list->lastError().toStdString();
    using R = std::pair<int, QString>;
    EXPECT_EQ(rows(7), (QList<R>{{1, "Ware 1"}, {2, "Ware 3"}, {3, "Ware 4"}}));
    EXPECT_EQ(rows(8), (QList<R>{{1, "Ware 1"}, {3, "Ware 3"}})) << "other documents are untouched";
    EXPECT_EQ(items->recordCount(), 3);
    // Ware 3 has moved up to number 2, the place of the deleted row, and is now current.
    EXPECT_EQ(items->text("Bezeichnung"), QStringLiteral("Ware 3")) << "the cursor moves to the next row";
}

TEST_F(PositionListTest, deletingClosesTheGapOrNumbersAnew) {
    struct Case {
        QList<int> numbers;
        int place; ///< of the deleted row in the list, from 0
        // Each text carries the number its row was stored with, so it still tells the rows apart
        // after renumbering. For {2, 3, 5} without its middle row, Ware 2 and Ware 5 must end up
        // as 1 and 2.
        QStringList left;
    };
    // Numbers 1 .. n move above the gap only; others are numbered anew.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 4, {"Ware 1", "Ware 2", "Ware 3", "Ware 4"}},
        {{1, 2, 3, 4, 5}, 0, {"Ware 2", "Ware 3", "Ware 4", "Ware 5"}},
        {{1, 2, 3}, 1, {"Ware 1", "Ware 3"}},
        {{1, 2, 4}, 0, {"Ware 2", "Ware 4"}},
        {{2, 3, 5}, 1, {"Ware 2", "Ware 5"}},
        {{1, 3, 4}, 2, {"Ware 1", "Ware 3"}},
    };
    // Counted up for each case, so every case works on a document of its own.
    int doc = 20;
    for (const Case &c : cases) {
        SCOPED_TRACE(doc);
        store(++doc, c.numbers);
        ASSERT_TRUE(list->setDocument(doc));
        ASSERT_TRUE(items->moveTo(c.place));
        ASSERT_TRUE(list->removeCurrent()) << list->lastError().toStdString();
        QList<std::pair<int, QString>> expected;
        // Whatever the old numbers were, the rows left are expected as 1, 2, 3 and so on, in their
        // old order.
        for (int i = 0; i < c.left.size(); ++i)
            expected.append({i + 1, c.left[i]});
        EXPECT_EQ(rows(doc), expected);
    }
}

TEST_F(PositionListTest, deletingTheOnlyPositionLeavesAnEmptyList) {
    store(7, {1});
    ASSERT_TRUE(list->setDocument(7));
    ASSERT_TRUE(list->removeCurrent());
    EXPECT_TRUE(rows(7).isEmpty());
    EXPECT_TRUE(items->isEmpty());
    EXPECT_FALSE(list->removeCurrent()) << "nothing left to delete";
}

// Deleting the current row leaves two rows that must become 1 and 2, and the trigger refuses the
// 2. The deleted row has to come back along with the old numbers.
TEST_F(PositionListTest, aFailedRenumberingRollsTheDeletionBack) {
    store(7, {1, 2, 3});
    // A row that refuses its new number stands for any failure half-way.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON BelegPos WHEN NEW.Pos = 2 "
                        "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"));
    ASSERT_TRUE(list->setDocument(7));
    ASSERT_FALSE(list->removeCurrent());
    EXPECT_FALSE(list->lastError().isEmpty());
    using R = std::pair<int, QString>;
    EXPECT_EQ(rows(7), (QList<R>{{1, "Ware 1"}, {2, "Ware 2"}, {3, "Ware 3"}}));
    EXPECT_EQ(items->recordCount(), 3) << "the cursor shows the restored row";
    // A transaction left open would take in every later change and could lose it.
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(PositionListTest, aRowPostedWithoutKeyGetsDocumentAndNextNumber) {
    // As an item window does when it starts a row of its own on an empty list.
    store(7, {1, 2});
    ASSERT_TRUE(list->setDocument(7));
    ASSERT_TRUE(items->append());
    // Takes out any document number the new row already has, so that posting must supply both
    // parts of the key.
    items->setValue("BelegNr", QVariant());
    items->setValue("Bezeichnung", QStringLiteral("ohne Schlüssel"));
    ASSERT_TRUE(items->post()) << items->lastError().toStdString();
    EXPECT_EQ(rows(7).last(), (std::pair<int, QString>{3, "ohne Schlüssel"}));
}

TEST_F(PositionListTest, renumberingCopesWithEmptyAndCrossedNumbers) {
    // An empty number sorts first and takes 1 while 1 is still held.
    ASSERT_TRUE(db.exec("INSERT INTO BelegPos (BelegNr, Pos, Bezeichnung) VALUES (7, NULL, 'leer')"));
    store(7, {1, 5});
    ASSERT_TRUE(list->setDocument(7));
    // The numbers empty, 1 and 5 become 1, 2 and 3. Row 1 has to give up its number before the
    // empty one can take it, as the key allows each number once per document.
    ASSERT_TRUE(list->renumber()) << list->lastError().toStdString();
    using R = std::pair<int, QString>;
    EXPECT_EQ(rows(7), (QList<R>{{1, "leer"}, {2, "Ware 1"}, {3, "Ware 5"}}));
}

TEST_F(PositionListTest, worksOnTheDocumentTheMasterLinkShows) {
    ASSERT_TRUE(db.exec("INSERT INTO Beleg (BelegNummer) VALUES (1), (2)"));
    store(1, {1});
    store(2, {1, 2});
    Table master(db, masterDef());
    // Key order makes document 1 the first record and 2 the next, which the steps below rely on.
    master.setOrder(Table::Order::Key);
    // Linked before the master opens, so opening it already brings up the items of the first
    // document. No call to `setDocument` is needed.
    MasterDetailLink link(master, *items);
    ASSERT_TRUE(master.open());
    EXPECT_EQ(list->document().toInt(), 1);
    EXPECT_EQ(items->recordCount(), 1);
    ASSERT_TRUE(master.next());
    EXPECT_EQ(list->document().toInt(), 2);
    EXPECT_EQ(items->recordCount(), 2);
    ASSERT_TRUE(list->insert());
    EXPECT_EQ(rows(2).size(), 3);
    EXPECT_EQ(rows(1).size(), 1);
}

TEST_F(PositionListTest, insertWithoutDocumentIsRefused) {
    ASSERT_TRUE(list->setDocument(QVariant()));
    EXPECT_FALSE(list->insert());
    EXPECT_FALSE(list->lastError().isEmpty());
    QSqlQuery q;
    // Counts the whole table, so a row stored without a document number would be found as well.
    ASSERT_TRUE(db.exec("SELECT COUNT(*) FROM BelegPos", {}, &q) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

} // namespace

// The hook stores a count on the master inside the change's transaction: a
// master buffer with other pending edits keeps them, and the count is never
// written back old by a later post.
TEST_F(PositionListTest, changeHookStoresTheCountWithTheChange) {
    ASSERT_TRUE(db.exec("INSERT INTO Beleg (BelegNummer, Name) VALUES (7, 'alt')"));
    // The same table with one more column; ensuring it again adds Anzahl to the table that already
    // exists.
    TableDef master = masterDef();
    master.fields.append(intField("Anzahl"));
    ASSERT_TRUE(db.ensureTable(master));
    Table doc(db, master);
    ASSERT_TRUE(doc.open());
    // Starts an edit that stays unposted while the list changes, so the hook runs with the
    // master's buffer open.
    ASSERT_TRUE(doc.setValue("Name", QStringLiteral("neu")));
    list->setChangeHook([&](PositionList &l, QString *) {
        // The count already includes the change being made: after three inserts and one deletion
        // the last call sees 2.
        const int n = l.count();
        // Writes only this column, directly in the database; posting `doc` would also store the
        // pending name. If not exactly one row is updated, the hook returns false and the change
        // is undone.
        if (db.updateRows(master, {{"BelegNummer", 7}}, {{"Anzahl", n}}) != 1) return false;
        // Brings the open buffer in line with what was just stored, without ending the edit.
        doc.setStoredValues({{"Anzahl", n}});
        return true;
    });
    ASSERT_TRUE(list->setDocument(7));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(list->insert());
    ASSERT_TRUE(list->removeCurrent());
    QSqlQuery q;
    ASSERT_TRUE(db.exec("SELECT Anzahl, Name FROM Beleg WHERE BelegNummer = 7", {}, &q) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "alt") << "the master's own edit is not stored by the hook";
    EXPECT_EQ(doc.value("Anzahl").toInt(), 2);
    // Still editing: neither the hook nor the list has posted or cancelled the pending name.
    EXPECT_EQ(doc.state(), Table::State::Edit);
    ASSERT_TRUE(doc.post());
    ASSERT_TRUE(db.exec("SELECT Anzahl, Name FROM Beleg WHERE BelegNummer = 7", {}, &q) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "neu");
}

TEST_F(PositionListTest, aFailingHookRollsTheWholeChangeBack) {
    store(7, {1, 2});
    ASSERT_TRUE(list->setDocument(7));
    list->setChangeHook([](PositionList &, QString *error) {
        *error = QStringLiteral("Zu viele Positionen!");
        return false;
    });
    EXPECT_FALSE(list->insert());
    // The text the hook puts into `error` comes back as the list's own error.
    EXPECT_EQ(list->lastError(), "Zu viele Positionen!");
    EXPECT_EQ(rows(7).size(), 2);
    // The refused row must not stay in the buffer, where a later post would store it after all.
    EXPECT_FALSE(items->isEditing());
    // Makes an existing row current, so that the deletion fails because of the hook and not for
    // want of a row.
    ASSERT_TRUE(items->first());
    EXPECT_FALSE(list->removeCurrent());
    EXPECT_EQ(rows(7), (QList<std::pair<int, QString>>{{1, "Ware 1"}, {2, "Ware 2"}}));
}

// Rows by their place in position order: gaps in the numbers do not matter.
TEST_F(PositionListTest, rowsAtPlacesReadsOneWindowOfTheOrder) {
    store(7, {2, 5, 9, 11, 12});
    // A row of another document, which must not take a place in the order.
    store(8, {1});
    ASSERT_TRUE(list->setDocument(7));
    // Places count from 1. From {2, 5, 9, 11, 12}, place 2 with count 3 gives 5, 9 and 11. Place 4
    // has only two rows left to give, 11 and 12. Place 6 lies past the end and gives nothing;
    // neither does place 0, which is not moved up to 1, nor a count of 0.
    const struct {
        int first, count;
        QList<int> numbers;
    } cases[] = {{1, 1, {2}}, {2, 3, {5, 9, 11}}, {4, 3, {11, 12}}, {6, 3, {}}, {0, 3, {}}, {1, 0, {}}};
    for (const auto &c : cases) {
        QList<int> got;
        for (const QVariantMap &row : list->rowsAtPlaces(c.first, c.count))
            got << row.value("Pos").toInt();
        EXPECT_EQ(got, c.numbers) << c.first << "+" << c.count;
    }
    // The rows carry their other columns too, not just the number. Place 2 is the row numbered 5.
    EXPECT_EQ(list->rowsAtPlaces(2, 1).value(0).value("Bezeichnung").toString(), "Ware 5");
}
