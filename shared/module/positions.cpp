#include "module/positions.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include <limits>
#include <optional>
#include <utility>

namespace dvl::module {
namespace {

/// A transaction of our own unless the caller already runs one; then the
/// caller's commit or rollback decides.
class WorkUnit {
public:
    explicit WorkUnit(db::Database &db) {
        if (!db.inTransaction()) m_own.emplace(db);
    }
    bool isActive() const { return !m_own || m_own->isActive(); }
    bool commit() { return !m_own || m_own->commit(); }

private:
    std::optional<db::Transaction> m_own;
};

} // namespace

PositionList::PositionList(db::Table &table, PositionFields fields, QObject *parent)
    : QObject(parent), m_table(table), m_fields(std::move(fields)) {
    m_table.setOrder(db::Table::Order::Key);
    connect(&m_table, &db::Table::beforePost, this, &PositionList::fillKeyFields);
}

bool PositionList::setDocument(const QVariant &documentNo) {
    if (m_table.isEditing() && !m_table.post()) {
        m_lastError = m_table.lastError();
        return false;
    }
    m_table.setFilter({{m_fields.document, documentNo}});
    const bool ok = m_table.isOpen() ? m_table.refresh() || m_table.isEmpty() : m_table.open();
    if (!ok) m_lastError = m_table.lastError();
    m_table.first();
    return ok;
}

QVariant PositionList::document() const {
    const QVariantMap filter = m_table.filter();
    for (auto it = filter.constBegin(); it != filter.constEnd(); ++it)
        if (it.key().compare(m_fields.document, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

QString PositionList::where(QVariantList *binds) const {
    const db::Field *f = m_table.def().field(m_fields.document);
    const QVariant doc = document();
    binds->append(f ? db::toStorage(*f, doc) : doc);
    return QStringLiteral(" WHERE %1 = ?").arg(db::quoteIdent(m_fields.document));
}

int PositionList::count() const {
    QVariantList binds;
    const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoteIdent(m_table.def().name)) + where(&binds);
    QSqlQuery q;
    auto &db = const_cast<db::Table &>(m_table).database();
    return db.exec(sql, binds, &q) && q.next() ? q.value(0).toInt() : 0;
}

int PositionList::highestNumber() const {
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT MAX(%1) FROM %2")
                            .arg(db::quoteIdent(m_fields.position), db::quoteIdent(m_table.def().name)) +
                        where(&binds);
    QSqlQuery q;
    auto &db = const_cast<db::Table &>(m_table).database();
    return db.exec(sql, binds, &q) && q.next() ? q.value(0).toInt() : 0;
}

QVector<QVariantMap> PositionList::rowsAtPlaces(int first, int count) const {
    if (first < 1 || count < 1 || document().isNull()) return {};
    QVariantList binds;
    const QString sql =
        QStringLiteral("SELECT * FROM %1").arg(db::quoteIdent(m_table.def().name)) + where(&binds) +
        QStringLiteral(" ORDER BY %1, rowid LIMIT ? OFFSET ?").arg(db::quoteIdent(m_fields.position));
    binds << qlonglong(count) << qlonglong(first) - 1;
    return readRows(sql, binds);
}

QVector<QVariantMap> PositionList::rowsOnSheet(const print::ItemSheets &sheets, qint64 sheet) const {
    if (sheet < 1) return {};
    const qint64 first = sheets.firstPlace(sheet);
    if (first > std::numeric_limits<int>::max()) return {};
    return rowsAtPlaces(int(first), sheets.perSheet());
}

QVector<QVariantMap> PositionList::rowsAfter(int position, int count) const {
    if (count < 1 || document().isNull()) return {};
    QVariantList binds;
    const QString pos = db::quoteIdent(m_fields.position);
    const QString sql = QStringLiteral("SELECT * FROM %1").arg(db::quoteIdent(m_table.def().name)) +
                        where(&binds) + QStringLiteral(" AND %1 > ? ORDER BY %1 LIMIT ?").arg(pos);
    binds << position << qlonglong(count);
    return readRows(sql, binds);
}

bool PositionList::isNumberedInOrder() const {
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT %1), MIN(%1), MAX(%1) FROM %2")
                            .arg(db::quoteIdent(m_fields.position), db::quoteIdent(m_table.def().name)) +
                        where(&binds);
    QSqlQuery q;
    auto &db = const_cast<db::Table &>(m_table).database();
    if (!db.exec(sql, binds, &q) || !q.next()) return false;
    const qint64 rows = q.value(0).toLongLong();
    return rows == 0 || (q.value(1).toLongLong() == rows && q.value(2).toLongLong() == 1 &&
                         q.value(3).toLongLong() == rows);
}

QVector<QVariantMap> PositionList::readRows(const QString &sql, const QVariantList &binds) const {
    QVector<QVariantMap> rows;
    QSqlQuery q;
    auto &db = const_cast<db::Table &>(m_table).database();
    if (!db.exec(sql, binds, &q)) return rows;
    const QSqlRecord rec = q.record();
    while (q.next()) {
        QVariantMap row;
        for (const db::Field &f : m_table.def().fields) {
            const int i = rec.indexOf(f.name);
            row.insert(f.name, i >= 0 ? db::fromStorage(f, q.value(i)) : QVariant());
        }
        rows.append(row);
    }
    return rows;
}

bool PositionList::runChangeHook() {
    if (!m_changeHook) return true;
    QString error;
    if (m_changeHook(*this, &error)) return true;
    m_lastError =
        error.isEmpty() ? QStringLiteral("Die Positionen konnten nicht gespeichert werden.") : error;
    return false;
}

void PositionList::fillKeyFields() {
    // Whatever path stores a row (the item window on an empty list, a binder
    // that started a row of its own), it never goes in without its key.
    if (m_table.value(m_fields.document).isNull() && !document().isNull())
        m_table.setValue(m_fields.document, document());
    const QVariant pos = m_table.value(m_fields.position);
    if (pos.isNull() || pos.toInt() <= 0) m_table.setValue(m_fields.position, highestNumber() + 1);
}

bool PositionList::insert() {
    m_lastError.clear();
    if (document().isNull() || !m_table.isOpen()) {
        m_lastError = QStringLiteral("Es ist kein Beleg ausgewählt.");
        return false;
    }
    if (m_table.isEditing() && !m_table.post()) {
        m_lastError = m_table.lastError();
        return false;
    }
    // The number and the row go in under one write lock, so two programs
    // adding at the same moment cannot take the same number; whatever the
    // change hook stores goes in with the row or not at all.
    bool stored = false;
    {
        WorkUnit work(m_table.database());
        if (!work.isActive()) {
            m_lastError = m_table.database().lastError();
            return false;
        }
        m_table.append();
        m_table.setValue(m_fields.document, document());
        m_table.setValue(m_fields.position, highestNumber() + 1);
        for (auto it = m_startValues.cbegin(); it != m_startValues.cend(); ++it)
            m_table.setValue(it.key(), it.value());
        if (!m_table.post()) {
            m_lastError = m_table.lastError();
            m_table.cancel();
            return false;
        }
        stored = runChangeHook() && work.commit();
        if (!stored && m_lastError.isEmpty()) m_lastError = m_table.database().lastError();
    }
    // After a rollback the new row is gone again: the cursor re-reads.
    if (!stored) m_table.refresh();
    return stored;
}

bool PositionList::store() {
    m_lastError.clear();
    if (!m_table.isEditing()) return true;
    if (!m_changeHook) {
        if (m_table.post()) return true;
        m_lastError = m_table.lastError();
        return false;
    }
    const QVariantMap typed = m_table.record();
    const bool inserting = m_table.state() == db::Table::State::Insert;
    bool stored = false;
    {
        WorkUnit work(m_table.database());
        if (!work.isActive()) {
            m_lastError = m_table.database().lastError();
            return false;
        }
        if (!m_table.post()) {
            m_lastError = m_table.lastError();
            return false;
        }
        stored = runChangeHook() && work.commit();
        if (!stored && m_lastError.isEmpty()) m_lastError = m_table.database().lastError();
    }
    if (stored) return true;
    // Rolled back: the cursor re-reads, and the typing goes back into the buffer.
    m_table.refresh();
    if (!inserting) {
        for (auto it = typed.constBegin(); it != typed.constEnd(); ++it)
            m_table.setValue(it.key(), it.value());
    }
    return false;
}

bool PositionList::closeGap(int removed, bool *closed) {
    *closed = false;
    db::Database &db = m_table.database();
    const QString table = db::quoteIdent(m_table.def().name);
    const QString pos = db::quoteIdent(m_fields.position);
    // The binds in the order of their places: the deleted number, then the document.
    QVariantList binds{removed};
    const QString count = QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT %1), MIN(%1), MAX(%1), "
                                         "COALESCE(SUM(%1 = ?), 0) FROM %2")
                              .arg(pos, table) +
                          where(&binds);
    QSqlQuery q;
    if (!db.exec(count, binds, &q) || !q.next()) {
        m_lastError = db.lastError();
        return false;
    }
    const qint64 rows = q.value(0).toLongLong();
    if (rows == 0) {
        *closed = true;
        return true;
    }
    // Distinct numbers within 1 .. rows + 1 and the deleted one among those
    // places but not among the numbers: they were 1 .. rows + 1 before, and
    // only those above the gap move.
    if (q.value(1).toLongLong() != rows || q.value(2).toLongLong() < 1 ||
        q.value(3).toLongLong() > rows + 1 || q.value(4).toLongLong() != 0 || removed < 1 ||
        removed > rows + 1)
        return true;
    *closed = true;
    if (removed > rows) return true;
    QVariantList aside;
    const QString moveAside = QStringLiteral("UPDATE %1 SET %2 = -(%2 - 1)").arg(table, pos) + where(&aside) +
                              QStringLiteral(" AND %1 > ?").arg(pos);
    aside << removed;
    QVariantList back;
    const QString moveBack = QStringLiteral("UPDATE %1 SET %2 = -%2").arg(table, pos) + where(&back) +
                             QStringLiteral(" AND %1 < 0").arg(pos);
    if (!db.exec(moveAside, aside) || !db.exec(moveBack, back)) {
        m_lastError = db.lastError();
        return false;
    }
    return true;
}

bool PositionList::renumberRows() {
    db::Database &db = m_table.database();
    const QString table = db::quoteIdent(m_table.def().name);
    const QString pos = db::quoteIdent(m_fields.position);
    // Two set-wide statements through negative numbers, whatever the length
    // of the list: the unique key is checked row by row, and a row may take
    // a number another one still holds. Rows already in place stay untouched.
    QVariantList binds;
    const QString numbered =
        QStringLiteral("SELECT rowid AS id, ROW_NUMBER() OVER (ORDER BY %1, rowid) AS rn FROM %2")
            .arg(pos, table) +
        where(&binds);
    const QString moveAside =
        QStringLiteral("UPDATE %1 SET %2 = -n.rn FROM (%3) AS n WHERE %1.rowid = n.id AND %1.%2 IS NOT n.rn")
            .arg(table, pos, numbered);
    QVariantList backBinds;
    const QString moveBack = QStringLiteral("UPDATE %1 SET %2 = -%2").arg(table, pos) + where(&backBinds) +
                             QStringLiteral(" AND %1 < 0").arg(pos);
    if (!db.exec(moveAside, binds) || !db.exec(moveBack, backBinds)) {
        m_lastError = db.lastError();
        return false;
    }
    return true;
}

bool PositionList::renumber() {
    m_lastError.clear();
    if (m_table.isEditing() && !m_table.post()) {
        m_lastError = m_table.lastError();
        return false;
    }
    WorkUnit work(m_table.database());
    bool ok = work.isActive() && renumberRows() && work.commit();
    if (!ok && m_lastError.isEmpty()) m_lastError = m_table.database().lastError();
    m_table.refresh();
    return ok;
}

bool PositionList::removeCurrent() {
    m_lastError.clear();
    if (!m_table.isOpen() || !m_table.hasRecord()) {
        m_lastError = QStringLiteral("Es ist kein Datensatz vorhanden.");
        return false;
    }
    if (m_table.state() == db::Table::State::Insert) {
        m_table.cancel();
        return true;
    }
    bool ok = false;
    {
        WorkUnit work(m_table.database());
        if (work.isActive()) {
            const int removed = m_table.value(m_fields.position).toInt();
            bool closed = false;
            if (!m_table.remove())
                m_lastError = m_table.lastError();
            else
                ok = closeGap(removed, &closed) && (closed || renumberRows()) && runChangeHook() &&
                     work.commit();
        }
        if (!ok && m_lastError.isEmpty()) m_lastError = m_table.database().lastError();
    }
    // After a rollback the deleted row is back; either way the cursor re-reads.
    m_table.refresh();
    return ok;
}

} // namespace dvl::module
