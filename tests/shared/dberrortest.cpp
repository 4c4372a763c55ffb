// German messages for what SQLite reports, and cutting text to a field's size.
#include "db/database.h"
#include "testenv.h"

#include <QFile>
#include <QSqlQuery>
#include <sqlite3.h>

#include <cerrno>
#include <functional>

using namespace dvl::db;

namespace {

// The message is built from the result code, the system's errno, the file path and the engine's
// own text. All cases get the same path and engine text, so only code and errno make the
// difference.
TEST(GermanDbErrorTest, everyResultCodeGetsItsGermanText) {
    struct Case {
        int code;
        // Splits cases that share a code: SQLITE_CANTOPEN with EACCES names the missing
        // permission, with ENOENT it does not. A failed write with ENOSPC or EFBIG reads as a full
        // disk. It is 0 where the system reported no error.
        int systemErrno;
        const char *text;
    };
    // Extended codes such as SQLITE_READONLY_DIRECTORY get the text of their main code. A
    // trigger's text is passed on unchanged because the trigger itself words it for the user.
    const Case cases[] = {
        {SQLITE_FULL, 0, "Der Datenträger ist voll."},
        {SQLITE_IOERR_WRITE, ENOSPC, "Der Datenträger ist voll."},
        {SQLITE_IOERR_WRITE, EFBIG, "Der Datenträger ist voll."},
        {SQLITE_IOERR_READ, EIO,
         "Beim Lesen oder Schreiben der Datenbank \"/d/B.abs\" ist ein Ein-/Ausgabefehler aufgetreten."},
        {SQLITE_READONLY, 0,
         "Die Datei \"/d/B.abs\" ist schreibgeschützt oder liegt in einem schreibgeschützten Ordner."},
        {SQLITE_READONLY_DIRECTORY, 0,
         "Die Datei \"/d/B.abs\" ist schreibgeschützt oder liegt in einem schreibgeschützten Ordner."},
        {SQLITE_CORRUPT, 0, "Die Datei \"/d/B.abs\" ist beschädigt."},
        {SQLITE_NOTADB, 0, "Die Datei \"/d/B.abs\" ist keine Datenbank oder ist beschädigt."},
        {SQLITE_CANTOPEN, ENOENT, "Die Datei \"/d/B.abs\" kann nicht geöffnet werden."},
        {SQLITE_CANTOPEN, EACCES, "Die Datei \"/d/B.abs\" kann nicht geöffnet werden: keine Berechtigung."},
        {SQLITE_BUSY, 0,
         "Die Datenbank \"/d/B.abs\" ist von einem anderen Programm gesperrt. Bitte versuchen Sie es später "
         "noch einmal."},
        {SQLITE_LOCKED, 0,
         "Die Datenbank \"/d/B.abs\" ist von einem anderen Programm gesperrt. Bitte versuchen Sie es später "
         "noch einmal."},
        {SQLITE_CONSTRAINT_UNIQUE, 0,
         "Schlüsselverletzung: ein Datensatz mit diesem Schlüssel ist bereits vorhanden."},
        {SQLITE_CONSTRAINT_TRIGGER, 0, "Text des Triggers"},
        {SQLITE_NOMEM, 0, "Es ist nicht genügend Arbeitsspeicher vorhanden."},
        {SQLITE_PERM, 0, "Der Zugriff auf die Datenbank \"/d/B.abs\" wurde verweigert."},
        {SQLITE_ERROR, 0, "Datenbankfehler: Die Datenbank \"/d/B.abs\" meldet den Fehlercode 1."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // The trigger's text goes into every case on purpose: if it turned up under another code,
        // the comparison would fail. SQLITE_ERROR with a text that is not recognised shows the
        // code number 1 instead.
        EXPECT_EQ(germanDbError({c.code, c.systemErrno, QStringLiteral("/d/B.abs"),
                                 QStringLiteral("Text des Triggers")}),
                  QString::fromUtf8(c.text));
    }
    // What a statement finds missing in the file is named.
    EXPECT_EQ(
        germanDbError({SQLITE_ERROR, 0, QStringLiteral("/d/B.abs"), QStringLiteral("no such table: Belege")}),
        QStringLiteral("Datenbankfehler: In der Datenbank \"/d/B.abs\" fehlt die Tabelle \"Belege\"."));
    // Without a path the sentence drops the quoted file name and still names the missing field.
    EXPECT_EQ(germanDbError({SQLITE_ERROR, 0, QString(), QStringLiteral("no such column: Ort")}),
              QStringLiteral("Datenbankfehler: In der Datenbank fehlt das Feld \"Ort\"."));
}

class DbFailureTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
    }
    QString file() const { return dataPath() + QStringLiteral("B.abs"); }
};

// Produces real failures instead of made-up codes: each case puts something unusable at the file's
// path, then opens and reads it. The text must come out in German whichever step fails.
TEST_F(DbFailureTest, realFailuresReachTheUserInGermanOnly) {
    struct Case {
        const char *what;
        // Gets the path and leaves the broken file or folder there. The path is cleared before
        // each call.
        std::function<void(const QString &)> prepare;
        // Holds %1 where the path belongs, as the data folder is known only at run time.
        const char *expected;
    };
    // The first file is 8192 bytes of 'x'. It lacks the header every SQLite file starts with, so
    // it counts as no database and not as a damaged one.
    const Case cases[] = {
        {"no database", [](const QString &f) { dvltest::writeFile(f, QByteArray(8192, 'x')); },
         "Die Datei \"%1\" ist keine Datenbank oder ist beschädigt."},
        {"a damaged page",
         [](const QString &f) {
             {
                 // The inner block closes the database before the file is changed by hand. A
                 // failed ASSERT in here leaves only this lambda, not the test.
                 Database db;
                 ASSERT_TRUE(db.open(f, Database::Mode::CreateIfMissing));
                 // With a rollback journal the committed pages go into the main file. In a
                 // write-ahead log an intact copy of the page could hide the damage.
                 ASSERT_TRUE(db.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
                 ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
                 ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (zeroblob(20000))")));
             }
             QFile raw(f);
             ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
             // The table's root page: garbage where its header is.
             raw.seek(4096);
             // With pages of 4096 bytes, offset 4096 is the start of page 2, where the only table
             // has its root. 0xff is no valid page type, so reading the table fails while the file
             // header stays intact.
             raw.write(QByteArray(64, char(0xff)));
         },
         "Die Datei \"%1\" ist beschädigt."},
        {"a folder in its place", [](const QString &f) { QDir().mkpath(f); },
         "Die Datei \"%1\" kann nicht geöffnet werden."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a file or a folder at this path, and each needs its own
        // way of removal.
        QFile::remove(file());
        QDir(file()).removeRecursively();
        c.prepare(file());
        Database db;
        const bool opened = db.open(file());
        // SQLite reads little of a file on opening, so damage may show only in the query, either
        // when it is run or when its first row is fetched. Both ways must leave their message in
        // lastError.
        if (opened) {
            QSqlQuery q;
            EXPECT_FALSE(db.exec(QStringLiteral("SELECT * FROM t"), {}, &q) && q.next());
        }
        EXPECT_EQ(db.lastError(), QString::fromUtf8(c.expected).arg(file()));
    }
}

TEST_F(DbFailureTest, aWriteToAReadOnlyDatabaseSaysSo) {
    Database db;
    ASSERT_TRUE(db.open(file(), Database::Mode::CreateIfMissing));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
    // Makes the connection itself refuse writes with SQLITE_READONLY. File permissions would not
    // do, since they do not stop a test run as root.
    ASSERT_TRUE(db.exec(QStringLiteral("PRAGMA query_only=1")));
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES ('x')")));
    EXPECT_EQ(db.lastError(), QStringLiteral("Die Datei \"%1\" ist schreibgeschützt oder liegt in einem "
                                             "schreibgeschützten Ordner.")
                                  .arg(file()));
}

// Sizes count UTF-16 units, so a cut can fall between the two halves of a surrogate pair. In that
// case the whole character goes and the result is one unit shorter than allowed.
TEST(CutTextTest, aCharacterOutsideTheBasicPlaneIsNeverSplit) {
    const QString clef = QString::fromUcs4(U"\U0001D11E"); // two UTF-16 units
    struct Case {
        QString text;
        int size;
        QString cut;
    };
    // "ab" plus the clef has 4 units. Size 3 would keep half of the clef, so "ab" remains; size 4
    // keeps it all. At size 1 nothing is left of a leading clef. Umlauts and ß take one unit each
    // and are cut like plain letters.
    const Case cases[] = {
        {QStringLiteral("ab") + clef, 3, QStringLiteral("ab")},
        {QStringLiteral("ab") + clef, 4, QStringLiteral("ab") + clef},
        {clef + QStringLiteral("x"), 1, QString()},
        {QStringLiteral("Größe"), 3, QStringLiteral("Grö")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cutText(c.text, c.size), c.cut) << c.size;
        // Storing a value must cut it at the same place as cutText, or the text shown and the text
        // stored would differ.
        EXPECT_EQ(toStorage(strField("F", c.size), c.text).toString(), c.cut);
    }
}

} // namespace
