/*
 * Describes the EUR-MED program in one definition, built at the first call, from which the
 * surrounding program takes its texts, table, settings rows and windows.
 */
#include "medmovecertmodule.h"

#include "medmovecerttable.h"
#include "tfrmmedmovecert.h"
#include "tfrmmedmovecert_d.h"

namespace dvl::medmovecert {

const module::ModuleDef &medmovecertModule() {
    // The number and date fields are given as literals and have to name fields that buildTable()
    // declares, here "Belegnr" with a small n. The lock field comes from the same constant as in
    // the table, so the two cannot drift apart.
    static const module::ModuleDef def{
        .appTitle = names::appTitle,
        .caption = QStringLiteral("EUR. Med"),
        .manualStartLine = QStringLiteral("eine EUR-MED zu erfassen."),
        // One paragraph: the three pieces are joined by blanks.
        .manualStartMessage =
            QStringLiteral("Sie haben dieses Programm manuell gestartet. Aus technischen Gründen "
                           "funktioniert dies leider nicht. Starten Sie bitte das Grundprogramm um "
                           "eine EUR-MED zu erfassen."),
        .database = names::database,
        .alias = names::alias,
        .master = medmovecertTable(),
        .numberField = QStringLiteral("Belegnr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{names::frontRow}, {names::backRow}},
        .copyLeavesEmpty = {names::lockField},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<Tfrmmedmovecert>(c); },
        .makePrintWindow = [](module::ModuleContext &c,
                              QWidget *parent) -> std::unique_ptr<print::PrintWindowBase> {
            // The declared return type turns the pointer to the derived window into one to
            // PrintWindowBase.
            return std::make_unique<Tfrmmedmovecert_d>(c, parent);
        },
        .applyMaximiert = false,
        .printMenuFirst = true,
        .statusPanels = {600, 50},
    };
    return def;
}

} // namespace dvl::medmovecert
