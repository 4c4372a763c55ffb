#pragma once

#include "db/tabledef.h"

#include <cstdint>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace dvl::db {

class Database;

/// The cells of one column of a list, read in bulk and kept in the kind they
/// are shown in: integers as integers, dates as their Julian day, texts as
/// UTF-8 one after another in one buffer. No cell has an allocation of its own.
class ListColumn {
public:
    enum class Kind { Integer, Date, Text };

    explicit ListColumn(Kind kind = Kind::Text) : m_kind(kind) {}
    /// The kind a field of that type is listed as: integers, dates (also date
    /// and time), everything else as text.
    static Kind kindOf(FieldType type);

    Kind kind() const { return m_kind; }
    int size() const { return int(m_null.size()); }
    /// No value: NULL, and for a date column also a text that is no date.
    bool isNull(int row) const { return m_null[size_t(row)] != 0; }
    /// The integer, or for a date column the Julian day.
    qint64 number(int row) const { return m_kind == Kind::Text ? 0 : m_numbers[size_t(row)]; }
    QDate date(int row) const {
        return m_kind == Kind::Date && !isNull(row) ? QDate::fromJulianDay(m_numbers[size_t(row)]) : QDate();
    }
    /// The cell as the list shows it: an integer in digits, a date as
    /// "dd.MM.yyyy", a text as stored (also a text in a date column that is
    /// no date), empty for no value.
    QString text(int row) const;

    void reserve(int rows);
    void appendNull();
    void appendNumber(qint64 number);
    void appendDate(const QDate &date);
    void appendText(const char *utf8, int bytes);
    /// Reads a stored date text: "yyyy-MM-dd" (also the date of a stored
    /// date and time) or "dd.MM.yyyy"; not valid for anything else.
    static QDate parseDate(const char *utf8, int bytes);

private:
    QString storedText(int row) const;

    Kind m_kind;
    std::vector<quint8> m_null;
    std::vector<qint64> m_numbers; // Integer and Date
    QByteArray m_utf8;             // Text, and Date cells that are no date: one after another
    std::vector<quint32> m_ends;   // Text and Date: where each cell ends in m_utf8
};

/// The rows of a list: one column per field and each row's rowid, in the
/// order SQLite returned them; `order` gives them in rowid order (the table's
/// natural order).
struct ListRows {
    std::vector<ListColumn> columns;
    std::vector<qint64> rowids;
    std::vector<int> order;
    int rowCount() const { return int(rowids.size()); }
};

/// The statement that reads a list: the rowid and the fields, no order, so
/// that SQLite may answer it from an index that holds those fields.
QString listSelect(const QString &table, const QStringList &fields);

/// The name of the index that holds a module table's list fields (declared in
/// the table's definition like its other indexes).
inline QString listIndexName() {
    return QStringLiteral("iListe");
}

/// Reads the fields of every row of the table through SQLite's own interface
/// on the database's connection, straight into columns of the fields' kinds.
/// False with a German error text on failure.
bool readList(Database &db, const QString &table, const QVector<Field> &fields, ListRows *rows,
              QString *error = nullptr);

} // namespace dvl::db
