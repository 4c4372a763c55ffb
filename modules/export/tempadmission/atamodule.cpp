#include "atamodule.h"

#include "atatable.h"
#include "tfrmata.h"
#include "tfrmata_d.h"

namespace dvl::ata {

const module::ModuleDef &ataModule() {
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - A.T.A - Carnet"),
        .caption = QStringLiteral("A. T. A. Carnet"),
        .manualStartLine = QStringLiteral("ein ATA-Carnet zu erfassen."),
        .database = QStringLiteral("ATA.abs"),
        .alias = QStringLiteral("ATA"),
        .master = ataTable(),
        .numberField = QStringLiteral("belegnr"),
        .dateField = QStringLiteral("datum"),
        .positions = ata1Table(),
        .settingsRows = {{frontRow()}, {reverseRow()}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<Tfrmata>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<Tfrmata_d>(c, parent); },
        .enterSwallowed = false,
        .statusPanels = {400, 250},
        .menuPrintCaption = QStringLiteral("Druck A.T.A. Carnet - Belegnummer: "),
    };
    return def;
}

} // namespace dvl::ata
