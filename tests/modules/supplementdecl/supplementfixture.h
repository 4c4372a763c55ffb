#pragma once

#include "modulesuite.h"
#include "supplementdeclmodule.h"
#include "supplementdecltables.h"
#include "testenv.h"
#include "tfrmergzoll.h"

#include <QSqlQuery>

/// The supplementary declaration started as the program starts it, with
/// documents and items written through the test's own connection.
class SupplementFixture : public dvltest::ModuleSuiteFixture<dvl::supplementdecl::TfrmErgZoll> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override {
        return dvl::supplementdecl::supplementModule();
    }

    /// Stores items 1, 2, 3 ... of document nr with these values.
    void addItems(int nr, const QVector<QVariantMap> &items) {
        for (int i = 0; i < items.size(); ++i) {
            QVariantMap row = items[i];
            row.insert(QStringLiteral("BelegNr"), nr);
            row.insert(QStringLiteral("Pos"), i + 1);
            ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::supplementdecl::itemTable(), row))
                << moduleDb().lastError().toStdString();
        }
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
    QStringList itemsOf(int nr) {
        QSqlQuery q;
        QStringList rows;
        if (moduleDb().exec(QStringLiteral("SELECT Pos, S32_1 FROM B_zoll2 WHERE BelegNr = ? ORDER BY Pos"),
                            {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    /// Changes a settings row; the running module sees the change.
    void setSettingsRow(const QString &name, const QVariantMap &values) {
        setRow(name, values);
        if (m_session) m_session->tbbenutz().refresh();
    }
    void open(int nr) {
        ASSERT_EQ(start({QStringLiteral("EDIT"), QString::number(nr)}), Result::OpenWindow);
        showActive();
    }
};
