/*
 * Describes the module in one static record: its texts, database and table, number and date
 * fields, settings rows and two window factories. The record is built on the first call and shared
 * by later ones. The factories create a window only when called; just the print window takes a
 * parent.
 */
#include "movecertonemodule.h"

#include "movecertonetable.h"
#include "tfrmmovecertone.h"
#include "tfrmmovecertone_d.h"

namespace dvl::movecertone {

const module::ModuleDef &movecertoneModule() {
    static const module::ModuleDef def{
        .appTitle = names::appTitle,
        .caption = QStringLiteral("EUR. 1"),
        .manualStartLine = names::manualStartLine,
        .database = names::database,
        .alias = names::alias,
        .master = movecertoneTable(),
        .numberField = QStringLiteral("Belegnr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{names::frontRow}, {names::backRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<Tfrmmovecertone>(c); },
        .makePrintWindow = [](module::ModuleContext &c,
                              QWidget *parent) { return std::make_unique<Tfrmmovecertone_d>(c, parent); },
    };
    return def;
}

} // namespace dvl::movecertone
