#pragma once

#include "db/table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>

namespace dvl::grid {

/// One column of a data grid: the field it shows, its title and width, whether
/// it can be edited, and the fixed choices of a drop-down cell.
struct TColumn {
    QString FieldName;
    /// Title text; the field's name when empty.
    QString Title;
    /// Width in pixels; 0 gives the standard width for the field and title.
    int Width = 0;
    bool ReadOnly = false;
    /// Choices of a drop-down cell; empty for a text cell.
    QStringList PickList;
};

/// The rows of a db::Table as a table model: one model row per table row, one
/// model column per grid column. Edits go into the table's record buffer (the
/// table moves to the edited row first); rows are never added or removed here.
class DBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// The field's stored value (QVariant of the field's kind).
    static constexpr int FieldValueRole = Qt::UserRole + 1;

    explicit DBGridModel(QObject *parent = nullptr);

    void setTable(db::Table *table);
    db::Table *table() const { return m_table; }
    /// The columns shown; with none set, every field of the table in stored order.
    void setColumns(const QVector<TColumn> &columns);
    QVector<TColumn> columns() const;
    TColumn column(int index) const;
    /// The field a column shows, nullptr when the table has none of that name.
    const db::Field *field(int column) const;
    /// Stored value of a cell.
    QVariant value(int row, int column) const;
    /// Text of a cell as the grid shows it by default.
    QString text(int row, int column) const;
    /// Whether a column takes whole numbers only.
    bool isIntegerColumn(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Takes the edited text or value into the table's record buffer; false for
    /// read-only columns and, in number columns, for anything but a whole number.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    /// Re-reads the rows after the table changed.
    void tableChanged();

private:
    QVariantMap row(int index) const;

    QPointer<db::Table> m_table;
    QVector<TColumn> m_columns;
    bool m_ownColumns = false;
    int m_rows = 0;
    // Rows other than the current one, read once per change of the table.
    mutable QHash<int, QVariantMap> m_cache;
};

/// Parses a whole number as typed into a number cell (blanks around allowed);
/// false for anything else or a value outside the field's range.
bool parseWholeNumber(const QString &text, db::FieldType type, int *result);

} // namespace dvl::grid
