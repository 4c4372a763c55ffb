/*
 * Shows a db::Table to Qt views and carries cell edits back into its record buffer. Cell reads go
 * through row(), which takes the current record from the table and the others from a cache. The
 * table's signals end in tableChanged, which drops that cache and tells the views what to read
 * again. The row count reported to views is a stored copy, changed only inside a model reset, so
 * views do not see it shift unannounced.
 */
#include "grid/dbgridmodel.h"

#include "text/dateformat.h"

#include <limits>
#include <QDate>
#include <QLocale>

namespace dvl::grid {

bool parseWholeNumber(const QString &text, db::FieldType type, int *result) {
    bool ok = false;
    // Parsed in 64 bits so that a number too large for the field is still read and then refused by
    // the range test: "40000" fails for SmallInt but passes for Integer. Empty text and "12,5"
    // fail here already. *result is written on success only.
    const qlonglong n = text.trimmed().toLongLong(&ok, 10);
    if (!ok) return false;
    const qlonglong low = type == db::FieldType::SmallInt ? -32768 : std::numeric_limits<int>::min();
    const qlonglong high = type == db::FieldType::SmallInt ? 32767 : std::numeric_limits<int>::max();
    if (n < low || n > high) return false;
    *result = int(n);
    return true;
}

DBGridModel::DBGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void DBGridModel::setTable(db::Table *table) {
    beginResetModel();
    // Without this, the former table would go on triggering tableChanged for rows no longer shown.
    if (m_table) disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    if (table) {
        connect(table, &db::Table::recordChanged, this, &DBGridModel::tableChanged);
        // The state matters as well as the record, because row() chooses its source by it.
        connect(table, &db::Table::stateChanged, this, &DBGridModel::tableChanged);
    }
    // Columns given through setColumns survive a change of table; those derived from a table's
    // fields are rebuilt for the new one. With a null table the derived list stays empty.
    if (m_ownColumns || m_columns.isEmpty()) {
        m_columns.clear();
        m_ownColumns = true;
        if (table)
            for (const db::Field &f : table->def().fields)
                m_columns.append(TColumn{.FieldName = f.name});
    }
    // The cache is keyed by row number alone, so rows of the former table would pass for rows of
    // the new one.
    m_cache.clear();
    m_rows = table && table->isOpen() ? table->recordCount() : 0;
    endResetModel();
}

void DBGridModel::setColumns(const QVector<TColumn> &columns) {
    beginResetModel();
    m_columns = columns;
    // An empty list goes back to the table's own fields. The cache can stay, as it holds records
    // by field name and does not depend on the columns.
    m_ownColumns = columns.isEmpty();
    if (m_ownColumns && m_table)
        for (const db::Field &f : m_table->def().fields)
            m_columns.append(TColumn{.FieldName = f.name});
    endResetModel();
}

QVector<TColumn> DBGridModel::columns() const {
    return m_columns;
}

TColumn DBGridModel::column(int index) const {
    return index >= 0 && index < m_columns.size() ? m_columns[index] : TColumn{};
}

// A column may name a field the table lacks; callers must expect nullptr, and such a column shows
// blank cells and cannot be edited.
const db::Field *DBGridModel::field(int column) const {
    if (!m_table || column < 0 || column >= m_columns.size()) return nullptr;
    return m_table->def().field(m_columns[column].FieldName);
}

bool DBGridModel::isIntegerColumn(int column) const {
    const db::Field *f = field(column);
    return f && (f->type == db::FieldType::Integer || f->type == db::FieldType::SmallInt);
}

QVariantMap DBGridModel::row(int index) const {
    if (!m_table || !m_table->isOpen() || index < 0 || index >= m_rows) return {};
    // The current row comes from the record buffer, so edits show at once.
    if (index == m_table->recNo() && m_table->state() != db::Table::State::Insert)
        return m_table->recordAt(index);
    auto it = m_cache.constFind(index);
    // Filled on first use and kept until the table reports a change, so repainting or scrolling
    // back does not read the record again.
    if (it == m_cache.constEnd()) it = m_cache.insert(index, m_table->recordAt(index));
    return *it;
}

QVariant DBGridModel::value(int rowIndex, int column) const {
    const db::Field *f = field(column);
    return f ? row(rowIndex).value(f->name) : QVariant();
}

QString DBGridModel::text(int rowIndex, int column) const {
    const db::Field *f = field(column);
    if (!f) return {};
    const QVariant v = row(rowIndex).value(f->name);
    // A null field gives a blank cell; otherwise a null number would be shown as 0.
    if (v.isNull()) return {};
    switch (f->type) {
    case db::FieldType::Date:
        return v.toDate().toString(dateFormat());
    case db::FieldType::DateTime:
        return v.toDateTime().toString(dateFormat() + QStringLiteral(" hh:mm:ss"));
    case db::FieldType::Float:
    case db::FieldType::Currency: {
        QLocale german(QLocale::German, QLocale::Germany);
        // Leaves the decimal comma but no thousands dots: 1234.5 becomes "1234,5", not "1.234,5".
        german.setNumberOptions(QLocale::OmitGroupSeparator);
        return german.toString(v.toDouble());
    }
    default:
        return v.toString();
    }
}

int DBGridModel::rowCount(const QModelIndex &parent) const {
    // A flat table has no child rows, so a valid parent must give 0.
    return parent.isValid() ? 0 : m_rows;
}

int DBGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DBGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::EditRole:
        // An editor starts from the same formatted text the cell shows; code that needs the typed
        // value asks for FieldValueRole.
        return text(index.row(), index.column());
    case FieldValueRole:
        return value(index.row(), index.column());
    default:
        return {};
    }
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_columns.size())
        return {};
    const TColumn &c = m_columns[section];
    return c.Title.isEmpty() ? c.FieldName : c.Title;
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_columns[index.column()].ReadOnly && field(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool DBGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !m_table || !m_table->isOpen()) return false;
    // Repeats the view's own check for direct callers, and ensures that the field looked up next
    // is not null.
    if (!(flags(index) & Qt::ItemIsEditable)) return false;
    const db::Field *f = field(index.column());
    QVariant stored = value;
    if (isIntegerColumn(index.column())) {
        int n = 0;
        // Tested before the table moves, so a refused entry leaves the current record where it
        // was.
        if (!parseWholeNumber(value.toString(), f->type, &n)) return false;
        stored = n;
    }
    if (index.row() != m_table->recNo() && !m_table->moveTo(index.row())) return false;
    // setValue writes to the current record, so the position is checked once more after the move;
    // a table that ended up on another row must not take the value.
    if (m_table->recNo() != index.row() || !m_table->setValue(f->name, stored)) return false;
    // Announces the whole row, not just the edited cell, so its other cells are read again too.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

void DBGridModel::tableChanged() {
    const int rows = m_table && m_table->isOpen() ? m_table->recordCount() : 0;
    // A changed count, say from 5 rows to 6, needs a full reset, which also makes views drop their
    // current cell and selection. With an equal count a data change is enough and these are kept.
    if (rows != m_rows) {
        beginResetModel();
        m_cache.clear();
        m_rows = rows;
        endResetModel();
        return;
    }
    m_cache.clear();
    // An empty table has no valid corner cells to name, hence the test.
    if (rows > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, 0, qMax(0, rows - 1));
}

} // namespace dvl::grid
