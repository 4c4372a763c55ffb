/*
 * Describes the program in one ModuleDef, built on the first call and shared by reference
 * afterwards: titles, database file, master and position tables, and the factories of its windows.
 */
#include "versandauftragmodule.h"

#include "tfrmvers.h"
#include "tfrmvers_d.h"
#include "versandtables.h"

namespace dvl::versandauftrag {

const module::ModuleDef &versandModule() {
    // The lambdas capture nothing, so they stay valid as long as def does. Each call makes a new
    // window, which the caller owns through the unique_ptr.
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Versandauftrag"),
        .caption = QStringLiteral("Versandauftrag"),
        .manualStartLine = QStringLiteral("einen Versandauftrag zu erfassen."),
        .database = databaseFile(),
        .alias = QStringLiteral("Versand"),
        .master = versanTable(),
        .numberField = QStringLiteral("BELEGNR"),
        .dateField = QStringLiteral("DATUM"),
        .positions = vposTable(),
        .settingsRows = {{settingsRow()}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<Tfrmvers>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<Tfrmvers_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::versandauftrag
