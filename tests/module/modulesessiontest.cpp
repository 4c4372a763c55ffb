/*
 * Runs a ModuleSession inside the test process and checks what copying, deleting, creating and the
 * settings rows leave in the database. Documents are written through the fixture's connection, the
 * session opens the same files with its own, and results are read back through the fixture, so
 * only what was really stored counts. Failures are provoked in the database itself, by triggers or
 * a file size limit, and must leave it as it was before the call.
 */
#include "module/modulesession.h"
#include "modulefixture.h"

#include <QFileInfo>
#include <sys/resource.h>

using namespace dvl;
using module::ModuleSession;

namespace {

class ModuleSessionTest : public ModuleFixture {
protected:
    // Uses EXPECT because GoogleTest's fatal assertions work only in functions that return void. A
    // second call would replace the session and leave earlier references dangling.
    ModuleSession &open() {
        m_session = std::make_unique<ModuleSession>(testmodule::testModule());
        EXPECT_TRUE(m_session->open()) << m_session->lastError().toStdString();
        return *m_session;
    }
    void TearDown() override {
        // The session ends before the base fixture is torn down, so it does not outlive the folder
        // and files it works on.
        m_session.reset();
        ModuleFixture::TearDown();
    }
    std::unique_ptr<ModuleSession> m_session;
};

TEST_F(ModuleSessionTest, copyCarriesEveryFieldButNumberDateAndTheFieldLeftEmpty) {
    // The text has 31 characters and is cut to 30, the full size of the field Name. Its umlauts
    // take more than one byte in UTF-8, so a copy that counted bytes would lose the end.
    const QString fullWidth = QStringLiteral("Müller & Söhne Außenhandel GmbH").left(30);
    // A date far from today shows both that the copy gets a new one and that the source keeps its
    // own.
    addDocument(5, fullWidth, QDate(2020, 2, 29), {"A", "B", "C"});
    ModuleSession &s = open();
    ASSERT_TRUE(s.copyDocument(5, 7)) << s.lastError().toStdString();

    QVariantMap source = document(5), copy = document(7);
    EXPECT_EQ(copy.value("Belegnr").toInt(), 7);
    EXPECT_EQ(copy.value("Datum").toDate(), QDate::currentDate());
    EXPECT_TRUE(copy.value("IsLockedByUser").isNull());
    EXPECT_EQ(copy.value("Name").toString(), fullWidth);
    for (const char *field : {"Belegnr", "Datum", "IsLockedByUser"}) {
        source.remove(field);
        copy.remove(field);
    }
    EXPECT_EQ(copy, source);
    EXPECT_EQ(document(5).value("Datum").toDate(), QDate(2020, 2, 29));
    // The tables stand on the copy, the position list on its positions.
    EXPECT_EQ(s.master().value("Belegnr").toInt(), 7);
    EXPECT_EQ(s.positions()->recordCount(), 3);
}

TEST_F(ModuleSessionTest, copyKeepsEveryPositionAlsoBehindAGap) {
    // The numbers 1, 2 and 4 catch a copy that stops at the first missing number, and also one
    // that renumbers: the copy must keep 4.
    addDocument(5, "Fünf", QDate(2024, 1, 1), {"eins", "zwei", "vier"}, {1, 2, 4});
    ModuleSession &s = open();
    ASSERT_TRUE(s.copyDocument(5, 8));
    EXPECT_EQ(positionsOf(8), (QStringList{"1:eins", "2:zwei", "4:vier"}));
    EXPECT_EQ(positionsOf(5), (QStringList{"1:eins", "2:zwei", "4:vier"}));
}

TEST_F(ModuleSessionTest, aFailedCopyStoresNothing) {
    addStandardDocuments();
    // The trigger is stored in the database, so it fires for the session's connection as well,
    // although the fixture's connection creates it. It lets position 1 of the copy pass and
    // refuses position 2, so the rows already written must be rolled back together.
    ModuleSession &s = open();
    // The second position of the copy cannot be stored.
    ASSERT_TRUE(moduleDb().exec(QStringLiteral("CREATE TRIGGER kaputt BEFORE INSERT ON \"TestbelegPos\" "
                                               "WHEN NEW.\"BelegNr\" = 7 AND NEW.\"Pos\" = 2 "
                                               "BEGIN SELECT RAISE(ABORT, 'Datenträger defekt'); END")));
    EXPECT_FALSE(s.copyDocument(5, 7));
    // The message is a fixed sentence, a carriage return and then the reason given by the
    // database.
    EXPECT_TRUE(s.lastError().startsWith(
        QStringLiteral("Der Beleg 5 konnte nicht nach 7 kopiert werden; es wurde nichts gespeichert.\r")));
    EXPECT_TRUE(s.lastError().contains(QStringLiteral("Datenträger defekt")));
    EXPECT_TRUE(document(7).isEmpty());
    EXPECT_TRUE(positionsOf(7).isEmpty());
    EXPECT_FALSE(moduleDb().inTransaction());
}

// Files of this process may not grow beyond `bytes` while it lives (the
// programs ignore SIGXFSZ, so a write past it fails like one on a full disk).
class FileSizeLimit {
public:
    // The limit holds for the whole process, so the object should live only around the call under
    // test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit is lowered. With the hard limit kept, an ordinary process may raise
        // the soft one again, which the destructor relies on.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

TEST_F(ModuleSessionTest, aCopyOntoAFullDiskSaysSoAndStoresNothing) {
    addDocument(5, QStringLiteral("Fünf"), QDate(2024, 3, 1));
    // About 200 KB of positions: the copy cannot fit below the limit.
    ASSERT_TRUE(moduleDb().exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
        "INSERT INTO \"TestbelegPos\" (\"BelegNr\", \"Pos\", \"Text\") SELECT 5, i, printf('%040d', i) FROM n")));
    ModuleSession &s = open();
    // Everything written so far is in the database file: the copy's pages are
    // the only ones to grow the log.
    ASSERT_TRUE(moduleDb().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    ASSERT_EQ(QFileInfo(moduleFile() + QStringLiteral("-wal")).size(), 0);
    // Starts as true so that only a reported failure passes. The result is carried out of the
    // block because the checks should run with the limit lifted.
    bool copied = true;
    {
        // 64 * 1024 is 65,536 bytes, while the texts alone are 4000 times 40, or 160,000
        // characters. The log therefore reaches the limit in the middle of the copy, not at its
        // first row.
        FileSizeLimit limit(64 * 1024);
        copied = s.copyDocument(5, 7);
    }
    EXPECT_FALSE(copied);
    EXPECT_EQ(s.lastError(), QStringLiteral("Der Beleg 5 konnte nicht nach 7 kopiert werden; es wurde nichts "
                                            "gespeichert.\rDer Datenträger ist voll."));
    EXPECT_TRUE(document(7).isEmpty());
    EXPECT_TRUE(positionsOf(7).isEmpty());
    EXPECT_EQ(positionsOf(5).size(), 4000);
    {
        QSqlQuery q;
        // SQLite answers with the single row "ok" when it finds no damage. The braces end the
        // query before the next copy writes.
        ASSERT_TRUE(moduleDb().exec(QStringLiteral("PRAGMA integrity_check"), {}, &q) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    }
    // Room again: the same copy goes through.
    EXPECT_TRUE(s.copyDocument(5, 7)) << s.lastError().toStdString();
    EXPECT_FALSE(document(7).isEmpty());
    EXPECT_EQ(positionsOf(7).size(), 4000);
}

TEST_F(ModuleSessionTest, deleteRemovesTheDocumentAndOnlyItsPositions) {
    addStandardDocuments();
    ModuleSession &s = open();
    ASSERT_TRUE(s.findDocument(5));
    ASSERT_TRUE(s.deleteDocument(5));
    EXPECT_TRUE(document(5).isEmpty());
    EXPECT_TRUE(positionsOf(5).isEmpty());
    EXPECT_EQ(positionsOf(6), (QStringList{"1:X", "2:Y"}));
}

TEST_F(ModuleSessionTest, aFailedDeleteKeepsThePositionsToo) {
    addStandardDocuments();
    ModuleSession &s = open();
    // The trigger refuses the delete of the document row, so positions removed in the same call
    // have to come back.
    ASSERT_TRUE(moduleDb().exec(QStringLiteral("CREATE TRIGGER kaputt BEFORE DELETE ON \"Testbeleg\" "
                                               "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
    EXPECT_FALSE(s.deleteDocument(5));
    EXPECT_TRUE(s.lastError().startsWith(
        QStringLiteral("Der Beleg 5 konnte nicht gelöscht werden; es wurde nichts gelöscht.")));
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(positionsOf(5), (QStringList{"1:A", "2:B", "3:C"}));
}

TEST_F(ModuleSessionTest, newDocumentGetsItsNumberAndTodayAlsoAsText) {
    ModuleSession &s = open();
    ASSERT_TRUE(s.createDocument(3));
    EXPECT_EQ(document(3).value("Datum").toDate(), QDate::currentDate());
    // The value follows the type of the field: a text field gets the date as dd.MM.yyyy, which
    // fills its 10 characters exactly, and a date field gets a real date.
    EXPECT_EQ(ModuleSession::today(db::strField("datum", 10)),
              QVariant(QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_EQ(ModuleSession::today(db::dateField("Datum")), QVariant(QDate::currentDate()));
}

TEST_F(ModuleSessionTest, settingsRowsGetTheirStartValuesAndExistingRowsStayUntouched) {
    // None of these values is a start value, so a row that was overwritten would show at once.
    addSettingsRow("TESTBELEG", 15, 2, 4, "Querformat");
    ModuleSession &s = open();
    ASSERT_TRUE(s.ensureSettingsRows());
    const QVariantMap kept = settingsRow("TESTBELEG");
    EXPECT_EQ(kept.value("zeile").toInt(), 15);
    EXPECT_EQ(kept.value("schnittst").toInt(), 2);
    EXPECT_EQ(kept.value("Orientation").toString(), "Querformat");
    const QVariantMap made = settingsRow("TESTBELEG RUECKSEITE");
    EXPECT_EQ(made.value("schnittst").toInt(), 0);
    EXPECT_EQ(made.value("zeile").toInt(), 0);
    EXPECT_EQ(made.value("spalte").toInt(), 0);
    EXPECT_EQ(made.value("Anzahl_Kopien").toInt(), 1);
    EXPECT_EQ(made.value("Orientation").toString(), "Hochformat");
    // The session's own table must find the new row too, not just a fresh connection.
    EXPECT_TRUE(s.tbbenutz().findKey({"TESTBELEG RUECKSEITE"}));
}

TEST_F(ModuleSessionTest, twoProgramsCreatingTheSameRowsDoNotClash) {
    // A module whose row name is longer than the field and whose rows start on
    // the default printer.
    static const module::ModuleDef def = [] {
        module::ModuleDef d = testmodule::testModule();
        d.settingsRows = {{.name = "Langzeiterklärung10_15", .schnittst = -1},
                          {.name = "Langzeiterklärung10_15 Listings", .schnittst = -1}};
        return d;
    }();
    ModuleSession first(def), second(def);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    // The second session finds the rows made by the first and must take that as success. The third
    // call repeats it for the session that made them.
    ASSERT_TRUE(first.ensureSettingsRows());
    ASSERT_TRUE(second.ensureSettingsRows()) << second.lastError().toStdString();
    ASSERT_TRUE(first.ensureSettingsRows());
    EXPECT_EQ(settingsRowCount(), 2);
    // The name "Langzeiterklärung10_15 Listings" has 31 characters and is stored cut to 30,
    // without its last letter.
    EXPECT_EQ(settingsRow("Langzeiterklärung10_15 Listing").value("schnittst").toInt(), -1);
    // A search with the uncut name must still find the cut row; otherwise the module would miss
    // its own row and try to add it again.
    EXPECT_TRUE(first.tbbenutz().findKey({"Langzeiterklärung10_15 Listings"}));
}

} // namespace
