#pragma once

#include "carryoverfixture.h"
#include "supplementdeclmodule.h"
#include "supplementdecltables.h"
#include "testenv.h"
#include "tfrmergzoll.h"

#include <QSqlQuery>

/// The supplementary declaration started as the program starts it, with
/// documents and items written through the test's own connection.
class SupplementFixture : public dvltest::CarryOverFixture<dvl::supplementdecl::TfrmErgZoll> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override {
        return dvl::supplementdecl::supplementModule();
    }

    /// Items whose duty amounts are 1, 2, 3 ... in the first column (10 times
    /// that in the second) and whose statistical value is its number.
    static QVector<QVariantMap> numberedItems(int count) {
        QVector<QVariantMap> items;
        for (int i = 1; i <= count; ++i)
            items.append({{"AbgabensatzZEDM", double(i)},
                          {"AbgabensatzZE_1DM", 10.0 * i},
                          {"S32_1", QString::number(i)},
                          {"Hinzu_a", QStringLiteral("Ha%1").arg(i)},
                          {"Abzugs_a", QStringLiteral("Aa%1").arg(i)},
                          {"Hinzu_b", QStringLiteral("Hb%1").arg(i)},
                          {"Abzugs_b", QStringLiteral("Ab%1").arg(i)}});
        return items;
    }
    /// "Pos:S32_1" of the stored items of a document.
    QStringList itemsOf(int nr) { return CarryOverFixture::itemsOf(nr, QStringLiteral("S32_1")); }
};
