/*
 * Implements a cursor that keeps its place by rowid and edits a copy of the current row. Opening
 * and look-ups find one rowid by query, then placeOn() makes it current, fills m_buffer and
 * m_stored and emits recordChanged. setValue() changes only m_buffer, and post() compares the two
 * copies to find what an UPDATE must write. The list of rowids is a separate cache for numbered
 * positions, read on demand. Navigation posts a pending edit first and stays put when that fails,
 * while refresh(), open() and close() drop it.
 */
#include "db/table.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace dvl::db {

Table::Table(Database &db, TableDef def, QObject *parent) : QObject(parent), m_db(db), m_def(std::move(def)) {}

// Only the queries that follow use the new filter. The current row and a list already read stay
// until the rows are read again, so callers go on with refresh() or open().
void Table::setFilter(const QVariantMap &equalities) { m_filter = equalities; }

// The new state is set before the signal, so handlers already see it; setting the same state again
// is silent.
void Table::setState(State s) {
    if (m_state == s)
        return;
    m_state = s;
    Q_EMIT stateChanged(s);
}

// Builds "a = ? AND b = ?" and appends one value per mark. Binding goes by position, so callers
// add their own values in the order of their marks. A filter name that is not in the definition
// does not restrict the rows, and a value stored as null matches none, since "= NULL" is never
// true in SQL.
QString Table::whereClause(QVariantList *binds) const {
    QStringList parts;
    for (auto it = m_filter.constBegin(); it != m_filter.constEnd(); ++it) {
        const Field *f = m_def.field(it.key());
        if (!f)
            continue;
        parts << quoteIdent(f->name) + QStringLiteral(" = ?");
        binds->append(toStorage(*f, it.value()));
    }
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QLatin1String(" AND "));
}

QString Table::orderClause(bool descending) const {
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    QStringList cols;
    if (m_order == Order::Key)
        for (const QString &k : m_def.keyFields())
            cols << quoteIdent(k) + direction;
    // The rowid settles ties between equal keys, so the order is total. Descending turns every
    // column round, which makes the first row of that order the last row of the normal one;
    // edgeRowId() relies on this.
    cols << QStringLiteral("rowid") + direction;
    return QStringLiteral(" ORDER BY ") + cols.join(QLatin1String(", "));
}

bool Table::loadRowIds() const {
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT rowid FROM %1").arg(quoteIdent(m_def.name)) + whereClause(&binds) + orderClause();
    QSqlQuery q;
    if (!m_db.exec(sql, binds, &q)) {
        setError(m_db.lastError());
        return false;
    }
    // Cleared only after the query has succeeded, so a failure keeps the former list. The index
    // goes with it, or indexOfRow() would answer with old positions.
    m_rowIds.clear();
    m_rowIndex.clear();
    while (q.next())
        m_rowIds.append(q.value(0).toLongLong());
    m_rowIdsRead = true;
    return true;
}

bool Table::ensureRowIds() const {
    if (m_rowIdsRead)
        return true;
    if (!isOpen()) {
        m_rowIds.clear();
        m_rowIndex.clear();
        return false;
    }
    return loadRowIds();
}

void Table::dropRowIds() const {
    m_rowIds.clear();
    m_rowIndex.clear();
    m_rowIdsRead = false;
}

std::optional<qint64> Table::edgeRowId(bool last) const {
    if (m_rowIdsRead)
        return m_rowIds.isEmpty() ? -1 : (last ? m_rowIds.last() : m_rowIds.first());
    // The order, reversed for the last row, and LIMIT 1 fetch a single id without filling the row
    // list.
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT rowid FROM %1").arg(quoteIdent(m_def.name)) + whereClause(&binds) +
                        orderClause(last) + QStringLiteral(" LIMIT 1");
    QSqlQuery q;
    if (!m_db.exec(sql, binds, &q)) {
        setError(m_db.lastError());
        return std::nullopt;
    }
    return q.next() ? q.value(0).toLongLong() : -1;
}

std::optional<bool> Table::rowShown(qint64 rowId) const {
    QVariantList binds;
    QString where = whereClause(&binds);
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + QStringLiteral("rowid = ?");
    binds << rowId;
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT 1 FROM %1").arg(quoteIdent(m_def.name)) + where, binds, &q)) {
        setError(m_db.lastError());
        return std::nullopt;
    }
    return q.next();
}

int Table::indexOfRow(qint64 rowId) const {
    // An empty index beside a filled list means that it is not built yet, so code that changes
    // m_rowIds must also clear m_rowIndex. The ids 3, 7, 9 give 7 -> 1.
    if (m_rowIndex.isEmpty() && !m_rowIds.isEmpty()) {
        m_rowIndex.reserve(m_rowIds.size());
        for (int i = 0; i < m_rowIds.size(); ++i)
            m_rowIndex.insert(m_rowIds[i], i);
    }
    return m_rowIndex.value(rowId, -1);
}

int Table::recordCount() const {
    // A new row not yet posted is not counted. When the list cannot be read here it is empty, so
    // the count is 0.
    ensureRowIds();
    return int(m_rowIds.size());
}

bool Table::isEmpty() const {
    // Without a current row the table had no rows when last looked at.
    if (!m_rowIdsRead)
        return m_currentId < 0;
    return m_rowIds.isEmpty();
}

int Table::recNo() const {
    if (m_currentId < 0 || !ensureRowIds())
        return -1;
    return indexOfRow(m_currentId);
}

QVariantMap Table::readRow(qint64 rowId) const {
    QVariantMap row;
    // Nulls first, so the map names every field even when the row is gone, the query fails or a
    // column is missing.
    for (const Field &f : m_def.fields)
        row.insert(f.name, QVariant());
    QSqlQuery q;
    if (m_db.exec(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteIdent(m_def.name)), {rowId}, &q) && q.next()) {
        const QSqlRecord rec = q.record();
        for (const Field &f : m_def.fields) {
            const int i = rec.indexOf(f.name);
            if (i >= 0)
                row.insert(f.name, fromStorage(f, q.value(i)));
        }
    }
    return row;
}

void Table::loadBuffer() {
    if (m_currentId < 0) {
        m_buffer.clear();
        for (const Field &f : m_def.fields)
            m_buffer.insert(f.name, QVariant());
        m_stored = m_buffer;
        return;
    }
    m_buffer = readRow(m_currentId);
    // Both copies must be equal after a load, because post() takes a difference between them as a
    // change to write.
    m_stored = m_buffer;
}

// Overwrites the buffer without asking, so callers post or leave the editing state first. Both
// edge flags are cleared for a real row and set for none; callers that land on the first or last
// row set their flag afterwards.
void Table::placeOn(qint64 rowId) {
    m_currentId = rowId;
    m_bof = m_eof = rowId < 0;
    loadBuffer();
    Q_EMIT recordChanged();
}

bool Table::moveToRow(qint64 rowId) {
    if (isEditing() && !post())
        return false;
    // A row stored by another program since the list was read.
    if (m_rowIdsRead && indexOfRow(rowId) < 0)
        dropRowIds();
    placeOn(rowId);
    return true;
}

QVariantMap Table::recordAt(int index) const {
    if (!ensureRowIds() || index < 0 || index >= m_rowIds.size())
        return {};
    // While a new row is being made the buffer belongs to no stored row.
    return m_rowIds[index] == m_currentId && m_state != State::Insert ? m_buffer : readRow(m_rowIds[index]);
}

bool Table::open() {
    // Starting from closed, a failure below leaves the table Inactive. Reopening an open table
    // therefore sends Inactive and then Browse, so a linked detail table closes and is opened
    // again by the recordChanged of placeOn().
    close();
    if (!m_db.isOpen()) {
        setError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    if (!m_db.tableExists(m_def.name)) {
        setError(QStringLiteral("Die Tabelle \"%1\" wurde nicht gefunden.").arg(m_def.name));
        return false;
    }
    const std::optional<qint64> first = edgeRowId(false);
    if (!first)
        return false;
    // Must come before placeOn(): a recordChanged handler such as the one in MasterDetailLink
    // ignores a table that is not open yet.
    setState(State::Browse);
    placeOn(*first);
    m_bof = true;
    return true;
}

// Pending edits are lost, while filter and order stay for the next open(). The state changes last,
// so stateChanged handlers find the cursor already emptied.
void Table::close() {
    dropRowIds();
    m_currentId = -1;
    m_buffer.clear();
    m_eof = m_bof = true;
    setState(State::Inactive);
}

bool Table::refresh() {
    if (!isOpen())
        return false;
    const qint64 keep = m_currentId;
    dropRowIds();
    // Gives up a pending edit, since placeOn() loads the buffer anew. A caller that wants to keep
    // it posts first, as MasterDetailLink::sync() does.
    if (m_state != State::Browse)
        setState(State::Browse);
    if (keep >= 0) {
        const std::optional<bool> shown = rowShown(keep);
        if (!shown)
            return false;
        if (*shown) {
            placeOn(keep);
            return true;
        }
    }
    // Re-read is done; an empty table is no failure.
    const std::optional<qint64> first = edgeRowId(false);
    if (!first)
        return false;
    placeOn(*first);
    m_bof = true;
    return true;
}

bool Table::moveTo(int index) {
    if (!isOpen())
        return false;
    if (isEditing() && !post())
        return false;
    if (!ensureRowIds())
        return false;
    if (m_rowIds.isEmpty()) {
        placeOn(-1);
        return false;
    }
    // An index outside the list goes to the nearest row: with 5 rows, 9 lands on 4 and -3 on 0.
    placeOn(m_rowIds[qBound(0, index, int(m_rowIds.size()) - 1)]);
    return true;
}

bool Table::moveToEdge(bool last) {
    if (!isOpen())
        return false;
    if (isEditing() && !post())
        return false;
    const std::optional<qint64> id = edgeRowId(last);
    if (!id)
        return false;
    // The -1 of an empty table is placed too, which empties the buffer and sets both flags. The
    // false returned then means no row, whereas the failures above leave the cursor where it was.
    placeOn(*id);
    (last ? m_eof : m_bof) = true;
    return *id >= 0;
}

bool Table::first() { return moveToEdge(false); }

bool Table::last() { return moveToEdge(true); }

bool Table::next() {
    // For a current row recNo() also reads the list whose size is compared next, so it has to run
    // first. At index 2 of three rows 2 + 1 >= 3 holds: the cursor stays, a pending edit is posted
    // and eof() becomes true.
    const int at = recNo();
    if (at + 1 >= int(m_rowIds.size())) {
        if (isEditing() && !post())
            return false;
        m_eof = true;
        return false;
    }
    moveTo(at + 1);
    return true;
}

bool Table::prior() {
    const int at = recNo();
    // A current row that is not in the list has position -1 and counts as the beginning here,
    // while next() goes from it to index 0 if there are rows.
    if (at <= 0) {
        if (isEditing() && !post())
            return false;
        m_bof = true;
        return false;
    }
    moveTo(at - 1);
    return true;
}

bool Table::keyExists(const QVariantList &keyValues) {
    const QStringList key = m_def.keyFields();
    if (key.isEmpty() || keyValues.size() != key.size())
        return false;
    QVariantList binds;
    // The filter applies as well, so a key stored under other link values is reported as missing.
    // Only stored rows are searched, not the buffer.
    QString where = whereClause(&binds);
    QStringList parts;
    for (int i = 0; i < key.size(); ++i) {
        parts << quoteIdent(key[i]) + QStringLiteral(" = ?");
        binds << toStorage(*m_def.field(key[i]), keyValues[i]);
    }
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + parts.join(QLatin1String(" AND "));
    QSqlQuery q;
    return m_db.exec(QStringLiteral("SELECT 1 FROM %1").arg(quoteIdent(m_def.name)) + where + QStringLiteral(" LIMIT 1"), binds, &q) &&
           q.next();
}

bool Table::findKey(const QVariantList &keyValues) {
    const QStringList key = m_def.keyFields();
    if (!isOpen() || key.isEmpty() || keyValues.size() != key.size())
        return false;
    // Posting before the query lets the search find a key that was only in the buffer until now.
    if (isEditing() && !post())
        return false;
    QVariantList binds;
    QString where = whereClause(&binds);
    QStringList parts;
    for (int i = 0; i < key.size(); ++i) {
        const Field *f = m_def.field(key[i]);
        const QVariant stored = toStorage(*f, keyValues[i]);
        // "=" never matches null, so a key with a null part cannot be found this way.
        if (stored.isNull())
            return false;
        parts << quoteIdent(f->name) + QStringLiteral(" = ?");
        binds << stored;
    }
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + parts.join(QLatin1String(" AND "));
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT rowid FROM %1").arg(quoteIdent(m_def.name)) + where + QStringLiteral(" LIMIT 1"), binds, &q) ||
        !q.next())
        return false;
    return moveToRow(q.value(0).toLongLong());
}

bool Table::locate(const QString &field, const QVariant &value) {
    const Field *f = m_def.field(field);
    if (!isOpen() || !f)
        return false;
    QVariantList binds;
    QString where = whereClause(&binds);
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + quoteIdent(f->name) + QStringLiteral(" = ?");
    binds << toStorage(*f, value);
    QSqlQuery q;
    // Several rows may hold the value, and the order makes the topmost one win. findKey() needs no
    // order because its fields come from a unique index.
    if (!m_db.exec(QStringLiteral("SELECT rowid FROM %1").arg(quoteIdent(m_def.name)) + where + orderClause() + QStringLiteral(" LIMIT 1"),
                   binds, &q) ||
        !q.next())
        return false;
    return moveToRow(q.value(0).toLongLong());
}

QVariant Table::value(const QString &field) const {
    // The buffer is keyed by the definition's spelling of a name, so a name given in other case
    // has to go through field().
    const Field *f = m_def.field(field);
    return f ? m_buffer.value(f->name) : QVariant();
}

QString Table::text(const QString &field) const {
    const Field *f = m_def.field(field);
    if (!f)
        return {};
    const QVariant v = m_buffer.value(f->name);
    if (v.isNull())
        return {};
    // Dates are written day first with leading zeros: 5 March 2021 gives "05.03.2021".
    if (f->type == FieldType::Date)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

void Table::setStoredValues(const QVariantMap &values) {
    if (m_currentId < 0 && m_state != State::Insert)
        return;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const Field *f = m_def.field(it.key());
        if (!f)
            continue;
        const QVariant v = fromStorage(*f, toStorage(*f, it.value()));
        m_buffer.insert(f->name, v);
        // In both copies the value counts as unchanged, so post() leaves it out of its UPDATE. A
        // key field must reach m_stored for another reason too: storedRowClause() finds the row by
        // it.
        m_stored.insert(f->name, v);
    }
    Q_EMIT recordChanged();
}

bool Table::setValue(const QString &field, const QVariant &value) {
    const Field *f = m_def.field(field);
    if (!f || !isOpen())
        return false;
    if (m_state == State::Browse && !edit())
        return false;
    // The trip to storage form and back gives the buffer the value a re-read would return. No
    // recordChanged is sent for it.
    m_buffer.insert(f->name, fromStorage(*f, toStorage(*f, value)));
    return true;
}

bool Table::edit() {
    if (!isOpen())
        return false;
    if (isEditing())
        return true;
    if (m_currentId < 0) {
        setError(QStringLiteral("Es ist kein Datensatz vorhanden."));
        return false;
    }
    // Nothing is locked, so another program can still delete or renumber the row before post(),
    // which then finds no matching row.
    setState(State::Edit);
    return true;
}

bool Table::append() {
    if (!isOpen())
        return false;
    if (isEditing() && !post())
        return false;
    // m_currentId stays on the former row, so cancel() can load that row back.
    m_buffer.clear();
    for (const Field &f : m_def.fields)
        m_buffer.insert(f.name, QVariant());
    // Items of a document get the document's link values.
    for (auto it = m_filter.constBegin(); it != m_filter.constEnd(); ++it)
        if (const Field *f = m_def.field(it.key()))
            m_buffer.insert(f->name, fromStorage(*f, toStorage(*f, it.value())));
    // Set before the signal so that handlers see a new row: MasterDetailLink then uses null link
    // values, not the new row's unfinished key.
    setState(State::Insert);
    Q_EMIT recordChanged();
    return true;
}

QString Table::storedRowClause(QVariantList *binds) const {
    // The rowid alone may name another row by now: SQLite hands the id of a
    // deleted row to the next new one. The key as read must still match too.
    QString where = QStringLiteral(" WHERE rowid = ?");
    binds->append(m_currentId);
    // The key comes from m_stored because m_buffer may hold a new key that is not in the database
    // yet. IS treats two nulls as equal, where "=" would miss a row with a null key field.
    for (const QString &k : m_def.keyFields()) {
        const Field *f = m_def.field(k);
        where += QStringLiteral(" AND ") + quoteIdent(f->name) + QStringLiteral(" IS ?");
        binds->append(toStorage(*f, m_stored.value(f->name)));
    }
    return where;
}

QString Table::rowGoneText(const QString &consequence) const {
    QStringList key;
    for (const QString &k : m_def.keyFields())
        key << m_stored.value(m_def.field(k)->name).toString();
    // A key of 12 gives "Der Beleg 12", a key of 12 and 3 gives "Der Datensatz 12 / 3".
    const QString what = key.size() == 1 ? QStringLiteral("Der Beleg %1").arg(key.first())
                         : key.isEmpty() ? QStringLiteral("Der Datensatz")
                                         : QStringLiteral("Der Datensatz %1").arg(key.join(QLatin1String(" / ")));
    return what + QStringLiteral(" wurde inzwischen gelöscht oder geändert; ") + consequence + QLatin1Char('.');
}

bool Table::post() {
    if (!isEditing())
        return true;
    // The buffer is read only after this signal, so values set by a handler are stored too.
    Q_EMIT beforePost();
    bool ok = true;
    qint64 newId = -1;
    if (m_state == State::Insert) {
        // A new row goes in whole.
        QStringList cols, marks;
        QVariantList binds;
        for (const Field &f : m_def.fields) {
            cols << quoteIdent(f.name);
            marks << QStringLiteral("?");
            binds << toStorage(f, m_buffer.value(f.name));
        }
        QSqlQuery q;
        ok = m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quoteIdent(m_def.name), cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                       binds, &q);
        if (ok)
            newId = q.lastInsertId().toLongLong();
    } else {
        // Only the fields changed here: another program may have stored other
        // fields of this row meanwhile, and those stay.
        QStringList sets;
        QVariantList binds;
        for (const Field &f : m_def.fields) {
            const QVariant now = toStorage(f, m_buffer.value(f.name));
            // Compared in storage form, the form that would be written. If no field differs, no
            // statement runs and the edit still ends normally in Browse.
            if (now == toStorage(f, m_stored.value(f.name)))
                continue;
            sets << quoteIdent(f.name) + QStringLiteral(" = ?");
            binds << now;
        }
        if (!sets.isEmpty()) {
            // Called once the SET values are in binds, as the marks of the WHERE clause come after
            // them.
            const QString where = storedRowClause(&binds);
            QSqlQuery q;
            ok = m_db.exec(QStringLiteral("UPDATE %1 SET %2").arg(quoteIdent(m_def.name), sets.join(QLatin1String(", "))) + where,
                           binds, &q);
            // An UPDATE that matches no row is no SQL error; only the row count shows that the row
            // is gone or has another key.
            if (ok && q.numRowsAffected() == 0) {
                setError(rowGoneText(QStringLiteral("die Änderungen wurden nicht gespeichert")));
                return false;
            }
        }
    }
    if (!ok) {
        setError(m_db.lastError());
        return false;
    }
    // Kept now because setState() overwrites the state that tells a new row from a changed one.
    const bool inserted = m_state == State::Insert;
    setState(State::Browse);
    if (inserted) {
        m_currentId = newId;
        // A list that was in use is read again at once, so a new row the
        // filter does not show still leaves the table on a listed row; an
        // unread list stays unread.
        if (m_rowIdsRead && loadRowIds() && indexOfRow(newId) < 0 && !m_rowIds.isEmpty())
            m_currentId = m_rowIds.last();
        m_bof = m_eof = false;
    }
    // Reads the row back, so the buffer also shows fields another program has stored meanwhile and
    // m_stored matches the database again.
    loadBuffer();
    Q_EMIT afterPost();
    Q_EMIT recordChanged();
    return true;
}

void Table::cancel() {
    if (!isEditing())
        return;
    setState(State::Browse);
    // Neither edit() nor append() moves m_currentId, so this brings back the row from before, or
    // nulls when there was none.
    loadBuffer();
    Q_EMIT recordChanged();
}

bool Table::remove() {
    if (!isOpen())
        return false;
    // A new row is not in the database yet, so giving it up is enough.
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    if (m_currentId < 0 || !ensureRowIds())
        return false;
    // Taken before the deletion: the following row moves up into this position and becomes the
    // current one.
    const int at = indexOfRow(m_currentId);
    QVariantList binds;
    const QString where = storedRowClause(&binds);
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("DELETE FROM %1").arg(quoteIdent(m_def.name)) + where, binds, &q)) {
        setError(m_db.lastError());
        return false;
    }
    if (q.numRowsAffected() == 0) {
        setError(rowGoneText(QStringLiteral("es wurde nichts gelöscht")));
        return false;
    }
    // Needed before moveTo(), which in an editing state would first try to post the deleted row.
    setState(State::Browse);
    if (at >= 0)
        m_rowIds.removeAt(at);
    // The rows behind the deleted one have moved up, so the old positions no longer hold.
    m_rowIndex.clear();
    if (m_rowIds.isEmpty()) {
        placeOn(-1);
        return true;
    }
    // Deleting index 1 of 4 rows stays at 1, now the next row; deleting index 3 leaves 3 rows and
    // goes back to 2.
    moveTo(qBound(0, at, int(m_rowIds.size()) - 1));
    return true;
}

} // namespace dvl::db
