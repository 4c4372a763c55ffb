/*
 * Opens a document table in a database file, created if missing, and stores records in it for
 * tests. The table must be opened before a document is stored, since both steps share `doc`.
 */
#include "documentfixture.h"

#include <QDate>
#include <QDir>

using namespace dvl;

namespace dvltest {

void DocumentFixture::openDocumentTable(const db::TableDef &def, const QString &databaseFile) {
    QDir().mkpath(dataPath());
    ASSERT_TRUE(documentDb.open(dataPath() + databaseFile, db::Database::Mode::CreateIfMissing));
    ASSERT_TRUE(documentDb.ensureTable(def));
    doc = std::make_unique<db::Table>(documentDb, def);
    ASSERT_TRUE(doc->open());
}

void DocumentFixture::storeDocument(const QVariantMap &values, int nr) {
    const QString number = doc->def().keyFields().value(0);
    ASSERT_TRUE(doc->append());
    doc->setValue(number, nr);
    // Set before the caller's values, so a "Datum" among them replaces this fixed date.
    if (doc->def().field(QStringLiteral("Datum"))) doc->setValue(QStringLiteral("Datum"), QDate(2024, 3, 1));
    for (auto it = values.begin(); it != values.end(); ++it)
        ASSERT_TRUE(doc->setValue(it.key(), it.value())) << it.key().toStdString();
    ASSERT_TRUE(doc->post()) << doc->lastError().toStdString();
    ASSERT_TRUE(doc->findKey({nr}));
}

} // namespace dvltest
