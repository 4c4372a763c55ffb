#pragma once

#include "ausfuhrmodule.h"
#include "ausfuhrtable.h"
#include "modulesuite.h"
#include "tfrmausfuhranmeldung.h"

#include <functional>
#include <QSqlQuery>

/// The export declaration's tests: a program folder as the launcher leaves it,
/// declarations written through the test's own connection, the entry window
/// started on a command line.
class AusfuhrFixture : public dvltest::ModuleSuiteFixture<dvl::ausfuhr::Tfrmausfuhranmeldung> {
protected:
    using ItemValues = std::function<QVariantMap(int pos)>;

    const dvl::module::ModuleDef &moduleDef() const override { return dvl::ausfuhr::ausfuhrModule(); }

    /// Stores declaration nr with that many items (POS 1, 2 ..., `F31_1` "Ware <pos>"
    /// unless `item` says otherwise), all in one transaction.
    void addDeclaration(int nr, int items, const QVariantMap &values = {}, const ItemValues &item = {}) {
        addDocument(nr, values);
        dvl::db::Transaction work(moduleDb());
        ASSERT_TRUE(work.isActive());
        for (int pos = 1; pos <= items; ++pos) {
            QVariantMap row = item ? item(pos) : QVariantMap();
            row.insert("BELEGNR", nr);
            row.insert("POS", pos);
            if (!row.contains("F31_1")) row.insert("F31_1", QStringLiteral("Ware %1").arg(pos));
            ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::ausfuhr::einanlTable(), row));
        }
        ASSERT_TRUE(work.commit());
    }
    /// Boxes 3 (this sheet, sheets) and 5 of the stored declaration.
    QStringList storedBoxes(int nr) {
        const QVariantMap doc = document(nr);
        return {doc.value("F3_1").toString(), doc.value("F3_2").toString(), doc.value("F5_1").toString()};
    }
    /// The same boxes in the entry window's row.
    QStringList shownBoxes() {
        auto &m = window().master();
        return {m.text("F3_1"), m.text("F3_2"), m.text("F5_1")};
    }
    /// "POS:F31_1" of the stored items in position order.
    QStringList storedItems(int nr) {
        QSqlQuery q;
        QStringList rows;
        if (moduleDb().exec("SELECT POS, F31_1 FROM Einanl WHERE BELEGNR = ? ORDER BY POS", {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    int storedItemCount(int nr) { return storedItems(nr).size(); }
};
