#pragma once

#include "modulesuite.h"
#include "tfrmurspr.h"
#include "ursprungmodule.h"
#include "ursprungtable.h"

#include <QApplication>

/// The certificate module's entry window started as the program starts it.
class UrsprungModuleFixture : public dvltest::ModuleSuiteFixture<dvl::ursprung::Tfrmurspr> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::ursprung::ursprungModule(); }

    /// Changes a settings row; the running module sees the change.
    void setSettingsRow(const QString &name, const QVariantMap &values) {
        setRow(name, values);
        if (m_session) m_session->tbbenutz().refresh();
    }

    /// A certificate with every field filled: each text holds its field's
    /// name, the memo two lines.
    static QVariantMap fullCertificate() {
        QVariantMap values;
        for (const dvl::db::Field &f : dvl::ursprung::ursprungTable().fields)
            if (f.type == dvl::db::FieldType::String) values.insert(f.name, f.name);
        values.insert(QStringLiteral("Datum"), QDate(2024, 5, 17));
        values.insert(QStringLiteral("We9"), QStringLiteral("Rückseite Zeile 1\nRückseite Zeile 2"));
        return values;
    }
};
