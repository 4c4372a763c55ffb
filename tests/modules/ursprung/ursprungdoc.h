#pragma once

#include "documentfixture.h"
#include "ursprungtable.h"

#include <QVariantMap>

/// A temp data folder with an empty "Ursprung.abs" and its document table
/// open, for tests that write certificates and read them back.
class UrsprungDocFixture : public dvltest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        openDocumentTable(dvl::ursprung::ursprungTable(), dvl::ursprung::databaseFile());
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
};
