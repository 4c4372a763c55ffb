/*
 * Checks which rows ensureSettingsRows() leaves in S_benutz for each variant, and the field lists
 * and keys of the variants' tables. The database tests open a shared database in the data folder,
 * call the function once or several times as repeated starts would, and read the result back with
 * plain SQL. The table definitions are checked without a database.
 */
#include "suppliersettings.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "supplierdef.h"
#include "testenv.h"

#include <QSqlQuery>

using namespace dvl;
using namespace dvl::supplier;

namespace {

class SupplierSettingsTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        // The folder has to exist before the database can be created in it.
        QDir().mkpath(dataPath());
        // A failed assertion in SetUp() keeps the test body from running, so no test works on a
        // database that did not open.
        ASSERT_TRUE(db::openSharedDatabase(shared, dataPath(), db::Database::Mode::CreateIfMissing));
    }
    // Sorted by name, so the comparisons don't depend on the order in which the rows were
    // inserted.
    QList<std::pair<QString, int>> rows() {
        QList<std::pair<QString, int>> out;
        QSqlQuery q;
        EXPECT_TRUE(shared.exec("SELECT name, schnittst FROM S_benutz ORDER BY name", {}, &q));
        while (q.next())
            out.append({q.value(0).toString(), q.value(1).toInt()});
        return out;
    }
    db::Database shared;
};

TEST_F(SupplierSettingsTest, longTermRowsOnceAfterRepeatedStartsWithTheLongNameCut) {
    for (int start = 0; start < 3; ++start)
        ASSERT_TRUE(ensureSettingsRows(shared, longTermSupplier()));
    using R = std::pair<QString, int>;
    // "Langzeiterklärung10_15 Listings" has 31 characters and is stored with 30, losing its last
    // "s". If a later start compared the full name with the stored one and missed it, three starts
    // would leave more than these two rows.
    EXPECT_EQ(rows(), (QList<R>{{"Langzeiterklärung10_15", -1}, {"Langzeiterklärung10_15 Listing", -1}}));
    db::Table benutz(shared, db::sBenutzTable());
    ASSERT_TRUE(benutz.open());
    EXPECT_TRUE(benutz.findKey({QStringLiteral("Langzeiterklärung10_15 Listings")}))
        << "found under its full name";
    EXPECT_EQ(benutz.text("name").size(), 30);
}

TEST_F(SupplierSettingsTest, singleRowsUseThePrinterIndexZero) {
    ASSERT_TRUE(ensureSettingsRows(shared, singleSupplier()));
    ASSERT_TRUE(ensureSettingsRows(shared, singleSupplier()));
    using R = std::pair<QString, int>;
    // The longer name has 29 characters here and is stored whole.
    EXPECT_EQ(rows(), (QList<R>{{"Einzelerklärung10_15", 0}, {"Einzelerklärung10_15 Listings", 0}}));
    QSqlQuery q;
    ASSERT_TRUE(shared.exec("SELECT zeile, spalte, Anzahl_Kopien, Orientation FROM S_benutz", {}, &q) &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Hochformat"));
}

TEST_F(SupplierSettingsTest, anExistingRowKeepsItsCalibration) {
    // Each value differs from what a new row gets (-1, 0, 0 and 1), so overwriting any of them
    // would show.
    ASSERT_TRUE(
        shared.exec("INSERT INTO S_benutz (name, schnittst, zeile, spalte, Anzahl_Kopien, Orientation) "
                    "VALUES ('Langzeiterklärung10_15', 3, 20, -10, 2, 'Hochformat')"));
    ASSERT_TRUE(ensureSettingsRows(shared, longTermSupplier()));
    QSqlQuery q;
    ASSERT_TRUE(shared.exec("SELECT schnittst, zeile, spalte, Anzahl_Kopien FROM S_benutz WHERE name = ?",
                            {QStringLiteral("Langzeiterklärung10_15")}, &q) &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toInt(), 20);
    EXPECT_EQ(q.value(2).toInt(), -10);
    EXPECT_EQ(q.value(3).toInt(), 2);
}

TEST(SupplierTables, fieldOrderAndKeysAsStored) {
    const auto &lt = longTermSupplier().master;
    // The exact count is asserted first, as the checks on the last field below need a list that
    // isn't empty.
    ASSERT_EQ(lt.fields.size(), 26);
    EXPECT_EQ(lt.fieldNames().mid(0, 5),
              (QStringList{"BelegNummer", "BelegDatum", "ListingNr1", "Firma1", "Firma1_1"}));
    EXPECT_EQ(lt.fields.last().name, QStringLiteral("AnschriftFirma2"));
    EXPECT_EQ(lt.field("AnschriftFirma2")->size, 43);
    EXPECT_EQ(lt.keyFields(), QStringList{"BelegNummer"});
    const auto &ss = singleSupplier().master;
    ASSERT_EQ(ss.fields.size(), 25);
    // field() gives null for a name the table does not have; this field exists in the long-term
    // table only.
    EXPECT_EQ(ss.field("Firma1_1"), nullptr);
    EXPECT_EQ(ss.fields.last().name, QStringLiteral("KumulierungMit"));
    EXPECT_EQ(ss.field("ListingNr1")->size, 65);
    EXPECT_EQ(ss.field("Laender3")->size, 70);
    EXPECT_EQ(ss.fieldIndex("Laender1"), 15);
    for (const auto *v : {&longTermSupplier(), &singleSupplier()}) {
        EXPECT_EQ(v->positions.fieldNames(), (QStringList{"BelegNr", "Pos", "Bezeichnung"}));
        EXPECT_EQ(v->positions.keyFields(), (QStringList{"BelegNr", "Pos"}));
        // The positions table is named after its master table with "Pos" added.
        EXPECT_EQ(v->positions.name, v->master.name + "Pos");
    }
}

} // namespace
