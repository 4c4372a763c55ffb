/*
 * Checks opening a database file, counting the connections to it across processes, creating the
 * shared tables, binding values and rolling back. The count is asked for both through an open
 * Database and by path alone, which also works when this process has no connection left. For a
 * second process the fixture starts a helper program that opens the same file and holds it until
 * it is killed.
 */
#include "db/database.h"
#include "db/shareddb.h"
#include "testenv.h"

#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include <csignal>

using namespace dvl::db;

namespace {

class DatabaseTest : public dvltest::SuiteFixture {
protected:
    QString file() const { return dataPath() + QStringLiteral("Test.abs"); }
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
    }
    // Starts the helper that holds one connection to the file.
    std::unique_ptr<QProcess> startHolder() {
        // The caller owns the process and must keep the pointer for as long as the connection is
        // to count. The checks use EXPECT because ASSERT needs a function that returns void.
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(CONNHOLDER_PATH), {file()});
        EXPECT_TRUE(p->waitForStarted(5000));
        // The helper prints its line only after its open succeeded, so once the line is read its
        // connection can be counted without a race.
        EXPECT_TRUE(p->waitForReadyRead(5000));
        EXPECT_EQ(p->readLine().trimmed(), QByteArray("ready"));
        return p;
    }
};

TEST_F(DatabaseTest, twoOpenDatabasesInOneProcessCountTwo) {
    Database a, b;
    ASSERT_TRUE(a.open(file(), Database::Mode::CreateIfMissing));
    EXPECT_EQ(a.connectionCount(), 1);
    ASSERT_TRUE(b.open(file()));
    // The static form asks by path and sees both objects, so connections within one process count
    // singly and not as one per process.
    EXPECT_EQ(Database::connectionCount(file()), 2);
    b.close();
    EXPECT_EQ(a.connectionCount(), 1);
}

TEST_F(DatabaseTest, childProcessConnectionCountsUntilItIsKilled) {
    Database own;
    ASSERT_TRUE(own.open(file(), Database::Mode::CreateIfMissing));
    // SIGKILL gives the helper no chance to close its database, so the count must drop through the
    // end of the process alone.
    auto holder = startHolder();
    EXPECT_EQ(Database::connectionCount(file()), 2);
    ::kill(pid_t(holder->processId()), SIGKILL);
    // The connection lasts until the process has really ended; counting before that could still
    // find two.
    ASSERT_TRUE(holder->waitForFinished(5000));
    EXPECT_EQ(Database::connectionCount(file()), 1);
}

// If the child inherited an open descriptor of the database, the file would still count as in use
// for as long as the child runs, even after the parent has closed it.
TEST_F(DatabaseTest, startedChildDoesNotInheritTheConnection) {
    auto db = std::make_unique<Database>();
    ASSERT_TRUE(db->open(file(), Database::Mode::CreateIfMissing));
    QProcess child;
    child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("5")});
    ASSERT_TRUE(child.waitForStarted(5000));
    // Closes the database while the child is still sleeping, which is the moment the test is
    // about.
    db.reset();
    EXPECT_EQ(Database::connectionCount(file()), 0);
    child.kill();
    child.waitForFinished(5000);
}

TEST_F(DatabaseTest, openExistingRefusesAMissingFileAndCreatesNothing) {
    Database db;
    EXPECT_FALSE(db.open(file()));
    // The refused open must not leave an empty file behind, or the next open would find one and
    // succeed.
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("nicht gefunden")));
}

TEST_F(DatabaseTest, sharedDatabaseGetsItsTablesWithTheirFields) {
    Database db;
    ASSERT_TRUE(openSharedDatabase(db, dataPath(), Database::Mode::CreateIfMissing));
    EXPECT_TRUE(QFile::exists(dataPath() + QStringLiteral("DovarisLight.abs")));
    EXPECT_EQ(db.columns(QStringLiteral("S_benutz")),
              (QStringList{"name", "schnittst", "zeile", "spalte", "Anzahl_Kopien", "Orientation"}));
    EXPECT_EQ(db.columns(QStringLiteral("S_bearb")).first(), QStringLiteral("Kurzname"));
}

TEST_F(DatabaseTest, valuesAreBoundNotPastedIntoSql) {
    Database db;
    ASSERT_TRUE(openSharedDatabase(db, dataPath(), Database::Mode::CreateIfMissing));
    const QString evil = QStringLiteral("X'); DROP TABLE S_bearb; --");
    ASSERT_TRUE(db.insertOrIgnore(sBenutzTable(), {{"name", evil}, {"schnittst", 0}}));
    EXPECT_TRUE(db.tableExists(QStringLiteral("S_bearb")));
    QSqlQuery q;
    ASSERT_TRUE(db.exec(QStringLiteral("SELECT name FROM S_benutz"), {}, &q));
    ASSERT_TRUE(q.next());
    // The text has 27 characters, so cutting it to 30 leaves it whole: quote, semicolon and dashes
    // must come back as they went in.
    EXPECT_EQ(q.value(0).toString(), evil.left(30));
}

TEST_F(DatabaseTest, transactionRollsBackUnlessCommitted) {
    Database db;
    ASSERT_TRUE(openSharedDatabase(db, dataPath(), Database::Mode::CreateIfMissing));
    {
        // The block ends the transaction without a commit, so its destructor has to undo the
        // insert before the rows are counted.
        Transaction t(db);
        ASSERT_TRUE(t.isActive());
        ASSERT_TRUE(db.insertOrIgnore(sBenutzTable(), {{"name", "A"}}));
    }
    QSqlQuery q;
    ASSERT_TRUE(db.exec(QStringLiteral("SELECT COUNT(*) FROM S_benutz"), {}, &q));
    q.next();
    EXPECT_EQ(q.value(0).toInt(), 0);
}

} // namespace
