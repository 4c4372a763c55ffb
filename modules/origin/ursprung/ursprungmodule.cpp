/*
 * Describes the certificate of origin to the module framework in one definition: texts, database,
 * document table, a settings row for each page, and factories for the entry and print windows. The
 * number and date fields named here must exist in ursprungTable().
 */
#include "ursprungmodule.h"

#include "tfrmurspr.h"
#include "tfrmursprung_d.h"
#include "ursprungtable.h"

namespace dvl::ursprung {

const module::ModuleDef &ursprungModule() {
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Ursprungszeugnis"),
        .caption = QStringLiteral("Ursprungszeugnis"),
        .manualStartLine = QStringLiteral("ein Ursprungszeugnis zu erfassen."),
        .database = databaseFile(),
        .alias = QStringLiteral("Ursprung"),
        .master = ursprungTable(),
        .numberField = QStringLiteral("Belegnr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{frontRow()}, {backRow()}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<Tfrmurspr>(c); },
        .makePrintWindow = [](module::ModuleContext &c,
                              QWidget *parent) -> std::unique_ptr<print::PrintWindowBase> {
            // The lambda states its return type so that the derived window's pointer converts to a
            // pointer to the base.
            return std::make_unique<TfrmUrsprung_d>(c, parent);
        },
    };
    return def;
}

} // namespace dvl::ursprung
