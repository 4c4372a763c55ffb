// Two programs on one database file, played by two connections in one test.
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

#include <QSqlQuery>

using namespace dvl::db;

namespace {

// Two fields besides the key let the writers change different parts of the same row.
TableDef docTable() {
    return TableDef{
        .name = QStringLiteral("Doc"),
        .fields = {intField("Belegnr"), strField("Name", 20), strField("Ort", 20)},
        .indexes = {primaryKey({"Belegnr"})},
    };
}

// Gives the tests two connections to one file, each with its own cursor on document 5 and its own
// copy of that row.
class TwoWritersTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        const QString file = dataPath() + QStringLiteral("Doc.abs");
        // The first connection creates the file and table before the second opens them. The rows
        // go in before both cursors open, so both see them. In the new table document 5 gets rowid
        // 1 and document 6 rowid 2, which later tests build on.
        ASSERT_TRUE(dbA.open(file, Database::Mode::CreateIfMissing));
        ASSERT_TRUE(dbA.ensureTable(docTable()));
        ASSERT_TRUE(dbB.open(file));
        ASSERT_TRUE(dbA.insertOrIgnore(docTable(), {{"Belegnr", 5}, {"Name", "Fünf"}, {"Ort", "Bonn"}}));
        ASSERT_TRUE(dbA.insertOrIgnore(docTable(), {{"Belegnr", 6}, {"Name", "Sechs"}, {"Ort", "Kiel"}}));
        a = std::make_unique<Table>(dbA, docTable());
        b = std::make_unique<Table>(dbB, docTable());
        ASSERT_TRUE(a->open());
        ASSERT_TRUE(b->open());
        ASSERT_TRUE(a->findKey({5}));
        ASSERT_TRUE(b->findKey({5}));
    }
    /// "Belegnr:Name:Ort" of every stored row, in key order.
    QStringList stored() {
        QSqlQuery q;
        QStringList rows;
        EXPECT_TRUE(dbA.exec(QStringLiteral("SELECT Belegnr, Name, Ort FROM Doc ORDER BY Belegnr"), {}, &q));
        // A NULL field reads as empty text, so a row with neither name nor place comes out as
        // "7::".
        while (q.next())
            rows << QStringLiteral("%1:%2:%3")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toString(), q.value(2).toString());
        return rows;
    }
    Database dbA, dbB;
    std::unique_ptr<Table> a, b;
};

// Each post writes just the fields changed in its buffer. B still holds the old name "Fünf" when
// it posts; writing its whole row would undo A's new name.
TEST_F(TwoWritersTest, eachKeepsTheFieldItChangedAndTheLaterWinsOnTheSameField) {
    a->setValue("Name", QStringLiteral("Name von A"));
    b->setValue("Ort", QStringLiteral("Ort von B"));
    ASSERT_TRUE(a->post()) << a->lastError().toStdString();
    ASSERT_TRUE(b->post()) << b->lastError().toStdString();
    EXPECT_EQ(stored(), (QStringList{"5:Name von A:Ort von B", "6:Sechs:Kiel"}));
    // After storing, each shows the row as it is now, the other's edit included.
    EXPECT_EQ(b->text("Name"), QStringLiteral("Name von A"));

    // Both now change Ort. There is no conflict message: B posts last and its value stands.
    a->setValue("Ort", QStringLiteral("A zuerst"));
    b->setValue("Ort", QStringLiteral("B danach"));
    ASSERT_TRUE(a->post());
    ASSERT_TRUE(b->post());
    EXPECT_EQ(stored().first(), QStringLiteral("5:Name von A:B danach"));
}

TEST_F(TwoWritersTest, aRowDeletedOrRenumberedMeanwhileIsNotWrittenAndTheOtherRowStaysUntouched) {
    struct Case {
        const char *what;
        const char *meanwhile; // what another program did to document 5
        QStringList after;     // stored rows after the refused post
    };
    // In the first and third case a row with rowid 1 still exists, but as document 9 or 8. An
    // update that went by rowid alone would put "Änderung" into it, so the key as it was loaded
    // has to match too.
    const Case cases[] = {
        // SQLite hands the freed rowid to the next new row: document 9 takes 5's.
        {"deleted, its rowid reused",
         "DELETE FROM Doc WHERE Belegnr = 5; INSERT INTO Doc (rowid, Belegnr, Name, Ort) VALUES (1, 9, "
         "'Neun', 'Ulm')",
         {"6:Sechs:Kiel", "9:Neun:Ulm"}},
        {"deleted", "DELETE FROM Doc WHERE Belegnr = 5", {"6:Sechs:Kiel"}},
        {"renumbered", "UPDATE Doc SET Belegnr = 8 WHERE Belegnr = 5", {"6:Sechs:Kiel", "8:Fünf:Bonn"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the rows with fixed rowids, so that each case starts with document 5 at rowid 1
        // whatever the previous one did.
        ASSERT_TRUE(dbA.exec(QStringLiteral("DELETE FROM Doc")));
        ASSERT_TRUE(dbA.exec(QStringLiteral("INSERT INTO Doc (rowid, Belegnr, Name, Ort) VALUES "
                                            "(1, 5, 'Fünf', 'Bonn'), (2, 6, 'Sechs', 'Kiel')")));
        // The rows were replaced beneath the cursor, so it has to load them again before the edit
        // begins.
        ASSERT_TRUE(a->refresh());
        ASSERT_TRUE(a->findKey({5}));
        a->setValue("Name", QStringLiteral("Änderung"));
        // The statements are run one by one, since an SQLite query executes a single statement.
        for (const QString &statement : QString::fromUtf8(c.meanwhile).split(QStringLiteral("; ")))
            ASSERT_TRUE(dbB.exec(statement)) << dbB.lastError().toStdString();
        EXPECT_FALSE(a->post());
        EXPECT_EQ(a->lastError(), QStringLiteral("Der Beleg 5 wurde inzwischen gelöscht oder geändert; "
                                                 "die Änderungen wurden nicht gespeichert."));
        EXPECT_EQ(a->state(), Table::State::Edit) << "the window keeps the edit";
        EXPECT_EQ(stored(), c.after);
        // Ends the refused edit, which would otherwise still be open when the next case refreshes.
        a->cancel();
    }
}

// The cursor has been on document 5 since SetUp and is not refreshed. Its rowid 1 now belongs to
// document 9, which must survive the remove.
TEST_F(TwoWritersTest, aDeleteNeverHitsTheDocumentThatTookTheRowid) {
    ASSERT_TRUE(dbB.exec(QStringLiteral("DELETE FROM Doc WHERE Belegnr = 5")));
    ASSERT_TRUE(dbB.exec(QStringLiteral("INSERT INTO Doc (rowid, Belegnr, Name) VALUES (1, 9, 'Neun')")));
    EXPECT_FALSE(a->remove());
    EXPECT_EQ(
        a->lastError(),
        QStringLiteral("Der Beleg 5 wurde inzwischen gelöscht oder geändert; es wurde nichts gelöscht."));
    EXPECT_EQ(stored(), (QStringList{"6:Sechs:Kiel", "9:Neun:"}));
}

TEST_F(TwoWritersTest, anUnchangedRowStoresNothingAndANewRowGoesInWhole) {
    // Another program's edit stays when this one posts without changes.
    ASSERT_TRUE(dbB.exec(QStringLiteral("UPDATE Doc SET Ort = 'Trier' WHERE Belegnr = 5")));
    ASSERT_TRUE(a->edit());
    // Sets the value the field already has, which does not count as a change. The buffer still
    // holds "Bonn" from loading, so writing the row back whole would overwrite "Trier".
    a->setValue("Name", QStringLiteral("Fünf"));
    ASSERT_TRUE(a->post());
    EXPECT_EQ(stored().first(), QStringLiteral("5:Fünf:Trier"));

    // A new row has no stored state to compare with, so it is inserted although Name and Ort were
    // not set.
    ASSERT_TRUE(a->append());
    a->setValue("Belegnr", 7);
    ASSERT_TRUE(a->post());
    EXPECT_EQ(stored().last(), QStringLiteral("7::"));
}

} // namespace
