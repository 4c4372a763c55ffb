/*
 * Keeps the launcher's document list as stored rows plus m_order, a list of row numbers that says
 * which stored row appears at each place. Views ask by place; stored() turns the place into a
 * stored row and cells() finds the column. Sorting rearranges m_order and leaves the cells
 * untouched. The hot row is a place too, so reset and sortByColumn drop it. Code that changes
 * m_order must tell the views before and after, as those two do.
 */
#include "tdoclistmodel.h"

#include "text/dateformat.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <QCollator>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QLocale>

TDocListModel::TDocListModel(QObject *parent) : QAbstractTableModel(parent) {}

QColor TDocListModel::evenRowColor() {
    return QColor(0xFA, 0xFA, 0xFA);
}

void TDocListModel::reset(QVector<Column> columns, dvl::db::ListRows rows) {
    beginResetModel();
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    // The order leaves m_rows here, so later code must ask m_order, not m_rows.order. An order
    // whose length differs from the row count is replaced by 0, 1, 2 ...; the length is all that
    // is checked, so the entries must be valid stored rows.
    m_order = std::move(m_rows.order);
    if (m_order.size() != size_t(m_rows.rowCount())) {
        m_order.resize(size_t(m_rows.rowCount()));
        std::iota(m_order.begin(), m_order.end(), 0);
    }
    m_hotRow = -1;
    endResetModel();
}

int TDocListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_order.size());
}

int TDocListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString TDocListModel::text(int row, int column) const {
    const dvl::db::ListColumn *cellColumn = cells(column);
    const int r = stored(row);
    return cellColumn && r >= 0 ? cellColumn->text(r) : QString();
}

QVariant TDocListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::BackgroundRole:
        if (index.row() % 2 == 0) return evenRowColor();
        return {};
    case Qt::FontRole:
        if (index.row() == m_hotRow) return m_hotFont;
        return {};
    default:
        return {};
    }
}

QVariant TDocListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns[section].caption;
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

int TDocListModel::findCaption(const QString &caption) const {
    const dvl::db::ListColumn *first = cells(0);
    if (!first) return -1;
    const int n = int(m_order.size());
    if (first->kind() == dvl::db::ListColumn::Kind::Integer) {
        // Compared as numbers: only a caption in the digits a number is shown in can match.
        bool ok = false;
        const qint64 number = caption.toLongLong(&ok);
        // The round trip through QString::number refuses "007": it parses as 7, which is shown as
        // "7".
        if (!ok || QString::number(number) != caption) return -1;
        for (int row = 0; row < n; ++row) {
            const int r = m_order[size_t(row)];
            if (!first->isNull(r) && first->number(r) == number) return row;
        }
        return -1;
    }
    for (int row = 0; row < n; ++row)
        if (first->text(m_order[size_t(row)]) == caption) return row;
    return -1;
}

// The new value is stored before the signals go out, since a view answers dataChanged by asking
// data() for the font, which compares with m_hotRow. An old or new row outside the list sends no
// signal.
void TDocListModel::setHotRow(int row) {
    if (row == m_hotRow) return;
    const int old = m_hotRow;
    m_hotRow = row;
    const int last = int(m_columns.size()) - 1;
    if (last < 0) return;
    const int n = rowCount();
    if (old >= 0 && old < n) Q_EMIT dataChanged(index(old, 0), index(old, last), {Qt::FontRole});
    if (row >= 0 && row < n) Q_EMIT dataChanged(index(row, 0), index(row, last), {Qt::FontRole});
}

QCollator TDocListModel::textCollator() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

TDocListModel::SortKey TDocListModel::sortKey(int row, int column, const QCollator &collator) const {
    using Kind = dvl::db::ListColumn::Kind;
    SortKey key;
    const dvl::db::ListColumn *cellColumn = cells(column);
    const int r = stored(row);
    if (!cellColumn || r < 0) return key;
    if (column == 0) {
        if (cellColumn->kind() == Kind::Integer) {
            key.number = cellColumn->number(r);
            key.valid = !cellColumn->isNull(r);
        } else {
            bool ok = false;
            key.number = cellColumn->text(r).trimmed().toLongLong(&ok);
            key.valid = ok;
        }
    } else if (column == 1) {
        key.date = cellColumn->kind() == Kind::Date
                       ? cellColumn->date(r)
                       : QDate::fromString(cellColumn->text(r).trimmed(), dvl::dateFormat());
        key.valid = key.date.isValid();
    } else {
        key.text.emplace(collator.sortKey(cellColumn->text(r)));
        key.valid = true;
    }
    return key;
}

int TDocListModel::compareKeys(int column, const SortKey &a, const SortKey &b, bool descending) {
    // Tested before the swap below, so a missing date stays in front when descending too. Past
    // this point both keys are valid, which for the text columns means that text holds a value and
    // may be dereferenced.
    if (!a.valid || !b.valid) return a.valid == b.valid ? 0 : (a.valid ? 1 : -1);
    const SortKey &x = descending ? b : a;
    const SortKey &y = descending ? a : b;
    if (column == 0) return CompareInts(x.number, y.number);
    if (column == 1) return CompareDates(x.date, y.date);
    return x.text->compare(*y.text);
}

int TDocListModel::compareRows(int rowA, int rowB, int column, bool descending) const {
    const QCollator collator = textCollator();
    return compareKeys(column, sortKey(rowA, column, collator), sortKey(rowB, column, collator), descending);
}

// Keys are made once per row, then compared. Say m_order is {4, 7, 2} with the numbers 30, 10, 20:
// order becomes {1, 2, 0}, the new m_order {7, 2, 4} and newPos {2, 0, 1}, so the row that stood
// at place 0 is now at place 2.
void TDocListModel::sortByColumn(int column, bool descending) {
    const int n = rowCount();
    if (column < 0 || column >= m_columns.size() || n < 2) return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QCollator collator = textCollator();
    QVector<SortKey> keys(n);
    for (int i = 0; i < n; ++i)
        keys[i] = sortKey(i, column, collator);
    const size_t count = size_t(n);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compareKeys(column, keys[a], keys[b], descending) < 0; });

    std::vector<int> sorted(count);
    std::vector<int> newPos(count);
    for (int i = 0; i < n; ++i) {
        sorted[size_t(i)] = m_order[size_t(order[size_t(i)])];
        newPos[size_t(order[size_t(i)])] = i;
    }
    // Persistent indexes, among them the selection a view holds, are translated through newPos so
    // that they follow their documents. They are collected after layoutAboutToBeChanged, which
    // gives views the chance to store theirs.
    const QModelIndexList before = persistentIndexList();
    m_order = std::move(sorted);
    m_hotRow = -1;
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &idx : before)
        after.append(index(newPos[size_t(idx.row())], idx.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
