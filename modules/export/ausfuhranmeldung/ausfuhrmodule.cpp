/*
 * Describes this program to the shared module code as one ModuleDef: titles, database, tables, key
 * fields, settings rows, and two functions that create the entry and print windows only when
 * called.
 */
#include "ausfuhrmodule.h"

#include "ausfuhrtable.h"
#include "tfrmausfuhranmeldung.h"
#include "tfrmeinheit_d.h"

namespace dvl::ausfuhr {

const module::ModuleDef &ausfuhrModule() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // The designated initialisers must follow the member order of ModuleDef.
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Ausfuhrmeldung"),
        .caption = QStringLiteral("Ausfuhranmeldung"),
        .manualStartLine = QStringLiteral("eine Ausfuhranmeldung zu erfassen."),
        .database = QStringLiteral("AE.abs"),
        .alias = QStringLiteral("AE"),
        .master = einheitTable(),
        .numberField = QStringLiteral("BELEGNR"),
        .dateField = QStringLiteral("DATUM"),
        .positions = einanlTable(),
        .settingsRows = {{firstSheetRow()}, {continuationRow()}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<Tfrmausfuhranmeldung>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmEinheit_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::ausfuhr
