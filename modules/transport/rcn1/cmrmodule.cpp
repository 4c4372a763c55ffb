/*
 * Describes the CMR program as one constant record: its names, its two tables, the number and date
 * fields, and the factories for the entry and print windows.
 */
#include "cmrmodule.h"

#include "cmrtables.h"
#include "tfrmcmr.h"
#include "tfrmrcn1_d.h"

namespace dvl::rcn1 {

const module::ModuleDef &cmrModule() {
    // numberField and dateField must name fields of rcn1Table(), where they stand as BELEGNR and
    // DATUM; renaming one there needs the same change here.
    static const module::ModuleDef def{
        .appTitle = names::appTitle,
        .caption = names::caption,
        .manualStartLine = QStringLiteral("einen Frachtbrief zu erfassen."),
        .database = names::database,
        .alias = names::alias,
        .master = rcn1Table(),
        .numberField = QStringLiteral("BELEGNR"),
        .dateField = QStringLiteral("DATUM"),
        .positions = rcn1FolgTable(),
        .settingsRows = {{names::settingsRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmCMR>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmRcn1_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::rcn1
