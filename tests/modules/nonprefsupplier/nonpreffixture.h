#pragma once

#include "modulesuite.h"
#include "nonprefsupplierdata.h"
#include "tfrmnonprefsupplier.h"

/// The program's tests: a program folder as the launcher leaves it, documents
/// written through a connection of the test's own, and the entry window
/// started on a command line.
class NonprefFixture : public dvltest::ModuleSuiteFixture<dvl::nonprefsupplier::Tfrmnonprefsupplier> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override {
        return dvl::nonprefsupplier::nonprefsupplierModule();
    }
    /// The declaration's settings row as stored, empty when missing.
    QVariantMap settingsRow(const QString &name) {
        dvl::db::Table t(sharedDb(), dvl::db::sBenutzTable());
        if (!t.open() || !t.findKey({name})) return {};
        return t.record();
    }
    void setCopies(int copies) { setRow(dvl::nonprefsupplier::SettingsRow, {{"Anzahl_Kopien", copies}}); }
};
