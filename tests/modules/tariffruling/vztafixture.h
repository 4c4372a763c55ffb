#pragma once

#include "modulesuite.h"
#include "tfrmvzta.h"
#include "vztamodule.h"
#include "vztatable.h"

/// The program's tests: a program folder as the launcher leaves it, documents
/// written through a connection of the test's own, and the entry window
/// started on a command line.
class VztaFixture : public dvltest::ModuleSuiteFixture<dvl::tariffruling::TfrmVZTA> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override {
        return dvl::tariffruling::tariffrulingModule();
    }
    /// A field as the database holds it, read by a connection of the test's own.
    QVariant stored(int nr, const QString &field) { return document(nr).value(field); }
};
