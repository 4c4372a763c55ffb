/*
 * Describes the import declaration program as data for the common module code: its texts,
 * database, master and item tables, printer rows and the factories of its entry and print windows.
 * Creating the description opens no window; the factories do so when called.
 */
#include "einfuhrmodule.h"

#include "einfuhrtable.h"
#include "tfrmeinfuhr.h"
#include "tfrmeinfuhr_d.h"

namespace dvl::einfuhr {

const module::ModuleDef &einfuhrModule() {
    // Initialised once, on the first call; later calls return the same object.
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Einfuhrmeldung"),
        .caption = QStringLiteral("Einfuhranmeldung"),
        .manualStartLine = QStringLiteral("eine Einfuhranmeldung zu erfassen."),
        .database = QStringLiteral("Einfuhr.abs"),
        .alias = QStringLiteral("Einfuhr"),
        .master = einfuhrTable(),
        .numberField = QStringLiteral("BELEGNR"),
        .dateField = QStringLiteral("DATUM"),
        .positions = einfuhrAnlTable(),
        .settingsRows = {{mainSheetRow()}, {continuationRow()}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmEinfuhr>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmEinfuhr_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::einfuhr
