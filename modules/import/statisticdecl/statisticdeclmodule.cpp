/*
 * Ties the two tables, the settings rows and the entry and print windows into one module
 * definition, and holds the rules both windows share. A total from statisticalTotal carries the
 * unreadable values with it, and reportInvalidValues turns that result into messages, so the sum
 * always comes first. The count rule serves the entry window alone.
 */
#include "statisticdeclmodule.h"

#include "statisticdecltables.h"
#include "tfrmzoll_d.h"
#include "tfrmzollanm.h"

namespace dvl::statisticdecl {

const module::ModuleDef &statisticModule() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Statistische Anmeldung"),
        .caption = QStringLiteral("Sammel Zoll-Anmeldung ( 0415 / 0416 )"),
        .manualStartLine = QStringLiteral("eine Stat. Zollanmeldung zu erfassen."),
        .database = QStringLiteral("0415.abs"),
        .alias = QStringLiteral("SZoll"),
        .master = headerTable(),
        .numberField = QStringLiteral("Belegnr"),
        .dateField = QStringLiteral("Datum"),
        .positions = itemTable(),
        .settingsRows = {{.name = QStringLiteral("0415")},
                         {.name = QStringLiteral("0415 - ERGÄNZUNGSBLATT")}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmZollAnm>(c); },
        .makePrintWindow = makePrintWindow,
    };
    return def;
}

module::TextSum statisticalTotal(const module::PositionList &items) {
    return module::positionTextSum(items, statisticalValue(), module::TextNumbers::Strict);
}

void reportInvalidValues(const module::TextSum &sum, QWidget *parent, bool namePositions) {
    module::reportInvalidTexts(sum, QStringLiteral("Im Feld 32 befindet sich keine gültige Zahl"), parent,
                               namePositions);
}

const declaration::CountBoxes &countBoxes() {
    // QString::number writes no separators, so the largest count, "99999", just fills the five
    // characters of the field.
    static const declaration::CountBoxes boxes{
        .boxes = {{itemCountField(), [](int items) { return QString::number(items); }}},
        .maxItems = MaxItems,
        .tooManyMessage =
            QStringLiteral("Eine Sammel Zoll-Anmeldung kann höchstens 99999 Positionen enthalten!"),
    };
    return boxes;
}

} // namespace dvl::statisticdecl
