#pragma once

#include "db/tabledef.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;

namespace dvl::db {

/// Double-quotes an identifier for SQL (table, field and index names).
QString quoteIdent(const QString &name);

/// The text cut to at most `size` UTF-16 units, never inside a surrogate
/// pair: a character that does not fit whole is left out.
QString cutText(const QString &text, qsizetype size);

/// Turns a value into the form it is stored in for that field (strings cut to
/// the field's size, dates as ISO text, Booleans as 0/1, currency scaled).
QVariant toStorage(const Field &field, const QVariant &value);
/// Turns a stored value back into its field's kind (QDate, bool, double ...).
QVariant fromStorage(const Field &field, const QVariant &stored);

/// One open database file: one connection of the suite to it. The file keeps
/// the name the suite gives it ("DovarisLight.abs", "Ursprung.abs" ...); inside
/// it is SQLite in WAL mode with a busy timeout, so several programs can have it
/// open at once. Every open Database holds one slot of a byte-lock file beside
/// the database, which lets any process count the live connections to the file.
class Database {
public:
    enum class Mode { OpenExisting, CreateIfMissing };

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    /// Opens the file; OpenExisting fails when it does not exist.
    bool open(const QString &fileName, Mode mode = Mode::OpenExisting);
    void close();
    bool isOpen() const;
    QString fileName() const { return m_fileName; }
    QSqlDatabase &sql() { return m_db; }

    /// Creates the table and its indexes when missing, and adds fields missing
    /// from an older file; a plain index stored over other fields is made again.
    bool ensureTable(const TableDef &def);
    bool tableExists(const QString &name);
    /// Names of the columns a stored table has.
    QStringList columns(const QString &table);

    /// Runs a statement with bound values; false and lastError() on failure.
    /// A result is read forwards only (next()).
    bool exec(const QString &sql, const QVariantList &binds = {}, QSqlQuery *result = nullptr);

    /// Inserts a row unless a row with the same unique key exists; true when
    /// the row exists afterwards.
    bool insertOrIgnore(const TableDef &def, const QVariantMap &values);

    /// Copies the rows whose fields equal `match` (field name -> value) into new
    /// rows, in key order. Fields named in `changes` get those values, fields
    /// named in `leaveEmpty` stay null, every other field keeps its stored value
    /// unchanged. The number of rows copied, -1 on failure; `match` must not be
    /// empty. Run it inside a Transaction when it is part of a larger change.
    int copyRows(const TableDef &def, const QVariantMap &match, const QVariantMap &changes,
                 const QStringList &leaveEmpty = {});
    /// Deletes the rows whose fields equal `match` (not empty); the number of
    /// rows deleted, -1 on failure.
    int deleteRows(const TableDef &def, const QVariantMap &match);
    /// Sets the fields named in `values` of the rows whose fields equal `match`
    /// (not empty); the number of rows changed, -1 on failure.
    int updateRows(const TableDef &def, const QVariantMap &match, const QVariantMap &values);

    bool beginTransaction();
    bool commit();
    bool rollback();
    bool inTransaction() const { return m_inTransaction; }
    /// Rolling back keeps the error of the statement or COMMIT that failed in
    /// the transaction as lastError().

    /// German text of the last failure.
    QString lastError() const { return m_lastError; }

    /// Live connections to the database file, counted across processes.
    int connectionCount() const;
    static int connectionCount(const QString &fileName);

private:
    void setError(const QString &text) { m_lastError = text; }
    /// Whether the stored index of that name is over these fields (or not there).
    bool sameIndexFields(const QString &index, const QStringList &fields);
    QString m_fileName;
    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_lastError;
    /// Whether SQLite ended the running transaction by itself.
    bool transactionEndedBySqlite() const;
    bool m_inTransaction = false;
    bool m_transactionFailed = false; ///< a statement of the running transaction failed
    int m_lockFd = -1;
    int m_lockSlot = -1;
};

/// Runs work in one transaction: rolled back unless commit() succeeds.
class Transaction {
public:
    explicit Transaction(Database &db) : m_db(db), m_active(db.beginTransaction()) {}
    ~Transaction() {
        if (m_active)
            m_db.rollback();
    }
    bool isActive() const { return m_active; }
    bool commit() {
        if (!m_active)
            return false;
        m_active = false;
        if (m_db.commit())
            return true;
        m_db.rollback();
        return false;
    }

private:
    Database &m_db;
    bool m_active;
};

/// A failed database call as SQLite reported it.
struct DbFailure {
    int code = 0;        ///< SQLite result code, extended where known (SQLITE_FULL, SQLITE_IOERR_WRITE ...)
    int systemErrno = 0; ///< errno of the failed system call, 0 when none
    QString fileName;    ///< the database file
    QString sqliteText;  ///< SQLite's own text, shown only for a trigger's RAISE()
};

/// The German message a user is shown for a failed database call: the one
/// place where SQLite's errors are put into words.
QString germanDbError(const DbFailure &failure);

/// SQLite's own connection under a Qt connection, null when there is none.
sqlite3 *sqliteHandle(const QSqlDatabase &db);
/// The failure SQLite's connection reports for its last call (code, errno),
/// for code that calls SQLite directly.
DbFailure failureOf(sqlite3 *handle, const QString &fileName);

} // namespace dvl::db
