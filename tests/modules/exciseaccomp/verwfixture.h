#pragma once

#include "modulesuite.h"
#include "tfrmverw.h"
#include "verwmodule.h"
#include "verwtables.h"

#include <QSqlQuery>

/// "Pos:BV18_1" of document nr's stored items in key order.
inline QStringList storedItems(dvl::db::Database &db, int nr) {
    QSqlQuery q;
    QStringList rows;
    if (db.exec(QStringLiteral("SELECT Pos, BV18_1 FROM VerDokuAnl WHERE BelegNr = ? ORDER BY Pos"), {nr},
                &q))
        while (q.next())
            rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
    return rows;
}

/// The module's entry window started as the program starts it, with documents
/// and their items written through the test's own connection.
class VerwFixture : public dvltest::ModuleSuiteFixture<dvl::exciseaccomp::TfrmVerw> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::exciseaccomp::verwModule(); }

    using ModuleSuiteFixture::addDocument;
    /// Stores document nr with the values and `items` items numbered 1, 2, 3 ...,
    /// item n with "Ware n" in BV18_1 and "nkg" in BV21.
    void addDocument(int nr, const QVariantMap &values, int items) {
        addDocument(nr, values);
        dvl::db::Transaction tx(moduleDb());
        for (int n = 1; n <= items; ++n)
            ASSERT_TRUE(moduleDb().insertOrIgnore(
                dvl::exciseaccomp::verDokuAnlTable(),
                {{"BelegNr", nr}, {"Pos", n}, {"BV18_1", ware(n)}, {"BV21", QStringLiteral("%1kg").arg(n)}}));
        ASSERT_TRUE(tx.commit());
    }
    /// The text of a field of item `pos` as addMarkedItem stores it: the item's
    /// number and the field's place in the table ("3-11"), short enough for
    /// the four characters of the narrowest field.
    static QString itemText(const QString &field, int pos) {
        return QStringLiteral("%1-%2").arg(pos).arg(dvl::exciseaccomp::verDokuAnlTable().fieldIndex(field));
    }
    void addMarkedItem(int nr, int pos) {
        QVariantMap row{{"BelegNr", nr}, {"Pos", pos}};
        for (const dvl::db::Field &f : dvl::exciseaccomp::verDokuAnlTable().fields)
            if (f.type == dvl::db::FieldType::String) row.insert(f.name, itemText(f.name, pos));
        ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::exciseaccomp::verDokuAnlTable(), row));
    }
    /// A document with every text holding its field's name.
    static QVariantMap namedDocument() {
        QVariantMap values;
        for (const dvl::db::Field &f : dvl::exciseaccomp::verDokuTable().fields)
            if (f.type == dvl::db::FieldType::String) values.insert(f.name, f.name);
        return values;
    }
    static QString ware(int n) { return QStringLiteral("Ware %1").arg(n); }

    QStringList itemsOf(int nr) { return storedItems(moduleDb(), nr); }
    /// What itemsOf gives for items 1..n as addDocument stores them.
    static QStringList wares(int count) {
        QStringList rows;
        for (int n = 1; n <= count; ++n)
            rows << QStringLiteral("%1:%2").arg(n).arg(ware(n));
        return rows;
    }
    /// Changes a settings row; the running module sees the change.
    void setSettingsRow(const QString &name, const QVariantMap &values) {
        setRow(name, values);
        if (m_session) m_session->tbbenutz().refresh();
    }
};
