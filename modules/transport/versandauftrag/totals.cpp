/*
 * Adds up the three amounts of an order's stored positions in one SQL query and writes the sums
 * into the order's master row. storeTotals calls sumPositions first, then updates the database,
 * and touches the open master record only after that update succeeded. The order of totalFields()
 * ties it together: query column i, totals[i] and totalFields()[i].total belong to the same pair.
 */
#include "totals.h"

#include "db/database.h"
#include "db/table.h"
#include "module/positions.h"
#include "versandtables.h"

#include <QSqlQuery>

namespace dvl::versandauftrag {

std::optional<Totals> sumPositions(db::Database &db, const QVariant &orderNo, QString *error) {
    QStringList sums;
    // SUM over no rows is NULL, so COALESCE makes an order without positions give 0.
    for (const TotalField &t : totalFields())
        sums << QStringLiteral("COALESCE(SUM(%1), 0)").arg(db::quoteIdent(t.position));
    const module::PositionFields keys = positionFields();
    QSqlQuery q;
    if (!db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                     .arg(sums.join(QLatin1String(", ")), db::quoteIdent(vposTable().name),
                          db::quoteIdent(keys.document)),
                 {orderNo}, &q) ||
        !q.next()) {
        if (error) *error = db.lastError();
        return std::nullopt;
    }
    Totals totals{};
    for (int i = 0; i < int(totals.size()); ++i)
        totals[i] = q.value(i).toLongLong();
    return totals;
}

bool storeTotals(module::PositionList &list, db::Table &master, QString *error) {
    db::Database &db = list.table().database();
    const QVariant orderNo = list.document();
    const std::optional<Totals> totals = sumPositions(db, orderNo, error);
    if (!totals) return false;
    QVariantMap values;
    for (int i = 0; i < int(totals->size()); ++i)
        values.insert(totalFields()[i].total, num::toDouble((*totals)[i]));
    // Only a negative result is a failure; 0 changed rows pass as success.
    if (db.updateRows(versanTable(), {{positionFields().document, orderNo}}, values) < 0) {
        if (error) *error = db.lastError();
        return false;
    }
    master.setStoredValues(values);
    return true;
}

} // namespace dvl::versandauftrag
