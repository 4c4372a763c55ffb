/*
 * Gathers what the program around it needs to run this form, namely texts, database, table,
 * settings rows and window factories, in one definition built at the first call.
 */
#include "vztamodule.h"

#include "tfrmvzta.h"
#include "tfrmvzta_d.h"
#include "vztatable.h"

namespace dvl::tariffruling {

const module::ModuleDef &tariffrulingModule() {
    // The first call also builds the table through vztaTable(). No window exists yet: each call of
    // a factory makes a new one, and the caller owns it through the unique_ptr.
    static const module::ModuleDef def{
        .appTitle = names::appTitle,
        .caption = QStringLiteral("Verbindliche Zolltarifauskunft"),
        .manualStartLine =
            QStringLiteral("eine ANTRAG AUF ERTEILUNG EINER VERBINDLICHEN ZOLLTARIFAUSKUNFT zu erfassen."),
        .database = names::database,
        .alias = names::alias,
        .master = vztaTable(),
        .numberField = QStringLiteral("BelegNr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{names::frontRow}, {names::backRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmVZTA>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmVZTA_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::tariffruling
