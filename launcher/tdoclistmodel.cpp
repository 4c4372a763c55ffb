#include "tdoclistmodel.h"

#include "app/application.h"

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

void TDocListModel::reset(QVector<Column> columns, QVector<QStringList> rows) {
    beginResetModel();
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    m_hotRow = -1;
    endResetModel();
}

int TDocListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TDocListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString TDocListModel::text(int row, int column) const {
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size()) return {};
    return m_rows[row][column];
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
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].value(0) == caption) return row;
    return -1;
}

void TDocListModel::setHotRow(int row) {
    if (row == m_hotRow) return;
    const int old = m_hotRow;
    m_hotRow = row;
    const int last = int(m_columns.size()) - 1;
    if (last < 0) return;
    if (old >= 0 && old < m_rows.size()) Q_EMIT dataChanged(index(old, 0), index(old, last), {Qt::FontRole});
    if (row >= 0 && row < m_rows.size()) Q_EMIT dataChanged(index(row, 0), index(row, last), {Qt::FontRole});
}

QCollator TDocListModel::textCollator() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

TDocListModel::SortKey TDocListModel::sortKey(int row, int column, const QCollator &collator) const {
    SortKey key;
    const QString cell = text(row, column);
    if (column == 0) {
        bool ok = false;
        key.number = cell.trimmed().toInt(&ok);
        key.valid = ok;
    } else if (column == 1) {
        key.date = QDate::fromString(cell.trimmed(), dvl::dateFormat());
        key.valid = key.date.isValid();
    } else {
        key.text.emplace(collator.sortKey(cell));
        key.valid = true;
    }
    return key;
}

int TDocListModel::compareKeys(int column, const SortKey &a, const SortKey &b, bool descending) {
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

void TDocListModel::sortByColumn(int column, bool descending) {
    if (column < 0 || column >= m_columns.size() || m_rows.size() < 2) return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const int n = int(m_rows.size());
    const QCollator collator = textCollator();
    QVector<SortKey> keys(n);
    for (int i = 0; i < n; ++i)
        keys[i] = sortKey(i, column, collator);
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compareKeys(column, keys[a], keys[b], descending) < 0; });

    QVector<QStringList> sorted;
    sorted.reserve(n);
    for (int i : order)
        sorted.append(std::move(m_rows[i]));
    const QModelIndexList before = persistentIndexList();
    QVector<int> newPos(n);
    for (int i = 0; i < n; ++i)
        newPos[order[i]] = i;
    m_rows = std::move(sorted);
    m_hotRow = -1;
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &idx : before)
        after.append(index(newPos[idx.row()], idx.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
