#pragma once

#include "cmrmodule.h"
#include "cmrtables.h"
#include "modulesuite.h"
#include "tfrmcmr.h"

#include <QSqlQuery>

/// "Pos:C6" of note nr's stored positions in key order.
inline QStringList storedPositions(dvl::db::Database &db, int nr) {
    QSqlQuery q;
    QStringList rows;
    if (db.exec(QStringLiteral("SELECT Pos, C6 FROM Rcn1FOLG WHERE BelegNr = ? ORDER BY Pos"), {nr}, &q))
        while (q.next())
            rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
    return rows;
}

/// The module's entry window started as the program starts it, with notes
/// and their positions written through the test's own connection.
class CmrFixture : public dvltest::ModuleSuiteFixture<dvl::rcn1::TfrmCMR> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::rcn1::cmrModule(); }

    /// n positions with C6 "Gut k".
    static QVector<QVariantMap> goods(int n) {
        QVector<QVariantMap> rows;
        for (int k = 1; k <= n; ++k)
            rows << QVariantMap{{"C6", QStringLiteral("Gut %1").arg(k)}};
        return rows;
    }
    QStringList positionsOf(int nr) { return storedPositions(moduleDb(), nr); }
};
