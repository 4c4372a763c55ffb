/*
 * Describes the supplementary declaration to the program framework and keeps the header's total in
 * step with the items. The entry window installs storeSumme as the change hook of the item list
 * and also calls it when it finds the stored total out of date. Both ways start from
 * statisticalTotal, so the stored text and the text used for comparison are formed alike.
 */
#include "supplementdeclmodule.h"

#include "db/database.h"
#include "db/table.h"
#include "supplementdecltables.h"
#include "tfrmergzoll.h"
#include "tfrmergzoll_d.h"
#include "ui/messages.h"

namespace dvl::supplementdecl {

// The two settingsRows names are the ones printDef uses as settingsRow; rename them in both
// places.
const module::ModuleDef &supplementModule() {
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Ergänzende Zollanmeldung"),
        .caption = QStringLiteral("Ergänzende Zollanmeldung"),
        .manualStartLine = QStringLiteral("eine Ergänzende Zollanmeldung zu erfassen."),
        .database = QStringLiteral("B_Zoll.abs"),
        .alias = QStringLiteral("EZoll"),
        .master = headerTable(),
        .numberField = QStringLiteral("Belegnr"),
        .dateField = QStringLiteral("Datum"),
        .positions = itemTable(),
        .settingsRows = {{.name = QStringLiteral("0512")}, {.name = QStringLiteral("0512 - POSITIONEN")}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmErgZoll>(c); },
        .makePrintWindow = makePrintWindow,
    };
    return def;
}

module::TextSum statisticalTotal(const module::PositionList &items) {
    return module::positionTextSum(items, statisticalValue());
}

bool storeSumme(module::PositionList &items, db::Table &header, QString *error) {
    const QString text = num::currency(statisticalTotal(items).total);
    const QVariantMap value{{QStringLiteral("Summe"), text}};
    // Only a negative result counts as failure; zero updated rows still pass. The buffer is set
    // after the update, so on failure it keeps its former value.
    if (header.database().updateRows(header.def(), {{QStringLiteral("Belegnr"), items.document()}}, value) <
        0) {
        if (error) *error = header.database().lastError();
        return false;
    }
    header.setStoredValues(value);
    return true;
}

void reportInvalidValues(const module::TextSum &sum, QWidget *parent) {
    module::reportInvalidTexts(sum, QStringLiteral("Im Feld 32 befindet sich keine gültige Zahl"), parent);
}

} // namespace dvl::supplementdecl
