#pragma once

#include "modulesuite.h"
#include "tfrmeversand.h"
#include "versandmodule.h"
#include "versandtable.h"

#include <functional>
#include <QSqlQuery>

/// The transit declaration's tests: a program folder as the launcher leaves
/// it, declarations written through the test's own connection, the entry
/// window started on a command line.
class VersandFixture : public dvltest::ModuleSuiteFixture<dvl::versand::TfrmEversand> {
protected:
    using ItemValues = std::function<QVariantMap(int pos)>;

    const dvl::module::ModuleDef &moduleDef() const override { return dvl::versand::versandModule(); }

    /// Stores declaration nr with that many items (pos 1, 2 ..., `f31_1` "Ware <pos>"
    /// unless `item` says otherwise), all in one transaction.
    void addDeclaration(int nr, int items, const QVariantMap &values = {}, const ItemValues &item = {}) {
        addDocument(nr, values);
        dvl::db::Transaction work(moduleDb());
        ASSERT_TRUE(work.isActive());
        for (int pos = 1; pos <= items; ++pos) {
            QVariantMap row = item ? item(pos) : QVariantMap();
            row.insert("belegnr", nr);
            row.insert("pos", pos);
            if (!row.contains("f31_1")) row.insert("f31_1", QStringLiteral("Ware %1").arg(pos));
            ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::versand::ausfolgTable(), row));
        }
        ASSERT_TRUE(work.commit());
    }
    /// Boxes 3 (this sheet, sheets) and 5 of the stored declaration.
    QStringList storedBoxes(int nr) {
        const QVariantMap doc = document(nr);
        return {doc.value("f3_1").toString(), doc.value("f3_2").toString(), doc.value("F5").toString()};
    }
    /// "pos:f31_1" of the stored items in position order.
    QStringList storedItems(int nr) {
        QSqlQuery q;
        QStringList rows;
        if (moduleDb().exec("SELECT pos, f31_1 FROM Ausfolg WHERE belegnr = ? ORDER BY pos", {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    int storedItemCount(int nr) { return storedItems(nr).size(); }
};
