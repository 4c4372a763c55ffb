#pragma once

#include "declarationfixture.h"
#include "tfrmeversand.h"
#include "versandmodule.h"
#include "versandtable.h"

/// The transit declaration's tests: a program folder as the launcher leaves
/// it, declarations written through the test's own connection, the entry
/// window started on a command line.
class VersandFixture : public dvltest::DeclarationFixture<dvl::versand::TfrmEversand> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::versand::versandModule(); }
    dvltest::DeclarationFields fields() const override {
        return {.document = "belegnr", .position = "pos", .goods = "f31_1", .boxes = {"f3_1", "f3_2", "F5"}};
    }
};
