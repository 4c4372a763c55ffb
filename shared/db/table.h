#pragma once

#include "db/database.h"
#include "db/tabledef.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QVector>

namespace dvl::db {

/// A cursor over one table of an open Database: the rows in natural
/// (insertion) order or in key order, optionally only those whose fields equal
/// given values (the items of one document), and a record buffer that is
/// edited and posted as a whole.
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

    int recordCount() const { return int(m_rowIds.size()); }
    bool isEmpty() const { return m_rowIds.isEmpty(); }
    /// Index of the current row, -1 when there is none.
    int recNo() const { return m_current; }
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
    qint64 rowId() const { return m_current >= 0 ? m_rowIds[m_current] : -1; }

    /// Changes a field of the buffer; starts editing the current row when browsing.
    bool setValue(const QString &field, const QVariant &value);

    bool edit();
    /// Starts a new row that post() adds at the end.
    bool append();
    /// Stores the buffer; false with lastError() when the row cannot be stored,
    /// the table then stays in its editing state.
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
    QString orderClause() const;
    bool loadRowIds();
    QVariantMap readRow(qint64 rowId) const;
    void loadBuffer();
    /// No current row (the table is empty): the buffer holds blank values and watchers hear of it.
    void showNoRow();
    void setState(State s);
    void setError(const QString &t) { m_lastError = t; }

    Database &m_db;
    TableDef m_def;
    Order m_order = Order::Natural;
    QVariantMap m_filter;
    State m_state = State::Inactive;
    /// Position of a row id in m_rowIds, built on first use after a re-read.
    int indexOfRow(qint64 rowId);
    QVector<qint64> m_rowIds;
    QHash<qint64, int> m_rowIndex;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    QVariantMap m_buffer;
    QString m_lastError;
};

} // namespace dvl::db
