#include "db/table.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace dvl::db {

Table::Table(Database &db, TableDef def, QObject *parent) : QObject(parent), m_db(db), m_def(std::move(def)) {}

void Table::setFilter(const QVariantMap &equalities) { m_filter = equalities; }

void Table::setState(State s) {
    if (m_state == s)
        return;
    m_state = s;
    Q_EMIT stateChanged(s);
}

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

QString Table::orderClause() const {
    if (m_order == Order::Key) {
        QStringList cols;
        for (const QString &k : m_def.keyFields())
            cols << quoteIdent(k);
        if (!cols.isEmpty())
            return QStringLiteral(" ORDER BY ") + cols.join(QLatin1String(", ")) + QStringLiteral(", rowid");
    }
    return QStringLiteral(" ORDER BY rowid");
}

bool Table::loadRowIds() {
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT rowid FROM %1").arg(quoteIdent(m_def.name)) + whereClause(&binds) + orderClause();
    QSqlQuery q;
    if (!m_db.exec(sql, binds, &q)) {
        setError(m_db.lastError());
        return false;
    }
    m_rowIds.clear();
    m_rowIndex.clear();
    while (q.next())
        m_rowIds.append(q.value(0).toLongLong());
    return true;
}

int Table::indexOfRow(qint64 rowId) {
    if (m_rowIndex.isEmpty() && !m_rowIds.isEmpty()) {
        m_rowIndex.reserve(m_rowIds.size());
        for (int i = 0; i < m_rowIds.size(); ++i)
            m_rowIndex.insert(m_rowIds[i], i);
    }
    return m_rowIndex.value(rowId, -1);
}

QVariantMap Table::readRow(qint64 rowId) const {
    QVariantMap row;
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
    if (m_current < 0 || m_current >= m_rowIds.size()) {
        m_buffer.clear();
        for (const Field &f : m_def.fields)
            m_buffer.insert(f.name, QVariant());
        return;
    }
    m_buffer = readRow(m_rowIds[m_current]);
}

QVariantMap Table::recordAt(int index) const {
    if (index < 0 || index >= m_rowIds.size())
        return {};
    // While a new row is being made the buffer belongs to no stored row.
    return index == m_current && m_state != State::Insert ? m_buffer : readRow(m_rowIds[index]);
}

bool Table::open() {
    close();
    if (!m_db.isOpen()) {
        setError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    if (!m_db.tableExists(m_def.name)) {
        setError(QStringLiteral("Die Tabelle \"%1\" wurde nicht gefunden.").arg(m_def.name));
        return false;
    }
    if (!loadRowIds())
        return false;
    setState(State::Browse);
    first();
    return true;
}

void Table::close() {
    m_rowIds.clear();
    m_current = -1;
    m_buffer.clear();
    m_eof = m_bof = true;
    setState(State::Inactive);
}

bool Table::refresh() {
    if (!isOpen())
        return false;
    const qint64 keep = rowId();
    if (!loadRowIds())
        return false;
    if (m_state != State::Browse)
        setState(State::Browse);
    const int at = keep >= 0 ? indexOfRow(keep) : -1;
    // Re-read is done; an empty table is no failure.
    if (at >= 0)
        moveTo(at);
    else
        first();
    return true;
}

void Table::showNoRow() {
    m_current = -1;
    m_eof = m_bof = true;
    loadBuffer();
    Q_EMIT recordChanged();
}

bool Table::moveTo(int index) {
    if (!isOpen())
        return false;
    if (isEditing() && !post())
        return false;
    if (m_rowIds.isEmpty()) {
        showNoRow();
        return false;
    }
    m_current = qBound(0, index, int(m_rowIds.size()) - 1);
    m_bof = m_eof = false;
    loadBuffer();
    Q_EMIT recordChanged();
    return true;
}

bool Table::first() {
    const bool ok = moveTo(0);
    m_bof = true;
    m_eof = m_rowIds.isEmpty();
    return ok;
}

bool Table::last() {
    const bool ok = moveTo(int(m_rowIds.size()) - 1);
    m_eof = true;
    m_bof = m_rowIds.isEmpty();
    return ok;
}

bool Table::next() {
    if (m_current + 1 >= m_rowIds.size()) {
        if (isEditing() && !post())
            return false;
        m_eof = true;
        return false;
    }
    moveTo(m_current + 1);
    return true;
}

bool Table::prior() {
    if (m_current <= 0) {
        if (isEditing() && !post())
            return false;
        m_bof = true;
        return false;
    }
    moveTo(m_current - 1);
    return true;
}

bool Table::keyExists(const QVariantList &keyValues) {
    const QStringList key = m_def.keyFields();
    if (key.isEmpty() || keyValues.size() != key.size())
        return false;
    QVariantList binds;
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
    if (isEditing() && !post())
        return false;
    QVariantList binds;
    QString where = whereClause(&binds);
    QStringList parts;
    for (int i = 0; i < key.size(); ++i) {
        const Field *f = m_def.field(key[i]);
        const QVariant stored = toStorage(*f, keyValues[i]);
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
    const qint64 id = q.value(0).toLongLong();
    int at = indexOfRow(id);
    if (at < 0) {
        // Stored by another program since the table was read.
        if (!loadRowIds())
            return false;
        at = indexOfRow(id);
        if (at < 0)
            return false;
    }
    return moveTo(at);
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
    if (!m_db.exec(QStringLiteral("SELECT rowid FROM %1").arg(quoteIdent(m_def.name)) + where + orderClause() + QStringLiteral(" LIMIT 1"),
                   binds, &q) ||
        !q.next())
        return false;
    const int at = indexOfRow(q.value(0).toLongLong());
    return at >= 0 && moveTo(at);
}

QVariant Table::value(const QString &field) const {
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
    if (f->type == FieldType::Date)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

bool Table::setValue(const QString &field, const QVariant &value) {
    const Field *f = m_def.field(field);
    if (!f || !isOpen())
        return false;
    if (m_state == State::Browse && !edit())
        return false;
    m_buffer.insert(f->name, fromStorage(*f, toStorage(*f, value)));
    return true;
}

bool Table::edit() {
    if (!isOpen())
        return false;
    if (isEditing())
        return true;
    if (m_current < 0) {
        setError(QStringLiteral("Es ist kein Datensatz vorhanden."));
        return false;
    }
    setState(State::Edit);
    return true;
}

bool Table::append() {
    if (!isOpen())
        return false;
    if (isEditing() && !post())
        return false;
    m_buffer.clear();
    for (const Field &f : m_def.fields)
        m_buffer.insert(f.name, QVariant());
    // Items of a document get the document's link values.
    for (auto it = m_filter.constBegin(); it != m_filter.constEnd(); ++it)
        if (const Field *f = m_def.field(it.key()))
            m_buffer.insert(f->name, fromStorage(*f, toStorage(*f, it.value())));
    setState(State::Insert);
    Q_EMIT recordChanged();
    return true;
}

bool Table::post() {
    if (!isEditing())
        return true;
    Q_EMIT beforePost();
    QStringList cols;
    QVariantList binds;
    for (const Field &f : m_def.fields) {
        cols << quoteIdent(f.name);
        binds << toStorage(f, m_buffer.value(f.name));
    }
    bool ok;
    qint64 newId = -1;
    if (m_state == State::Insert) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery q;
        ok = m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quoteIdent(m_def.name), cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                       binds, &q);
        if (ok)
            newId = q.lastInsertId().toLongLong();
    } else {
        QStringList sets;
        for (const QString &c : cols)
            sets << c + QStringLiteral(" = ?");
        binds << m_rowIds[m_current];
        ok = m_db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdent(m_def.name), sets.join(QLatin1String(", "))),
                       binds);
    }
    if (!ok) {
        setError(m_db.lastError());
        return false;
    }
    const bool inserted = m_state == State::Insert;
    setState(State::Browse);
    if (inserted) {
        loadRowIds();
        m_current = indexOfRow(newId);
        if (m_current < 0 && !m_rowIds.isEmpty())
            m_current = int(m_rowIds.size()) - 1;
        m_bof = m_eof = false;
    }
    loadBuffer();
    Q_EMIT afterPost();
    Q_EMIT recordChanged();
    return true;
}

void Table::cancel() {
    if (!isEditing())
        return;
    setState(State::Browse);
    loadBuffer();
    Q_EMIT recordChanged();
}

bool Table::remove() {
    if (!isOpen())
        return false;
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    if (m_current < 0)
        return false;
    if (!m_db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdent(m_def.name)), {m_rowIds[m_current]})) {
        setError(m_db.lastError());
        return false;
    }
    setState(State::Browse);
    m_rowIds.removeAt(m_current);
    m_rowIndex.clear();
    if (m_rowIds.isEmpty()) {
        showNoRow();
        return true;
    }
    const int at = qMin(m_current, int(m_rowIds.size()) - 1);
    m_current = -1;
    moveTo(at);
    return true;
}

} // namespace dvl::db
