/*
 * Ties the tables, settings rows and windows of this document into one static definition, built on
 * the first call and then shared by later callers. The two factories capture nothing and create a
 * window only when they are run, from the context passed in.
 */
#include "verwmodule.h"

#include "tfrmverw.h"
#include "tfrmverw_d.h"
#include "verwtables.h"

namespace dvl::exciseaccomp {

const module::ModuleDef &verwModule() {
    // BelegNr and Datum must remain columns of verDokuTable().
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Begl. Verwaltungsdokument"),
        .caption = QStringLiteral("Begleitendes Verwaltungsdokument"),
        .manualStartLine = QStringLiteral("ein Begleitendes Verwaltungsdokument zu erfassen."),
        .database = databaseFile(),
        .alias = QStringLiteral("Verwaltung"),
        .master = verDokuTable(),
        .numberField = QStringLiteral("BelegNr"),
        .dateField = QStringLiteral("Datum"),
        .positions = verDokuAnlTable(),
        .settingsRows = {{printRow()}, {itemsRow()}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmVerw>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TfrmVerw_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::exciseaccomp
