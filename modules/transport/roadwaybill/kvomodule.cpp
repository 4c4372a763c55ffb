/*
 * Ties the consignment note's table, settings row, entry window and print window into one shared
 * module definition, with factories that build the windows on request.
 */
#include "kvomodule.h"

#include "kvotable.h"
#include "tfrmkvo.h"
#include "tfrmkvo_d.h"

namespace dvl::roadwaybill {

// The function-local static is built on the first call, and later calls return the same object.
const module::ModuleDef &kvoModule() {
    static const module::ModuleDef def{
        .appTitle = names::appTitle,
        .caption = names::caption,
        .manualStartLine = QStringLiteral("einen Frachtbrief zu erfassen."),
        .database = names::database,
        .alias = names::alias,
        .master = kvoTable(),
        .numberField = QStringLiteral("BelegNr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{names::settingsRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmKVO>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmKVO_D>(c, parent); },
    };
    return def;
}

} // namespace dvl::roadwaybill
