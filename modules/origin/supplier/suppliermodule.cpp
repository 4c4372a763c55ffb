/*
 * Turns a SupplierVariant into the definition the module runner works from, so both programs share
 * the same two window classes and differ only in data. The window factories keep a reference to
 * the variant, which therefore has to outlive the definition. Each definition is built once, on
 * first use, and its address then serves as its identity.
 */
#include "suppliermodule.h"

#include "tfrmlldrk.h"
#include "tfrmllerkl.h"

namespace dvl::supplier {

module::ModuleDef moduleFor(const SupplierVariant &v) {
    QVector<module::SettingsRow> rows;
    for (const QString &name : v.settingsRows)
        rows.append({.name = name, .schnittst = v.newRowPrinter});
    return module::ModuleDef{
        .appTitle = v.appTitle,
        .caption = v.caption,
        .manualStartMessage = v.manualStartText,
        .database = v.database,
        .alias = v.alias,
        .master = v.master,
        .numberField = QStringLiteral("BelegNummer"),
        .dateField = QStringLiteral("BelegDatum"),
        .positions = v.positions,
        .settingsRows = rows,
        .makeEntryWindow = [&v](module::ModuleContext &c) { return std::make_unique<TfrmLLErkl>(c, v); },
        .makePrintWindow = [&v](module::ModuleContext &c,
                                QWidget *parent) { return std::make_unique<TfrmLLDrk>(c, v, parent); },
        .statusPanels = {50},
    };
}

const module::ModuleDef &longTermModule() {
    static const module::ModuleDef def = moduleFor(longTermSupplier());
    return def;
}

const module::ModuleDef &singleModule() {
    static const module::ModuleDef def = moduleFor(singleSupplier());
    return def;
}

const SupplierVariant &variantOf(const module::ModuleDef &def) {
    // Compares addresses, not contents: a copy of the single definition, or a fresh one from
    // moduleFor, would yield the long-term variant.
    return &def == &singleModule() ? singleSupplier() : longTermSupplier();
}

} // namespace dvl::supplier
