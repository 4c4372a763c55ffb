#pragma once

#include "db/listread.h"

#include <optional>
#include <vector>
#include <QAbstractTableModel>
#include <QCollator>
#include <QDate>
#include <QFont>
#include <QStringList>
#include <QVector>

/// The rows of the launcher's document list: one row per document, one column
/// per list field, the cells kept as they were read (integers, dates, texts)
/// and turned into text only when shown. Sorting follows the list's rules: the
/// first column by integer, the second by date, the others by text without
/// regard to case in the user's locale.
class TDocListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString caption;
        int width = 0; ///< in pixels
    };

    explicit TDocListModel(QObject *parent = nullptr);

    /// Replaces columns and rows at once (rows in the rows' own order).
    void reset(QVector<Column> columns, dvl::db::ListRows rows);
    void clear() { reset({}, {}); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QVector<Column> &columns() const { return m_columns; }
    QString text(int row, int column) const;
    /// The row caption (the document number as listed).
    QString caption(int row) const { return text(row, 0); }
    /// The first row whose caption equals the text, -1 when none.
    int findCaption(const QString &caption) const;

    /// A cell converted for its column's comparison: column 0 as integer,
    /// column 1 as date, later columns as a collation key; not valid when the
    /// text cannot be converted (an empty date).
    struct SortKey {
        bool valid = false;
        qint64 number = 0;
        QDate date;
        std::optional<QCollatorSortKey> text;
    };
    /// The collator of text columns: the user's locale, case ignored.
    static QCollator textCollator();
    SortKey sortKey(int row, int column, const QCollator &collator) const;
    /// Negative, zero or positive; descending swaps the two. Keys that are not
    /// valid come before all others in either direction.
    static int compareKeys(int column, const SortKey &a, const SortKey &b, bool descending);
    static int CompareInts(qint64 a, qint64 b) { return a > b ? 1 : (a < b ? -1 : 0); }
    static int CompareDates(const QDate &a, const QDate &b) { return a > b ? 1 : (a < b ? -1 : 0); }
    /// Compares two rows by one column.
    int compareRows(int rowA, int rowB, int column, bool descending) const;

    /// Sorts the rows by one column (stable: rows that compare equal keep
    /// their order).
    void sortByColumn(int column, bool descending);

    /// The row under the mouse, drawn underlined in the list's font; -1 for none.
    void setHotRow(int row);
    void setListFont(const QFont &font) {
        m_hotFont = font;
        m_hotFont.setUnderline(true);
    }
    int hotRow() const { return m_hotRow; }

    /// Background of rows 0, 2, 4 ...
    static QColor evenRowColor();

private:
    /// The stored row shown at a place, -1 outside the list.
    int stored(int row) const { return row >= 0 && row < int(m_order.size()) ? m_order[size_t(row)] : -1; }
    /// Column c, or nullptr when there is no such column.
    const dvl::db::ListColumn *cells(int column) const {
        return column >= 0 && column < int(m_rows.columns.size()) ? &m_rows.columns[size_t(column)] : nullptr;
    }

    QVector<Column> m_columns;
    dvl::db::ListRows m_rows;
    std::vector<int> m_order; ///< place in the list -> stored row
    int m_hotRow = -1;
    QFont m_hotFont;
};
