#pragma once

#include "lfbmodule.h"
#include "lfbtable.h"
#include "modulesuite.h"
#include "tfrmlfb_form.h"

/// The air waybill's tests: a program folder as the launcher leaves it,
/// waybills written through a connection of the test's own, and the entry
/// window started on a command line.
class LfbFixture : public dvltest::ModuleSuiteFixture<dvl::lfb::TfrmLfb_Form> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::lfb::lfbModule(); }
};
