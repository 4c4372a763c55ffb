#pragma once

#include "ausfuhrmodule.h"
#include "ausfuhrtable.h"
#include "declarationfixture.h"
#include "tfrmausfuhranmeldung.h"

/// The export declaration's tests: a program folder as the launcher leaves it,
/// declarations written through the test's own connection, the entry window
/// started on a command line.
class AusfuhrFixture : public dvltest::DeclarationFixture<dvl::ausfuhr::Tfrmausfuhranmeldung> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::ausfuhr::ausfuhrModule(); }
    dvltest::DeclarationFields fields() const override {
        return {.document = "BELEGNR", .position = "POS", .goods = "F31_1", .boxes = {"F3_1", "F3_2", "F5_1"}};
    }
    /// The same boxes in the entry window's row.
    QStringList shownBoxes() {
        auto &m = window().master();
        return {m.text("F3_1"), m.text("F3_2"), m.text("F5_1")};
    }
};
