/*
 * Wraps one SQLite file behind Qt's SQL driver, builds statements from table definitions and words
 * failures in German. open sets up the connection and takes a byte lock by which connections are
 * counted; close gives up both. Field values pass through toStorage on their way into a statement,
 * and fromStorage is its counterpart for reading, so a change to one needs the matching change to
 * the other. Table work runs through exec, which records an error text and marks a running
 * transaction as failed.
 */
#include "db/database.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dvl::db {
namespace {

// Slots of the connection-count file: one byte each, locked with an
// open-file-description lock for as long as the connection lives. The kernel
// drops the lock when the process ends in any way, so no count goes stale.
constexpr int MaxConnections = 500;

// open and connectionCount both pass an absolute path, so they arrive at the same lock file even
// when a caller gave a relative one.
QString lockFileName(const QString &dbFile) { return dbFile + QLatin1String(".lck"); }

bool lockByte(int fd, int slot, short type, int cmd, struct flock *out = nullptr) {
    struct flock fl{};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = slot;
    fl.l_len = 1;
    // The F_OFD_ commands require a zero l_pid and otherwise fail with EINVAL.
    fl.l_pid = 0;
    const int rc = ::fcntl(fd, cmd, &fl);
    if (out)
        *out = fl;
    return rc == 0;
}

// Currency is kept as a whole number of ten-thousandths. Dates are kept as ISO text, whose
// alphabetical order is also their order in time.
QString sqlType(FieldType type) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::Boolean:
    case FieldType::Currency:
        return QStringLiteral("INTEGER");
    case FieldType::Float:
        return QStringLiteral("REAL");
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Date:
    case FieldType::DateTime:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

// SQLite keeps index names per database, not per table. With the table's name in front, two tables
// can both declare an index iName.
QString indexSqlName(const TableDef &def, const Index &index) { return def.name + QLatin1Char('_') + index.name; }

// " WHERE a = ? AND b = ?" for the equalities; false when one names no field
// of the table, so that a typing error never widens a change to every row.
bool equalityClause(const TableDef &def, const QVariantMap &match, QString *where, QVariantList *binds) {
    QStringList parts;
    for (auto it = match.constBegin(); it != match.constEnd(); ++it) {
        const Field *f = def.field(it.key());
        if (!f)
            return false;
        parts << quoteIdent(f->name) + QStringLiteral(" = ?");
        // A null value is bound as NULL, and in SQL "= NULL" matches no row, so rows with an empty
        // field cannot be selected this way.
        binds->append(toStorage(*f, it.value()));
    }
    *where = QStringLiteral(" WHERE ") + parts.join(QLatin1String(" AND "));
    // An empty match is refused as well. The text then holds a bare WHERE, so a caller must not
    // use it after false.
    return !parts.isEmpty();
}

bool containsName(const QStringList &names, const QString &name) {
    for (const QString &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Identifiers cannot be bound like values, so they go into the SQL text quoted, with inner quotes
// doubled: A"B becomes "A""B".
QString quoteIdent(const QString &name) {
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Cuts to a number of UTF-16 units; a negative size means no limit. A character made of two units
// is not split: with size 10 and such a pair in the tenth and eleventh unit, nine units remain.
QString cutText(const QString &text, qsizetype size) {
    if (size < 0 || text.size() <= size)
        return text;
    if (size > 0 && text.at(size - 1).isHighSurrogate() && text.at(size).isLowSurrogate())
        --size;
    return text.left(size);
}

// Gives the form in which a column stores the value. Missing values become NULL, and so does text
// that cannot be read as an integer or a date, without an error being reported.
QVariant toStorage(const Field &field, const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::SmallInt: {
        // Text is parsed here because the plain conversion gives 0 for unreadable input. " 42 " is
        // stored as 42, while "12a" and blank text become NULL.
        if (value.metaType().id() == QMetaType::QString) {
            bool ok = false;
            const qlonglong n = value.toString().trimmed().toLongLong(&ok);
            return ok ? QVariant(n) : QVariant();
        }
        return QVariant(value.toLongLong());
    }
    case FieldType::Boolean: {
        if (value.metaType().id() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.isEmpty())
                return QVariant();
            // The text "true" in any case and "1" are stored as 1, other text as 0. Blank text has
            // become NULL before.
            return QVariant(qlonglong(t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")));
        }
        return QVariant(qlonglong(value.toBool() ? 1 : 0));
    }
    case FieldType::Currency:
        // 12.5 is stored as 125000. Rounding is needed because the product of a decimal fraction
        // may lie just below the whole number, and cutting it off would lose a ten-thousandth.
        return QVariant(qlonglong(qRound64(value.toDouble() * 10000.0)));
    case FieldType::Float:
        return QVariant(value.toDouble());
    case FieldType::String: {
        const QString text = value.toString();
        // A field without a positive size is unlimited. Calling cutText with 0 would empty the
        // text instead.
        return QVariant(field.size > 0 ? cutText(text, field.size) : text);
    }
    case FieldType::Memo:
        return QVariant(value.toString());
    case FieldType::Date: {
        QDate d = value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        // The first conversion handles ISO text. Text it rejects is trimmed and tried as ISO and
        // then in the German order of day, month and year; the stored form is ISO in either case.
        if (!d.isValid() && value.metaType().id() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            d = QDate::fromString(t, Qt::ISODate);
            if (!d.isValid())
                d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
        }
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    case FieldType::DateTime: {
        QDateTime dt = value.toDateTime();
        return dt.isValid() ? QVariant(dt.toString(Qt::ISODateWithMs)) : QVariant();
    }
    }
    return value;
}

// Turns a stored value back into the program's form: 125000 in a currency column becomes 12.5.
// NULL becomes an invalid QVariant, which keeps an empty field apart from 0 and from empty text.
QVariant fromStorage(const Field &field, const QVariant &stored) {
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
        return QVariant(stored.toInt());
    case FieldType::Boolean:
        return QVariant(stored.toLongLong() != 0);
    case FieldType::Currency:
        return QVariant(double(stored.toLongLong()) / 10000.0);
    case FieldType::Float:
        return QVariant(stored.toDouble());
    case FieldType::String:
    case FieldType::Memo:
        return QVariant(stored.toString());
    case FieldType::Date:
        return QVariant(QDate::fromString(stored.toString(), Qt::ISODate));
    case FieldType::DateTime:
        return QVariant(QDateTime::fromString(stored.toString(), Qt::ISODateWithMs));
    }
    return stored;
}

QString germanDbError(const DbFailure &failure) {
    const QString name = QDir::toNativeSeparators(failure.fileName);
    // One wording begins a sentence, the other is inserted into one. Both are chosen so that the
    // message still reads well without a file name.
    const QString file = name.isEmpty() ? QStringLiteral("Die Datenbank") : QStringLiteral("Die Datei \"%1\"").arg(name);
    const QString inFile = name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name);
    const int sys = failure.systemErrno;
    // No space left, the quota used up or the file-size limit reached: to the
    // user it is all the same.
    const bool noSpace = sys == ENOSPC || sys == EDQUOT || sys == EFBIG;
    // The full code is compared first, since a duplicate key and a trigger's RAISE share the same
    // low byte. Constraint failures not listed here end at the general message with the code
    // number.
    switch (failure.code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Schlüsselverletzung: ein Datensatz mit diesem Schlüssel ist bereits vorhanden.");
    case SQLITE_CONSTRAINT_TRIGGER:
        // RAISE() in a trigger of the database: its text is the schema's own.
        return failure.sqliteText;
    default:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, which is SQLITE_IOERR.
    switch (failure.code & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll.");
    case SQLITE_IOERR:
        if (noSpace)
            return QStringLiteral("Der Datenträger ist voll.");
        return QStringLiteral("Beim Lesen oder Schreiben der Datenbank%1 ist ein Ein-/Ausgabefehler aufgetreten.").arg(inFile);
    case SQLITE_READONLY:
        return file + QStringLiteral(" ist schreibgeschützt oder liegt in einem schreibgeschützten Ordner.");
    case SQLITE_CORRUPT:
        return file + QStringLiteral(" ist beschädigt.");
    case SQLITE_NOTADB:
        return file + QStringLiteral(" ist keine Datenbank oder ist beschädigt.");
    case SQLITE_CANTOPEN:
        if (sys == EACCES || sys == EPERM || sys == EROFS)
            return file + QStringLiteral(" kann nicht geöffnet werden: keine Berechtigung.");
        if (noSpace)
            return QStringLiteral("Der Datenträger ist voll.");
        return file + QStringLiteral(" kann nicht geöffnet werden.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return QStringLiteral("Die Datenbank%1 ist von einem anderen Programm gesperrt. Bitte versuchen Sie es später noch einmal.")
            .arg(inFile);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Der Zugriff auf die Datenbank%1 wurde verweigert.").arg(inFile);
    case SQLITE_NOMEM:
        return QStringLiteral("Es ist nicht genügend Arbeitsspeicher vorhanden.");
    case SQLITE_TOOBIG:
        return QStringLiteral("Ein Wert ist zu groß, um gespeichert zu werden.");
    case SQLITE_NOLFS:
        return QStringLiteral("Die Datenbank%1 ist zu groß für ihr Dateisystem.").arg(inFile);
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return QStringLiteral("Der Datenbankzugriff wurde abgebrochen.");
    case SQLITE_SCHEMA:
        return QStringLiteral("Der Aufbau der Datenbank%1 wurde von einem anderen Programm geändert. Bitte versuchen Sie es noch einmal.")
            .arg(inFile);
    default:
        break;
    }
    // A statement naming what the file lacks: an older or foreign file.
    static const QLatin1String noTable("no such table: "), noColumn("no such column: ");
    // SQLite reports a missing table or column with the general SQLITE_ERROR, so its message has
    // to tell them apart. From "no such table: Vpos" the part behind the prefix, Vpos, goes into
    // the German text.
    if (failure.sqliteText.startsWith(noTable))
        return QStringLiteral("Datenbankfehler: In der Datenbank%1 fehlt die Tabelle \"%2\".")
            .arg(inFile, failure.sqliteText.mid(noTable.size()));
    if (failure.sqliteText.startsWith(noColumn))
        return QStringLiteral("Datenbankfehler: In der Datenbank%1 fehlt das Feld \"%2\".")
            .arg(inFile, failure.sqliteText.mid(noColumn.size()));
    return QStringLiteral("Datenbankfehler: Die Datenbank%1 meldet den Fehlercode %2.").arg(inFile).arg(failure.code);
}

// The driver wraps its sqlite3 pointer in a QVariant, and the type name is checked before the
// cast. The result is null for an invalid connection or another driver. The pointer still belongs
// to the driver: do not close it or keep it beyond the connection.
sqlite3 *sqliteHandle(const QSqlDatabase &db) {
    const QVariant handle = db.isValid() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Call this directly after the failed SQLite call, because a further call on the same handle can
// overwrite the code, the errno and the message.
DbFailure failureOf(sqlite3 *handle, const QString &fileName) {
    DbFailure failure;
    failure.fileName = fileName;
    failure.code = handle ? sqlite3_extended_errcode(handle) : SQLITE_ERROR;
    failure.systemErrno = handle ? sqlite3_system_errno(handle) : 0;
    failure.sqliteText = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
    // For whoever reads the program's output; the user gets the German text.
    qWarning("SQLite %d (errno %d): %s", failure.code, failure.systemErrno, qPrintable(failure.sqliteText));
    return failure;
}

namespace {

// What a failed call through Qt left: the driver's code, made exact by the
// handle's extended code and errno when they belong to the same failure.
DbFailure failureOf(const QSqlDatabase &db, const QSqlError &error, const QString &fileName) {
    DbFailure failure;
    failure.fileName = fileName;
    failure.sqliteText = error.databaseText();
    bool ok = false;
    failure.code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        failure.code = SQLITE_ERROR;
    if (sqlite3 *h = sqliteHandle(db)) {
        const int extended = sqlite3_extended_errcode(h);
        // Equal low bytes show that the handle still describes the same failure. A driver code of
        // 19 with 2067 on the handle becomes 2067, SQLITE_CONSTRAINT_UNIQUE; with an unrelated
        // code on the handle, 19 stays.
        if (extended != SQLITE_OK && (extended & 0xff) == (failure.code & 0xff))
            failure.code = extended;
        failure.systemErrno = sqlite3_system_errno(h);
    }
    // For whoever reads the program's output; the user gets the German text.
    qWarning("SQLite %d (errno %d): %s", failure.code, failure.systemErrno, qPrintable(error.text()));
    return failure;
}

} // namespace

Database::Database() = default;

Database::~Database() { close(); }

bool Database::open(const QString &fileName, Mode mode) {
    close();
    m_lastError.clear();
    const QFileInfo info(fileName);
    // SQLite creates a missing file when it opens it, so this mode has to check beforehand.
    if (mode == Mode::OpenExisting && !info.exists()) {
        setError(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    if (!info.absoluteDir().exists()) {
        setError(QStringLiteral("Der Datenordner \"%1\" wurde nicht gefunden.").arg(info.absolutePath()));
        return false;
    }
    m_fileName = info.absoluteFilePath();
    // Qt registers connections by name for the whole program, and adding a name again replaces the
    // earlier connection. The UUID lets several Database objects be open side by side, even on one
    // file.
    m_connectionName = QStringLiteral("dvl-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_fileName);
    // A statement that meets another program's lock keeps trying for up to ten seconds before it
    // fails as busy.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!m_db.open()) {
        setError(germanDbError(failureOf(m_db, m_db.lastError(), m_fileName)));
        close();
        return false;
    }
    // WAL lets others read while one connection writes. FULL syncs the log at each commit, so
    // committed data outlasts a power failure.
    QSqlQuery q(m_db);
    // A file that is no database of ours fails here already.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        setError(germanDbError(failureOf(m_db, q.lastError(), m_fileName)));
        close();
        return false;
    }

    // Take a free slot of the connection-count file.
    const QByteArray lockPath = QFile::encodeName(lockFileName(m_fileName));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // The lock serves counting alone. Without a lock file or a free slot the database is still
    // opened, but this connection is not counted.
    if (m_lockFd >= 0) {
        for (int slot = 0; slot < MaxConnections; ++slot) {
            // F_OFD_SETLK does not wait, so a taken slot fails at once: with slots 0 and 1 held by
            // others, this connection gets slot 2.
            if (lockByte(m_lockFd, slot, F_WRLCK, F_OFD_SETLK)) {
                m_lockSlot = slot;
                break;
            }
        }
    }
    return true;
}

void Database::close() {
    if (m_db.isValid()) {
        // Pending changes are undone, not stored, when the connection closes inside a transaction.
        // This has to happen while the connection is still open.
        if (m_inTransaction)
            rollback();
        m_db.close();
        // Qt expects no QSqlDatabase object to refer to a connection that is being removed, so the
        // member is emptied first.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    // Closing the descriptor also gives the slot back, as the lock belongs to its open file
    // description.
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        m_lockSlot = -1;
    }
    m_inTransaction = false;
}

bool Database::isOpen() const { return m_db.isValid() && m_db.isOpen(); }

// close keeps the file name, so the count can still be asked for afterwards, for instance to see
// whether others remain.
int Database::connectionCount() const { return m_fileName.isEmpty() ? 0 : connectionCount(m_fileName); }

int Database::connectionCount(const QString &fileName) {
    const QByteArray lockPath = QFile::encodeName(lockFileName(QFileInfo(fileName).absoluteFilePath()));
    // A fresh open file description: locks held through any other one, also
    // this process's own, show up as conflicts.
    const int fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);
    // Without a lock file no connection has been counted.
    if (fd < 0)
        return 0;
    int count = 0;
    int start = 0;
    while (start < MaxConnections) {
        // F_OFD_GETLK takes no lock but reports one that stands in the way, and the next question
        // starts behind it. With bytes 0 and 2 locked and reported in that order, start goes from
        // 0 to 1 to 3, the third question finds nothing, and the count is 2.
        struct flock fl{};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = start;
        fl.l_len = MaxConnections - start;
        if (::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK)
            break;
        ++count;
        start = int(fl.l_start) + 1;
    }
    ::close(fd);
    return count;
}

// Runs one statement, its binds filling the question marks from left to right. A caller that
// passes result gets the executed query and steps through it with next; rows can be read forwards
// only.
bool Database::exec(const QString &sql, const QVariantList &binds, QSqlQuery *result) {
    QSqlQuery q(m_db);
    // Results are read front to back: Qt need not keep a copy of every row read.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        // Outside a transaction this stays false, so a failed single statement does not mark a
        // transaction.
        m_transactionFailed = m_inTransaction;
        setError(germanDbError(failureOf(m_db, q.lastError(), m_fileName)));
        return false;
    }
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        m_transactionFailed = m_inTransaction;
        setError(germanDbError(failureOf(m_db, q.lastError(), m_fileName)));
        return false;
    }
    if (result)
        *result = std::move(q);
    return true;
}

// NOCASE follows SQLite, which ignores the case of ASCII letters in table names. A plain
// comparison could miss an existing table, and creating it would then fail.
bool Database::tableExists(const QString &name) {
    QSqlQuery q;
    if (!exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"), {name}, &q))
        return false;
    return q.next();
}

QStringList Database::columns(const QString &table) {
    QStringList names;
    QSqlQuery q;
    if (!exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdent(table)), {}, &q))
        return names;
    // Column 1 of table_info holds the name. An unknown table gives no rows and therefore an empty
    // list.
    while (q.next())
        names << q.value(1).toString();
    return names;
}

// Creates the table or adds the columns it lacks, then sees to the indexes. Existing columns are
// not removed or retyped. Within a running transaction the caller keeps charge of commit and
// rollback; otherwise the steps get a transaction of their own, so a failure half-way leaves no
// partly built table.
bool Database::ensureTable(const TableDef &def) {
    const bool ownTransaction = !m_inTransaction;
    if (ownTransaction && !beginTransaction())
        return false;
    bool ok = true;
    if (!tableExists(def.name)) {
        QStringList cols;
        for (const Field &f : def.fields)
            cols << quoteIdent(f.name) + QLatin1Char(' ') + sqlType(f.type);
        // The key is a unique index rather than PRIMARY KEY, so that rowid stays
        // the insertion order (the table's natural order).
        ok = exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(def.name), cols.join(QLatin1String(", "))));
    } else {
        const QStringList have = columns(def.name);
        for (const Field &f : def.fields) {
            bool found = false;
            for (const QString &c : have)
                found = found || c.compare(f.name, Qt::CaseInsensitive) == 0;
            // After a first failure the remaining columns are passed over, which keeps the first
            // error text in place.
            if (!found && ok)
                ok = exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                              .arg(quoteIdent(def.name), quoteIdent(f.name), sqlType(f.type)));
        }
    }
    for (const Index &index : def.indexes) {
        if (!ok)
            break;
        QStringList cols;
        for (const QString &f : index.fields)
            cols << quoteIdent(f) + (index.caseInsensitive ? QLatin1String(" COLLATE NOCASE") : QLatin1String(""));
        // A plain index an older release made over other fields is made again
        // over the declared ones (it holds no rule the stored rows rely on).
        if (!index.unique && !sameIndexFields(indexSqlName(def, index), index.fields))
            ok = exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteIdent(indexSqlName(def, index))));
        if (!ok)
            break;
        // IF NOT EXISTS goes by the index name alone, which is why an index over other fields had
        // to be dropped above. An index that is already there stays as it is.
        ok = exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                      .arg(index.unique ? QLatin1String("UNIQUE ") : QLatin1String(""),
                           quoteIdent(indexSqlName(def, index)), quoteIdent(def.name), cols.join(QLatin1String(", "))));
    }
    if (ownTransaction) {
        if (ok)
            ok = commit();
        // A failed COMMIT arrives here too and still needs the rollback to end the transaction.
        if (!ok)
            rollback();
    }
    return ok;
}

bool Database::sameIndexFields(const QString &index, const QStringList &fields) {
    QSqlQuery q;
    if (!exec(QStringLiteral("PRAGMA index_info(%1)").arg(quoteIdent(index)), {}, &q))
        return false;
    QStringList stored;
    // Column 2 of index_info holds the field name, and the rows follow the order within the index.
    while (q.next())
        stored << q.value(2).toString();
    // A missing index has no fields: it is simply made.
    if (stored.isEmpty())
        return true;
    if (stored.size() != fields.size())
        return false;
    // Compared place by place, because an index over A and B serves other searches than one over B
    // and A.
    for (int i = 0; i < fields.size(); ++i)
        if (stored[i].compare(fields[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Inserts one row and also returns true when a unique key already exists and the row is left out,
// so true does not prove a new row. Names in values that match no field are passed over, and
// fields without a value become NULL. At least one name must match, or the statement has no
// columns and fails.
bool Database::insertOrIgnore(const TableDef &def, const QVariantMap &values) {
    QStringList cols, marks;
    QVariantList binds;
    for (const Field &f : def.fields) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            if (it.key().compare(f.name, Qt::CaseInsensitive) == 0) {
                cols << quoteIdent(f.name);
                marks << QStringLiteral("?");
                binds << toStorage(f, it.value());
            }
        }
    }
    return exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT DO NOTHING")
                    .arg(quoteIdent(def.name), cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                binds);
}

// Copies the matching rows within their table by a single INSERT ... SELECT, so either all of them
// are copied or none. Copying the positions of order 5 to order 6 takes BELEGNR 5 as match and
// BELEGNR 6 as change: the SELECT then yields a bound 6 for that column and the stored value for
// the others. Returns the number of copies, or -1 on failure.
int Database::copyRows(const TableDef &def, const QVariantMap &match, const QVariantMap &changes,
                       const QStringList &leaveEmpty) {
    // The loop below walks the table's fields and would pass over an unknown name, leaving copies
    // without the wanted change.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        if (!def.field(it.key())) {
            setError(QStringLiteral("Das Feld \"%1\" gibt es in der Tabelle \"%2\" nicht.")
                         .arg(it.key(), def.name));
            return -1;
        }
    }
    QStringList cols, sources;
    QVariantList binds;
    for (const Field &f : def.fields) {
        // A column left out of the INSERT becomes NULL in the copy. This takes precedence over a
        // change given for the same field.
        if (containsName(leaveEmpty, f.name))
            continue;
        cols << quoteIdent(f.name);
        bool changed = false;
        for (auto it = changes.constBegin(); it != changes.constEnd() && !changed; ++it) {
            if (it.key().compare(f.name, Qt::CaseInsensitive) == 0) {
                sources << QStringLiteral("?");
                binds << toStorage(f, it.value());
                changed = true;
            }
        }
        if (!changed)
            sources << quoteIdent(f.name);
    }
    QString where;
    // The match values are appended behind the changed ones, as the question marks of the WHERE
    // clause stand behind those of the SELECT list. In the example the binds are 6, then 5.
    if (!equalityClause(def, match, &where, &binds)) {
        setError(QStringLiteral("Die Auswahl der zu kopierenden Datensätze ist ungültig."));
        return -1;
    }
    // Inserting in key order gives the copies rising rowids, so their natural order follows the
    // key. The rowid settles ties and serves alone when the table has no key.
    QStringList order;
    for (const QString &k : def.keyFields())
        order << quoteIdent(k);
    order << QStringLiteral("rowid");
    QSqlQuery q;
    if (!exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1")
                      .arg(quoteIdent(def.name), cols.join(QLatin1String(", ")),
                           sources.join(QLatin1String(", "))) +
                  where + QStringLiteral(" ORDER BY ") + order.join(QLatin1String(", ")),
              binds, &q))
        return -1;
    return q.numRowsAffected();
}

// Returns how many rows were deleted. 0 means that nothing matched, -1 that the match was refused
// or the statement failed. An empty match is refused, as it would otherwise clear the table.
int Database::deleteRows(const TableDef &def, const QVariantMap &match) {
    QString where;
    QVariantList binds;
    if (!equalityClause(def, match, &where, &binds)) {
        setError(QStringLiteral("Die Auswahl der zu löschenden Datensätze ist ungültig."));
        return -1;
    }
    QSqlQuery q;
    if (!exec(QStringLiteral("DELETE FROM %1").arg(quoteIdent(def.name)) + where, binds, &q))
        return -1;
    return q.numRowsAffected();
}

// Writes the same values into all matching rows and returns their number, or -1 on failure. An
// unknown field refuses the whole change before anything is written.
int Database::updateRows(const TableDef &def, const QVariantMap &match, const QVariantMap &values) {
    QString where;
    QVariantList whereBinds;
    if (values.isEmpty() || !equalityClause(def, match, &where, &whereBinds)) {
        setError(QStringLiteral("Die Auswahl der zu ändernden Datensätze ist ungültig."));
        return -1;
    }
    QStringList sets;
    // Kept apart from whereBinds because the match is checked first, while the question marks of
    // SET come first in the statement. The two lists are joined in that order below.
    QVariantList binds;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const Field *f = def.field(it.key());
        if (!f) {
            setError(QStringLiteral("Das Feld \"%1\" gibt es in der Tabelle \"%2\" nicht.").arg(it.key(), def.name));
            return -1;
        }
        sets << quoteIdent(f->name) + QStringLiteral(" = ?");
        binds << toStorage(*f, it.value());
    }
    QSqlQuery q;
    if (!exec(QStringLiteral("UPDATE %1 SET %2").arg(quoteIdent(def.name), sets.join(QLatin1String(", "))) + where,
              binds + whereBinds, &q))
        return -1;
    return q.numRowsAffected();
}

bool Database::beginTransaction() {
    // SQLite does not nest BEGIN. Code that may run inside another's transaction has to check the
    // flag first, as ensureTable does.
    if (m_inTransaction) {
        setError(QStringLiteral("Es läuft bereits eine Transaktion."));
        return false;
    }
    // IMMEDIATE takes the write lock at once, so a transaction never fails
    // half-way because another program started writing first.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // Set only after BEGIN has succeeded, so a failed start needs no rollback.
    m_inTransaction = true;
    m_transactionFailed = false;
    return true;
}

bool Database::commit() {
    if (!m_inTransaction)
        return false;
    // After a failed COMMIT m_inTransaction stays set, and the caller must still call rollback
    // before it can begin anew.
    if (!exec(QStringLiteral("COMMIT"))) {
        m_transactionFailed = true;
        return false;
    }
    m_inTransaction = false;
    return true;
}

bool Database::rollback() {
    if (!m_inTransaction)
        return false;
    // Cleared before the statement runs, so the object counts the transaction as over whatever
    // ROLLBACK returns.
    m_inTransaction = false;
    // SQLite may have ended the transaction itself (a full disk at COMMIT):
    // then there is nothing left to roll back.
    if (transactionEndedBySqlite())
        return true;
    const QString first = m_lastError;
    const bool ok = exec(QStringLiteral("ROLLBACK"));
    // The failure that led here is the one to report.
    if (m_transactionFailed)
        m_lastError = first;
    return ok;
}

// SQLite switches autocommit off for the length of a transaction. Finding it on while one was
// thought to be running shows that SQLite has ended it. Without a handle the answer is false, and
// rollback goes on to try the statement.
bool Database::transactionEndedBySqlite() const {
    sqlite3 *h = sqliteHandle(m_db);
    return h && sqlite3_get_autocommit(h) != 0;
}

} // namespace dvl::db
