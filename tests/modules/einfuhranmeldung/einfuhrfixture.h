#pragma once

#include "einfuhrmodule.h"
#include "einfuhrtable.h"
#include "declarationfixture.h"
#include "tfrmeinfuhr.h"
#include "tfrmeinfuhr_d.h"

/// The import declaration's tests: a program folder as the launcher leaves it,
/// declarations written through the test's own connection, the entry window
/// started on a command line, and its print window over the recording sink.
class EinfuhrFixture
    : public dvltest::DeclarationPrintFixture<dvltest::DeclarationFixture<dvl::einfuhr::TfrmEinfuhr>,
                                              dvl::einfuhr::TfrmEinfuhr_d> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::einfuhr::einfuhrModule(); }
    dvltest::DeclarationFields fields() const override {
        return {.document = "BELEGNR", .position = "POS", .goods = "F31_1", .boxes = {"F3_1", "F3_2", "F5"}};
    }
    QMap<QString, QString> promptNames() const override {
        return {{"Bitte Formular Einheitspapier (0747) in den Drucker einlegen !", "P1"},
                {"Bitte Ergänzungsblatt (0748) in Drucker einlegen !", "P2"}};
    }
    QPoint sheetNumberPlace() const override { return {1120, 230}; }
};
