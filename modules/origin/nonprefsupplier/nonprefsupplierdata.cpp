/*
 * Defines the declaration's module as data: its document table, and the definition that joins this
 * table with the settings row and the factories of the entry and print windows. Field names tie
 * the parts together, as both windows address the table by these strings; a name changed here has
 * to change there too. Both definitions are function-local statics built on first use, and
 * building the module definition builds the table definition as well.
 */
#include "nonprefsupplierdata.h"

#include "tfrmnonprefsupplier.h"
#include "tfrmnonprefsupplier_d.h"

namespace dvl::nonprefsupplier {

QString goodsField(int line, int column) {
    return QStringLiteral("F1_%1_%2").arg(line).arg(column);
}

// A lambda fills the static once, because the numbered fields are appended in loops that a plain
// initialiser could not hold.
const db::TableDef &nonprefsupplierTable() {
    static const db::TableDef def = [] {
        using db::strField;
        db::TableDef t{.name = QStringLiteral("nonprefsupplier"),
                       .fields = {db::intField(QStringLiteral("BelegNr")),
                                  db::dateField(QStringLiteral("Datum")),
                                  strField(QStringLiteral("Firma"), 44)},
                       .indexes = {db::primaryKey({QStringLiteral("BelegNr")}),
                                   // The launcher's list reads its fields from this index alone.
                                   db::Index{.name = QStringLiteral("iListe"),
                                             .fields = {QStringLiteral("BelegNr"), QStringLiteral("Datum"),
                                                        QStringLiteral("Firma")}}}};
        // Goods, non-originating materials, their heading and their value.
        static constexpr int goodsSizes[] = {72, 20, 17, 10};
        // Five lines of four columns make 20 fields, ordered line by line. Columns count from 1
        // but the sizes from 0, hence `column - 1`: `F1_1_1` gets 72 characters, `F1_1_4` gets 10.
        for (int line = 1; line <= GoodsLines; ++line)
            for (int column = 1; column <= 4; ++column)
                t.fields << strField(goodsField(line, column), goodsSizes[column - 1]);
        t.fields << strField(QStringLiteral("F1_6"), 10) << strField(QStringLiteral("F2_1"), 10)
                 << strField(QStringLiteral("F2_2"), 10) << strField(QStringLiteral("F2_3"), 60)
                 << strField(QStringLiteral("F2_4_1"), 10) << strField(QStringLiteral("F2_4_2"), 10);
        // `F2_5_1` to `F2_5_4`; the entry window and the print page run the same 1 to 4, so a
        // fifth line needs all three loops changed.
        for (int line = 1; line <= 4; ++line)
            t.fields << strField(QStringLiteral("F2_5_%1").arg(line), 44);
        t.fields << strField(QStringLiteral("F2_6"), 13) << strField(QStringLiteral("F2_7"), 30)
                 << strField(QStringLiteral("F2_8"), 50) << strField(QStringLiteral("F2_9_1"), 1)
                 << strField(QStringLiteral("F2_9_2"), 30);
        return t;
    }();
    return def;
}

const module::ModuleDef &nonprefsupplierModule() {
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Langzeitlieferantenerklärung"),
        .caption = QStringLiteral("Langzeit - Lieferantenerklärung ohne Präferenzursprungseigenschaft"),
        .manualStartLine = QStringLiteral(
            "eine Langzeit - Lieferantenerklärung ohne Präferenzsursprungseigenschaft zu erfassen."),
        // Its own file under the alias the long-term declaration uses too:
        // the two programs never share a database.
        .database = QStringLiteral("nonprefsupplier.abs"),
        .alias = QStringLiteral("LL"),
        .master = nonprefsupplierTable(),
        .numberField = QStringLiteral("BelegNr"),
        .dateField = QStringLiteral("Datum"),
        .settingsRows = {{SettingsRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<Tfrmnonprefsupplier>(c); },
        .makePrintWindow = [](module::ModuleContext &c,
                              QWidget *parent) -> std::unique_ptr<print::PrintWindowBase> {
            // The spelled-out return type turns the pointer to the derived window into one to the
            // base class.
            return std::make_unique<Tfrmnonprefsupplier_D>(c, parent);
        },
    };
    return def;
}

} // namespace dvl::nonprefsupplier
