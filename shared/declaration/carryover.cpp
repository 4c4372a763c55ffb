/*
 * Adds up item columns of a list's current document by querying its table directly. positionSums()
 * lets SQLite add amount columns, while positionTextSum() fetches text numbers row by row and
 * parses them here, collecting the positions it cannot read for reportInvalidTexts() to show. A
 * query that fails to run yields zero sums and no message.
 */
#include "declaration/carryover.h"

#include "db/database.h"
#include "ui/messages.h"

#include <QSqlQuery>

namespace dvl::module {
namespace {

// " WHERE document = ?" on the list's current document.
QString documentWhere(const PositionList &list, QVariantList *binds) {
    auto &table = const_cast<PositionList &>(list).table();
    const db::Field *f = table.def().field(list.fields().document);
    // The document is bound in its storage form so that it compares equal to the stored cells;
    // without a field definition it is bound as it is.
    binds->append(f ? db::toStorage(*f, list.document()) : list.document());
    return QStringLiteral(" WHERE %1 = ?").arg(db::quoteIdent(list.fields().document));
}

} // namespace

QVector<num::Units> positionSums(const PositionList &list, const QStringList &fields, int before) {
    // One zero per field from the start, so the early returns also give a result as long as
    // `fields`.
    QVector<num::Units> sums(fields.size(), 0);
    auto &table = const_cast<PositionList &>(list).table();
    if (fields.isEmpty() || list.document().isNull()) return sums;
    QStringList columns;
    for (const QString &name : fields)
        columns << QStringLiteral("SUM(%1)").arg(db::quoteIdent(name));
    QVariantList binds;
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(columns.join(QLatin1String(", ")), db::quoteIdent(table.def().name)) +
                  documentWhere(list, &binds);
    // With before = 11 only positions up to 10 count. This bind must follow the document's, as the
    // placeholders are filled in order.
    if (before > 0) {
        sql += QStringLiteral(" AND %1 < ?").arg(db::quoteIdent(list.fields().position));
        binds << before;
    }
    QSqlQuery q;
    if (!table.database().exec(sql, binds, &q) || !q.next()) return sums;
    for (int i = 0; i < fields.size(); ++i) {
        const db::Field *f = table.def().field(fields[i]);
        const QVariant v = q.value(i);
        // SUM gives NULL when no row matches or the column holds no values; the sum then stays 0.
        if (v.isNull() || !f) continue;
        // Currency columns hold whole units already; others are converted.
        sums[i] = f->type == db::FieldType::Currency ? v.toLongLong()
                                                     : num::unitsOf(db::fromStorage(*f, v)).value_or(0);
    }
    return sums;
}

TextSum positionTextSum(const PositionList &list, const QString &field, TextNumbers numbers) {
    TextSum sum;
    auto &table = const_cast<PositionList &>(list).table();
    if (list.document().isNull()) return sum;
    QVariantList binds;
    const QString pos = db::quoteIdent(list.fields().position);
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                            .arg(pos, db::quoteIdent(field), db::quoteIdent(table.def().name)) +
                        documentWhere(list, &binds) + QStringLiteral(" ORDER BY %1").arg(pos);
    QSqlQuery q;
    if (!table.database().exec(sql, binds, &q)) return sum;
    while (q.next()) {
        const QString text = q.value(1).toString();
        if (text.trimmed().isEmpty()) continue;
        const std::optional<num::Units> units =
            numbers == TextNumbers::Strict ? num::parse(text) : num::parseGrouped(text);
        // An unreadable text does not stop the sum: `total` covers the readable ones, so callers
        // need to look at `invalid` too. The query's order makes those positions ascend.
        if (units)
            sum.total += *units;
        else
            sum.invalid.append(q.value(0).toInt());
    }
    return sum;
}

void reportInvalidTexts(const TextSum &sum, const QString &message, QWidget *parent, bool namePositions) {
    for (const int pos : sum.invalid)
        showMessage(MsgKind::Error,
                    namePositions ? message + QStringLiteral("\nPosition %1").arg(pos) : message,
                    MsgButton::Ok, parent);
}

} // namespace dvl::module
