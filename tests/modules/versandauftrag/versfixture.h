#pragma once

#include "modulesuite.h"
#include "text/germannumber.h"
#include "tfrmvers.h"
#include "versandauftragmodule.h"
#include "versandtables.h"

#include <QSqlQuery>

/// "POS:S18" of order nr's stored positions in key order.
inline QStringList storedPositions(dvl::db::Database &db, int nr) {
    QSqlQuery q;
    QStringList rows;
    if (db.exec(QStringLiteral("SELECT POS, S18 FROM Vpos WHERE BELEGNR = ? ORDER BY POS"), {nr}, &q))
        while (q.next())
            rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
    return rows;
}

/// The stored totals S25_1, S27_1, S28_1 of order nr, in ten-thousandths
/// (a null total reads -1).
inline QList<qint64> storedTotals(dvl::db::Database &db, int nr) {
    QSqlQuery q;
    if (!db.exec(QStringLiteral("SELECT S25_1, S27_1, S28_1 FROM Versan WHERE BELEGNR = ?"), {nr}, &q) ||
        !q.next())
        return {};
    QList<qint64> totals;
    for (int i = 0; i < 3; ++i)
        totals << (q.value(i).isNull() ? -1 : q.value(i).toLongLong());
    return totals;
}

/// The module's entry window started as the program starts it, with orders
/// and their positions written through the test's own connection.
class VersFixture : public dvltest::ModuleSuiteFixture<dvl::versandauftrag::Tfrmvers> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::versandauftrag::versandModule(); }

    /// n positions "Kiste k" with S19 = k, S23 = 10k and S24 = 100k.
    static QVector<QVariantMap> crates(int n) {
        QVector<QVariantMap> rows;
        for (int k = 1; k <= n; ++k)
            rows << QVariantMap{
                {"S18", QStringLiteral("Kiste %1").arg(k)}, {"S19", k}, {"S23", 10 * k}, {"S24", 100 * k}};
        return rows;
    }
    QStringList positionsOf(int nr) { return storedPositions(moduleDb(), nr); }
    QList<qint64> totalsOf(int nr) { return storedTotals(moduleDb(), nr); }
    static qint64 units(qint64 whole) { return whole * dvl::num::Scale; }
};
