#pragma once

#include "modulesuite.h"
#include "supplierdef.h"
#include "suppliermodule.h"
#include "tfrmllerkl.h"

#include <QSqlQuery>

namespace suppliertest {
/// The two programs' definitions, short.
inline const dvl::supplier::SupplierVariant &lt() {
    return dvl::supplier::longTermSupplier();
}
inline const dvl::supplier::SupplierVariant &ss() {
    return dvl::supplier::singleSupplier();
}
} // namespace suppliertest

/// The tests of both supplier programs: each helper names the program it works on.
class SupplierFixture : public dvltest::ModuleSuiteFixture<dvl::supplier::TfrmLLErkl> {
protected:
    using Variant = dvl::supplier::SupplierVariant;
    using Base = dvltest::ModuleSuiteFixture<dvl::supplier::TfrmLLErkl>;

    const dvl::module::ModuleDef &moduleDef() const override {
        return m_variant == &dvl::supplier::singleSupplier() ? dvl::supplier::singleModule()
                                                             : dvl::supplier::longTermModule();
    }
    void use(const Variant &v) {
        if (m_variant != &v) m_db.close();
        m_variant = &v;
    }

    using Base::addDocument;
    using Base::document;
    using Base::start;
    /// Stores a document with these values and positions (Pos 1, 2, 3 ...).
    void addDocument(const Variant &v, int nr, const QVariantMap &values, const QStringList &positions = {}) {
        use(v);
        addDocument(nr, values);
        for (int i = 0; i < positions.size(); ++i)
            ASSERT_TRUE(moduleDb().insertOrIgnore(
                v.positions, {{"BelegNr", nr}, {"Pos", i + 1}, {"Bezeichnung", positions[i]}}));
    }
    static QStringList wares(int count, const QString &pattern = QStringLiteral("Ware %1")) {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list << pattern.arg(i);
        return list;
    }
    /// "Pos:Bezeichnung" of the document's stored positions in key order.
    QStringList positionsOf(const Variant &v, int nr) {
        use(v);
        QSqlQuery q;
        QStringList rows;
        if (moduleDb().exec(QStringLiteral("SELECT Pos, Bezeichnung FROM %1 WHERE BelegNr = ? ORDER BY Pos")
                                .arg(dvl::db::quoteIdent(v.positions.name)),
                            {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    QVariantMap document(const Variant &v, int nr) {
        use(v);
        return document(nr);
    }
    /// (name, schnittst) of every settings row, by name.
    QList<std::pair<QString, int>> settingsRows() {
        QList<std::pair<QString, int>> rows;
        QSqlQuery q;
        if (sharedDb().exec(QStringLiteral("SELECT name, schnittst FROM S_benutz ORDER BY name"), {}, &q))
            while (q.next())
                rows.append({q.value(0).toString(), q.value(1).toInt()});
        return rows;
    }
    /// Starts the program in this process as the launcher would with these arguments.
    Result start(const Variant &v, const QStringList &arguments) {
        use(v);
        return start(arguments);
    }

    const Variant *m_variant = &dvl::supplier::longTermSupplier();
};
