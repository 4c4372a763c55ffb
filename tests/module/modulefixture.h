/*
 * Gives a test its own connection to the module's database and to the shared settings table, apart
 * from the connections of the code under test. Rows are put in with the add helpers, the module or
 * session then works on the same files, and the read helpers fetch what was really stored. The
 * module's database is opened by the first helper that needs it and stays open for the rest of the
 * test. Reads that find nothing return an empty map or list instead of failing.
 */
#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "modulesuite.h"
#include "testenv.h"
#include "testmodule.h"

#include <QDate>
#include <QDir>
#include <QSqlQuery>

/// A program folder as the launcher leaves it (registry paths, Data/ with the
/// shared database) and helpers that read and write the test module's
/// database through a connection of their own.
class ModuleFixture : public dvltest::LauncherFolderFixture {
protected:
    void SetUp() override {
        LauncherFolderFixture::SetUp();
        // The noted lines live in a static list of the process, so lines of an earlier test would
        // otherwise show up in this one.
        testmodule::notedStates().clear();
    }

    QString moduleFile() const { return dataPath() + QStringLiteral("Testbeleg.abs"); }

    /// The module's database, made when missing.
    dvl::db::Database &moduleDb() {
        // Only the first call opens the file and makes the two tables; later calls return the same
        // connection.
        if (!m_db.isOpen()) {
            EXPECT_TRUE(m_db.open(moduleFile(), dvl::db::Database::Mode::CreateIfMissing));
            EXPECT_TRUE(m_db.ensureTable(testmodule::testbelegTable()));
            EXPECT_TRUE(m_db.ensureTable(testmodule::testbelegPosTable()));
        }
        return m_db;
    }

    void addDocument(int nr, const QString &name, const QDate &datum, const QStringList &positions = {},
                     const QList<int> &numbers = {}) {
        // A fatal assertion in a helper leaves only the helper, so the calling test runs on after
        // a failed insert.
        ASSERT_TRUE(moduleDb().insertOrIgnore(testmodule::testbelegTable(), {{"Belegnr", nr},
                                                                             {"Datum", datum},
                                                                             {"Name", name},
                                                                             {"Ort", "Ort " + name},
                                                                             {"Notiz", "Zeile 1\nZeile 2"},
                                                                             {"Haken", "X"},
                                                                             {"Menge", 2.5},
                                                                             {"IsLockedByUser", "J"}}));
        for (int i = 0; i < positions.size(); ++i) {
            // Without numbers the positions count from 1. With {"eins", "zwei", "vier"} and {1, 2,
            // 4} the third text is stored as Pos 4, which leaves a gap at 3.
            const int pos = i < numbers.size() ? numbers[i] : i + 1;
            ASSERT_TRUE(moduleDb().insertOrIgnore(testmodule::testbelegPosTable(),
                                                  {{"BelegNr", nr}, {"Pos", pos}, {"Text", positions[i]}}));
        }
    }
    /// The standard documents: 5 with three positions, 6 with two.
    void addStandardDocuments() {
        addDocument(5, QStringLiteral("Fünf"), QDate(2024, 3, 1), {"A", "B", "C"});
        addDocument(6, QStringLiteral("Sechs"), QDate(2024, 3, 2), {"X", "Y"});
    }

    /// The stored document, empty when missing.
    QVariantMap document(int nr) {
        dvl::db::Table t(moduleDb(), testmodule::testbelegTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    QList<int> documentNumbers() {
        dvl::db::Table t(moduleDb(), testmodule::testbelegTable());
        // Key order makes the result comparable with a literal list such as {5, 6, 7}, whatever
        // order the documents were stored in.
        t.setOrder(dvl::db::Table::Order::Key);
        QList<int> numbers;
        if (t.open())
            for (t.first(); !t.eof(); t.next())
                numbers << t.value("Belegnr").toInt();
        return numbers;
    }
    /// "Pos:Text" of the document's positions in their stored order.
    QStringList positionsOf(int nr) {
        dvl::db::Table t(moduleDb(), testmodule::testbelegPosTable());
        t.setFilter({{"BelegNr", nr}});
        QStringList rows;
        // A table that cannot be opened gives the same empty list as a number without positions.
        if (t.open())
            for (t.first(); !t.eof(); t.next())
                rows << QStringLiteral("%1:%2").arg(t.value("Pos").toInt()).arg(t.text("Text"));
        return rows;
    }
    /// Stores a settings row as another program (the launcher, a module) left it.
    void addSettingsRow(const QString &name, int zeile, int schnittst = 0, int kopien = 1,
                        const QString &orientation = QStringLiteral("Hochformat")) {
        // The fixed spalte of -3 differs from the 0 of a row the module makes itself, so the two
        // kinds of row can be told apart.
        ASSERT_TRUE(sharedDb().insertOrIgnore(dvl::db::sBenutzTable(), {{"name", name},
                                                                        {"schnittst", schnittst},
                                                                        {"zeile", zeile},
                                                                        {"spalte", -3},
                                                                        {"Anzahl_Kopien", kopien},
                                                                        {"Orientation", orientation}}));
    }
    /// The settings row of that name, empty when missing.
    QVariantMap settingsRow(const QString &name) {
        dvl::db::Table t(sharedDb(), dvl::db::sBenutzTable());
        if (!t.open() || !t.findKey({name})) return {};
        return t.record();
    }
    int settingsRowCount() {
        QSqlQuery q;
        // A failed query gives -1, which no real count can be, so it is not mistaken for an empty
        // table.
        if (!sharedDb().exec(QStringLiteral("SELECT COUNT(*) FROM \"S_benutz\""), {}, &q) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    dvl::db::Database m_db;
};
