#pragma once

#include "db/database.h"
#include "db/table.h"
#include "testenv.h"
#include "ursprungtable.h"

#include <memory>
#include <QVariantMap>

/// A temp data folder with an empty "Ursprung.abs" and its document table
/// open, for tests that write certificates and read them back.
class UrsprungDocFixture : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(
            db.open(dataPath() + dvl::ursprung::databaseFile(), dvl::db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(dvl::ursprung::ursprungTable()));
        doc = std::make_unique<dvl::db::Table>(db, dvl::ursprung::ursprungTable());
        ASSERT_TRUE(doc->open());
    }
    /// Stores a certificate with these values and leaves the table on it.
    void store(int belegnr, const QVariantMap &values) {
        ASSERT_TRUE(doc->append());
        doc->setValue(QStringLiteral("Belegnr"), belegnr);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            ASSERT_TRUE(doc->setValue(it.key(), it.value())) << it.key().toStdString();
        ASSERT_TRUE(doc->post()) << doc->lastError().toStdString();
        ASSERT_TRUE(doc->findKey({belegnr}));
    }
    dvl::db::Database db;
    std::unique_ptr<dvl::db::Table> doc;
};
