/*
 * Adds the printer-settings rows a variant names to the shared database and leaves rows that
 * already exist untouched.
 */
#include "suppliersettings.h"

#include "db/database.h"
#include "db/shareddb.h"

namespace dvl::supplier {

bool ensureSettingsRows(db::Database &shared, const SupplierVariant &v) {
    bool ok = true;
    // The insert stands to the left of "&& ok", so after one failure the remaining rows are still
    // tried, while the result stays false.
    for (const QString &name : v.settingsRows)
        ok = shared.insertOrIgnore(db::sBenutzTable(),
                                   {{QStringLiteral("name"), name},
                                    {QStringLiteral("schnittst"), v.newRowPrinter},
                                    {QStringLiteral("zeile"), 0},
                                    {QStringLiteral("spalte"), 0},
                                    {QStringLiteral("Anzahl_Kopien"), 1},
                                    {QStringLiteral("Orientation"), QStringLiteral("Hochformat")}}) &&
             ok;
    return ok;
}

} // namespace dvl::supplier
