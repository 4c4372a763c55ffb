#pragma once

#include "carryoverfixture.h"
#include "statisticdeclmodule.h"
#include "statisticdecltables.h"
#include "testenv.h"
#include "tfrmzollanm.h"

#include <QSqlQuery>

/// The statistical declaration started as the program starts it, with
/// documents and items written through the test's own connection.
class StatisticFixture : public dvltest::CarryOverFixture<dvl::statisticdecl::TfrmZollAnm> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::statisticdecl::statisticModule(); }

    /// Items whose four carried amounts are 1, 10, 100 and 1000 times their
    /// number and whose statistical value is their number.
    static QVector<QVariantMap> numberedItems(int count) {
        QVector<QVariantMap> items;
        for (int i = 1; i <= count; ++i)
            items.append({{"Insgesamt", double(i)},
                          {"Zoll_Euro", 10.0 * i},
                          {"Betrag_1", 100.0 * i},
                          {"Betrag_2", 1000.0 * i},
                          {"Z33_1", QString::number(i)},
                          {"Z17_1", QStringLiteral("Ware %1").arg(i)}});
        return items;
    }
    /// "Pos:Z33_1" of the stored items of a document.
    QStringList itemsOf(int nr) { return CarryOverFixture::itemsOf(nr, QStringLiteral("Z33_1")); }
    /// Stores `count` items of document nr at once, each with this statistical
    /// value and this amount in every carried column (in ten-thousandths).
    void addManyItems(int nr, int count, const QString &value, qint64 units) {
        moduleDb();
        ASSERT_TRUE(moduleDb().exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO P_0415 (BelegNr, Pos, Z33_1, Insgesamt, Zoll_Euro, Betrag_1, Betrag_2) "
                "SELECT ?, i, ?, ?, ?, ?, ? FROM n"),
            {count, nr, value, units, units, units, units}))
            << moduleDb().lastError().toStdString();
    }
    QString storedCount(int nr) { return document(nr).value("Z4_1").toString(); }
};
