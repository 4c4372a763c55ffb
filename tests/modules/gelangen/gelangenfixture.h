#pragma once

#include "gelangendata.h"
#include "modulesuite.h"
#include "tmainfrm.h"

#include <QDate>

/// The program's tests: a program folder as the launcher leaves it, documents
/// written through a connection of the test's own, and the entry window
/// started on a command line.
class GelangenFixture : public dvltest::ModuleSuiteFixture<dvl::gelangen::TMainFrm> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::gelangen::gelangenModule(); }
    /// Today as the certificate stores its date.
    static QString today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
    /// A certificate with every field filled: each text field holds its own
    /// name, both Booleans are set.
    static QVariantMap fullCertificate() {
        QVariantMap values;
        for (const dvl::db::Field &f : dvl::gelangen::gelangenTable().fields)
            if (f.type == dvl::db::FieldType::String) values.insert(f.name, f.name.left(f.size));
        values.insert(QStringLiteral("Datum1"), QStringLiteral("03.02.2024"));
        values.insert(QStringLiteral("InNach"), true);
        values.insert(QStringLiteral("ErhaltenGelangt"), true);
        return values;
    }
    void setCopies(int copies) { setRow(dvl::gelangen::SettingsRow, {{"Anzahl_Kopien", copies}}); }
};
