#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "module/modulesession.h"
#include "print/printers.h"
#include "print/printjob.h"
#include "print/printwindowbase.h"
#include "settings/registry.h"
#include "supplierdef.h"
#include "suppliermodule.h"
#include "testenv.h"
#include "tfrmllerkl.h"

#include <QDate>
#include <QSqlQuery>

namespace suppliertest {
using Result = dvl::module::EntryWindow::StartResult;
/// The two programs' definitions, short.
inline const dvl::supplier::SupplierVariant &lt() {
    return dvl::supplier::longTermSupplier();
}
inline const dvl::supplier::SupplierVariant &ss() {
    return dvl::supplier::singleSupplier();
}
} // namespace suppliertest

/// A program folder as the launcher leaves it, the launcher's sign held, the
/// PDF target as the only printer, and helpers that read and write a supplier
/// module's database through a connection of their own.
class SupplierFixture : public dvltest::SuiteFixture {
protected:
    using Variant = dvl::supplier::SupplierVariant;

    void SetUp() override {
        SuiteFixture::SetUp();
        writeRegistryPaths();
        QDir().mkpath(dataPath());
        pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
        dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);
        ASSERT_TRUE(
            dvl::db::openSharedDatabase(m_shared, dataPath(), dvl::db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(m_sign.acquire());
        dvl::print::Printers::setSystemPrintersForTest(QStringList{});
        dvl::print::PrintWindowBase::justieren = nullptr;
    }
    void TearDown() override {
        window.reset();
        session.reset();
        m_db.close();
        m_sign.release();
        dvl::print::Printers::setSystemPrintersForTest(std::nullopt);
        dvl::print::PrintWindowBase::setDefaultJobSinkForTest(nullptr);
        SuiteFixture::TearDown();
    }

    /// The module's database, made when missing.
    dvl::db::Database &moduleDb(const Variant &v) {
        if (!m_db.isOpen()) {
            EXPECT_TRUE(m_db.open(dataPath() + v.database, dvl::db::Database::Mode::CreateIfMissing));
            EXPECT_TRUE(m_db.ensureTable(v.master));
            EXPECT_TRUE(m_db.ensureTable(v.positions));
        }
        return m_db;
    }
    /// Stores a document with these values and positions (Pos 1, 2, 3 ...).
    void addDocument(const Variant &v, int nr, const QVariantMap &values, const QStringList &positions = {}) {
        QVariantMap row = values;
        row.insert("BelegNummer", nr);
        row.insert("BelegDatum", QDate(2024, 3, 1));
        ASSERT_TRUE(moduleDb(v).insertOrIgnore(v.master, row));
        for (int i = 0; i < positions.size(); ++i)
            ASSERT_TRUE(moduleDb(v).insertOrIgnore(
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
        QSqlQuery q;
        QStringList rows;
        if (moduleDb(v).exec(QStringLiteral("SELECT Pos, Bezeichnung FROM %1 WHERE BelegNr = ? ORDER BY Pos")
                                 .arg(dvl::db::quoteIdent(v.positions.name)),
                             {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    QVariantMap document(const Variant &v, int nr) {
        dvl::db::Table t(moduleDb(v), v.master);
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    /// (name, schnittst) of every settings row, by name.
    QList<std::pair<QString, int>> settingsRows() {
        QList<std::pair<QString, int>> rows;
        QSqlQuery q;
        if (m_shared.exec(QStringLiteral("SELECT name, schnittst FROM S_benutz ORDER BY name"), {}, &q))
            while (q.next())
                rows.append({q.value(0).toString(), q.value(1).toInt()});
        return rows;
    }
    void setSettings(const QString &name, const QVariantMap &values) {
        for (auto it = values.begin(); it != values.end(); ++it)
            ASSERT_TRUE(m_shared.exec(QStringLiteral("UPDATE S_benutz SET %1 = ? WHERE name = ?")
                                          .arg(dvl::db::quoteIdent(it.key())),
                                      {it.value(), name}));
    }

    /// Starts the module in this process as the launcher would with these arguments.
    dvl::module::EntryWindow::StartResult start(const Variant &v, const QStringList &arguments) {
        window.reset();
        session.reset();
        const dvl::module::ModuleDef &def = &v == &dvl::supplier::longTermSupplier()
                                                ? dvl::supplier::longTermModule()
                                                : dvl::supplier::singleModule();
        session = std::make_unique<dvl::module::ModuleSession>(def);
        window = std::make_unique<dvl::supplier::TfrmLLErkl>(session->context(), v);
        return window->FormCreate(arguments);
    }

    std::unique_ptr<dvl::module::ModuleSession> session;
    std::unique_ptr<dvl::supplier::TfrmLLErkl> window;
    QString pdfFolder;
    dvl::db::Database m_db;
    dvl::db::Database m_shared;
    dvl::LauncherSign m_sign;
};
