#pragma once

#include "db/database.h"
#include "db/tabledef.h"

#include <optional>
#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QVector>

namespace dvl::db {

/// A cursor over one table of an open Database: the rows in natural
/// (insertion) order or in key order, optionally only those whose fields equal
/// given values (the items of one document), and a record buffer that is
/// edited and posted as a whole. Opening, the first and last row, look-ups by
/// key and storing touch only the rows concerned, so they cost the same on a
/// table of any size; the row list that numbered positions need (recNo,
/// recordCount, moveTo, next, prior) is read on first use after a change.
class Table : public QObject {
    Q_OBJECT
public:
    enum class Order { Natural, Key };
    enum class State { Inactive, Browse, Edit, Insert };

    Table(Database &db, TableDef def, QObject *parent = nullptr);

    const TableDef &def() const { return m_def; }
    Database &database() { return m_db; }

    void setOrder(Order order) { m_order = order; }
    /// Shows only rows whose fields equal these values (field name -> value).
    void setFilter(const QVariantMap &equalities);
    QVariantMap filter() const { return m_filter; }

    /// Opens the table (it must exist) on its first row.
    bool open();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    /// Re-reads the rows; stays on the current row when it still exists, else
    /// goes to the first. False only when the rows cannot be read.
    bool refresh();

    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    /// Reads the row list when it is not read yet.
    int recordCount() const;
    bool isEmpty() const;
    /// Whether the table stands on a stored row (a new row being made stands
    /// on the row it was started from). Cheaper than recNo() >= 0.
    bool hasRecord() const { return m_currentId >= 0; }
    /// Index of the current row, -1 when there is none; reads the row list
    /// when it is not read yet.
    int recNo() const;
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    bool first();
    bool last();
    bool next();
    bool prior();
    bool moveTo(int index);

    /// Positions on the row with these key values (an indexed look-up).
    bool findKey(const QVariantList &keyValues);
    /// Whether a row with these key values exists, without moving.
    bool keyExists(const QVariantList &keyValues);
    /// Positions on the first row whose field equals the value.
    bool locate(const QString &field, const QVariant &value);

    QVariant value(const QString &field) const;
    QString text(const QString &field) const;
    QVariantMap record() const { return m_buffer; }
    /// Values of the row at that index without moving there: the record
    /// buffer for the current row being browsed or edited (so pending edits
    /// show), else the row as stored; empty outside the rows.
    QVariantMap recordAt(int index) const;
    qint64 rowId() const { return m_currentId; }

    /// Changes a field of the buffer; starts editing the current row when browsing.
    bool setValue(const QString &field, const QVariant &value);
    /// Takes field values that were stored into the current row by another
    /// path (a statement inside a running transaction): the buffer shows them
    /// as stored, they count as unchanged, and the editing state stays as it
    /// is, so other pending edits are kept and a later post() never writes
    /// older values over them.
    void setStoredValues(const QVariantMap &values);

    bool edit();
    /// Starts a new row that post() adds at the end.
    bool append();
    /// Stores the buffer: a new row whole, a changed row only in the fields
    /// changed since it was read, found by its rowid and its key as read. False
    /// with lastError() when the row cannot be stored or was deleted or
    /// renumbered by another program meanwhile (then nothing is stored); the
    /// table then stays in its editing state.
    bool post();
    void cancel();
    /// Deletes the current row and moves to the next one.
    bool remove();

    QString lastError() const { return m_lastError; }

Q_SIGNALS:
    /// The current row or its buffer changed (navigation, refresh, post, cancel).
    void recordChanged();
    void stateChanged(dvl::db::Table::State state);
    /// Before a buffer is stored; a handler may still change values.
    void beforePost();
    void afterPost();

private:
    QString whereClause(QVariantList *binds) const;
    QString orderClause(bool descending = false) const;
    /// Reads the ids of the shown rows in order.
    bool loadRowIds() const;
    /// The row list, read when it is not read yet; false when it cannot be read.
    bool ensureRowIds() const;
    /// The row list is read again when next needed.
    void dropRowIds() const;
    /// The first (or last) shown row, -1 when there is none; nothing when the
    /// rows cannot be read.
    std::optional<qint64> edgeRowId(bool last) const;
    /// Whether the row exists and is shown (matches the filter); nothing when
    /// that cannot be read.
    std::optional<bool> rowShown(qint64 rowId) const;
    /// Makes the row current (-1: none), reads its buffer and says so.
    void placeOn(qint64 rowId);
    /// first() and last(): stores pending edits and goes to the first or last shown row.
    bool moveToEdge(bool last);
    /// Stores pending edits and makes a row found by a look-up current.
    bool moveToRow(qint64 rowId);
    QVariantMap readRow(qint64 rowId) const;
    /// " WHERE ..." naming the current row by its rowid and its key as read.
    QString storedRowClause(QVariantList *binds) const;
    /// The German message for a current row deleted or renumbered by another
    /// program, ending in what became of the change.
    QString rowGoneText(const QString &consequence) const;
    void loadBuffer();
    void setState(State s);
    void setError(const QString &t) const { m_lastError = t; }

    Database &m_db;
    TableDef m_def;
    Order m_order = Order::Natural;
    QVariantMap m_filter;
    State m_state = State::Inactive;
    /// Position of a row id in the row list, -1 when it is not listed; the
    /// index is built on first use after a re-read.
    int indexOfRow(qint64 rowId) const;
    // The row list and its index: a cache read on first use after a change.
    mutable QVector<qint64> m_rowIds;
    mutable QHash<qint64, int> m_rowIndex;
    mutable bool m_rowIdsRead = false;
    qint64 m_currentId = -1; ///< rowid of the current row, -1 for none
    bool m_eof = true;
    bool m_bof = true;
    QVariantMap m_buffer;
    /// The current row as last read or stored: post() writes only the fields
    /// whose buffer value differs from it.
    QVariantMap m_stored;
    mutable QString m_lastError;
};

} // namespace dvl::db
