/*
 * Gathers the air waybill's titles, database names, table and window factories into one
 * description, built at the first call and shared by later callers.
 */
#include "lfbmodule.h"

#include "lfbtable.h"
#include "tfrmlfb_d.h"
#include "tfrmlfb_form.h"

namespace dvl::lfb {

const module::ModuleDef &lfbModule() {
    // The settings row named here must match the one in `TfrmLfb_d::printDef`; both take it from
    // `names::settingsRow`.
    static const module::ModuleDef def{
        .appTitle = names::appTitle,
        .caption = QStringLiteral("Air Waybill"),
        .manualStartLine = QStringLiteral("einen Luftfrachtbrief zu erfassen."),
        .database = names::database,
        .alias = names::alias,
        .master = lfbTable(),
        .numberField = QStringLiteral("BelegNr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{names::settingsRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmLfb_Form>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmLfb_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::lfb
