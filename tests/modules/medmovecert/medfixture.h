#pragma once

#include "medmovecertmodule.h"
#include "medmovecerttable.h"
#include "modulesuite.h"
#include "tfrmmedmovecert.h"

/// The EUR-MED program's tests: a program folder as the launcher leaves it,
/// documents of the EUR-MED written through a connection of the test's own,
/// and the module's entry window started on a command line.
class MedFixture : public dvltest::ModuleSuiteFixture<dvl::medmovecert::Tfrmmedmovecert> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::medmovecert::medmovecertModule(); }
};
