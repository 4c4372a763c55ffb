/*
 * Describes the dangerous-goods declaration to the module framework in one definition: texts,
 * table, number and date fields, its single settings row and the factories for both windows. Most
 * texts come from the names constants in dgdtable.h.
 */
#include "dgdmodule.h"

#include "dgdtable.h"
#include "tfrmdgd.h"
#include "tfrmdgd_d.h"

namespace dvl::dgd {

const module::ModuleDef &dgdModule() {
    // Built on the first call. A call from another global's initialiser could run before those
    // constants are initialised.
    static const module::ModuleDef def{
        .appTitle = names::appTitle,
        .caption = names::caption,
        .manualStartLine = QStringLiteral("eine Dgd-ERKLÄRUNG zu erfassen."),
        .copyTargetTaken = names::copyTargetTaken,
        .database = names::database,
        .alias = names::alias,
        .master = dgdTable(),
        .numberField = QStringLiteral("belegnr"),
        .dateField = QStringLiteral("datum"),
        .settingsRows = {{names::settingsRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmDgd>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmDgd_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::dgd
