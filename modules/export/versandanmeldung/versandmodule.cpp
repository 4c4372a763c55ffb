/*
 * Describes the transit declaration program as data for the common module code: its texts,
 * database, master and item tables, printer rows and the factories of its two windows. The
 * factories run when they are called, so asking for the description opens no window. The number
 * and date fields are given by name and must match the master table's definition.
 */
#include "versandmodule.h"

#include "tfrmeversand.h"
#include "tfrmeversand_d.h"
#include "versandtable.h"

namespace dvl::versand {

const module::ModuleDef &versandModule() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Versandmeldung"),
        .caption = QStringLiteral("Versandanmeldung"),
        .manualStartLine = QStringLiteral("eine Versandanmeldung zu erfassen."),
        // Its second line ends on "um die", the last line follows it.
        .manualStartMessage =
            QStringLiteral("Sie haben dieses Programm manuell gestartet. Aus technischen Gründen\r\n"
                           "funktioniert dies leider nicht. Starten Sie bitte das Grundprogramm um die\r\n"
                           "eine Versandanmeldung zu erfassen."),
        .database = QStringLiteral("Ausfuhr.abs"),
        .alias = QStringLiteral("Ausfuhr"),
        .master = ausfuhrTable(),
        .numberField = QStringLiteral("belegnr"),
        .dateField = QStringLiteral("datum"),
        .positions = ausfolgTable(),
        .settingsRows = {{firstSheetRow()}, {continuationRow()}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmEversand>(c); },
        .makePrintWindow = [](module::ModuleContext &c,
                              QWidget *parent) -> std::unique_ptr<print::PrintWindowBase> {
            return std::make_unique<TfrmEVersand_d>(c, parent);
        },
    };
    return def;
}

} // namespace dvl::versand
