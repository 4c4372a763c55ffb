/*
 * Reads a whole table into memory, column by column, through SQLite's C interface. readList runs
 * the query of listSelect and appends one entry to each ListColumn for each row. A column keeps
 * parallel arrays: null flags, numbers (not for Text) and UTF-8 bytes with their end offsets (not
 * for Integer), so an append must extend each array its kind uses or later rows shift. Rows stay
 * as they were read, and a separate order lists them by rowid. The caller's ListRows is replaced
 * only when the whole read succeeded.
 */
#include "db/listread.h"

#include "db/database.h"
#include "text/dateformat.h"

#include <algorithm>
#include <numeric>
#include <sqlite3.h>

namespace dvl::db {
namespace {

// Gives -1 as soon as a character is no digit. It reads count bytes without checking for an end,
// so the caller must have checked the length.
int digits(const char *p, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        value = value * 10 + (p[i] - '0');
    }
    return value;
}

QDate dateOf(int year, int month, int day) {
    // A -1 from digits() ends here as a null date, and so does a day the calendar lacks, such as
    // 31.02.
    if (year < 0 || month < 0 || day < 0 || !QDate::isValid(year, month, day)) return {};
    return QDate(year, month, day);
}

// Frees the statement however the read ends.
struct Statement {
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

} // namespace

ListColumn::Kind ListColumn::kindOf(FieldType type) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
        return Kind::Integer;
    case FieldType::Date:
    case FieldType::DateTime:
        return Kind::Date;
    default:
        return Kind::Text;
    }
}

QString ListColumn::storedText(int row) const {
    // m_ends holds where each text stops, and a text starts where the one before stopped. "ab", ""
    // and "cde" give the ends 2, 2, 5, so row 2 is bytes 2 to 5.
    const quint32 begin = row == 0 ? 0 : m_ends[size_t(row) - 1];
    return QString::fromUtf8(m_utf8.constData() + begin, qsizetype(m_ends[size_t(row)] - begin));
}

QString ListColumn::text(int row) const {
    if (row < 0 || row >= size()) return {};
    // A date column keeps a text that is no date as it stands.
    if (m_kind == Kind::Date && isNull(row)) return storedText(row);
    if (isNull(row)) return {};
    switch (m_kind) {
    case Kind::Integer:
        return QString::number(m_numbers[size_t(row)]);
    case Kind::Date:
        return date(row).toString(dateFormat());
    case Kind::Text:
        return storedText(row);
    }
    return {};
}

void ListColumn::reserve(int rows) {
    m_null.reserve(size_t(rows));
    if (m_kind != Kind::Integer) m_ends.reserve(size_t(rows));
    if (m_kind != Kind::Text) m_numbers.reserve(size_t(rows));
}

void ListColumn::appendNull() {
    m_null.push_back(1);
    // Repeating the last end gives the row an empty text, and the 0 below is a mere filler; both
    // keep the arrays at one entry per row.
    if (m_kind != Kind::Integer) m_ends.push_back(quint32(m_utf8.size()));
    if (m_kind != Kind::Text) m_numbers.push_back(0);
}

void ListColumn::appendNumber(qint64 number) {
    // A text column stores the decimal digits. A date column takes the number as it stands, in the
    // place where appendDate keeps the Julian day.
    if (m_kind == Kind::Text) {
        const QByteArray digits = QByteArray::number(number);
        appendText(digits.constData(), int(digits.size()));
        return;
    }
    m_null.push_back(0);
    m_numbers.push_back(number);
    if (m_kind == Kind::Date) m_ends.push_back(quint32(m_utf8.size()));
}

void ListColumn::appendDate(const QDate &date) {
    // A column of another kind gets a null here too, not the date.
    if (m_kind != Kind::Date || !date.isValid()) {
        appendNull();
        return;
    }
    m_null.push_back(0);
    m_numbers.push_back(date.toJulianDay());
    m_ends.push_back(quint32(m_utf8.size()));
}

void ListColumn::appendText(const char *utf8, int bytes) {
    switch (m_kind) {
    case Kind::Integer: {
        // A text that is a whole number is that number, any other 0.
        bool ok = false;
        // " 42 " becomes 42, while "4.5" and "abc" become 0 and not null.
        const qint64 n = QByteArray(utf8, bytes).trimmed().toLongLong(&ok);
        appendNumber(ok ? n : 0);
        return;
    }
    case Kind::Date:
        if (const QDate date = parseDate(utf8, bytes); date.isValid()) {
            appendDate(date);
        } else {
            // No date: no value to sort by, but the text is shown as typed.
            m_null.push_back(1);
            m_numbers.push_back(0);
            m_utf8.append(utf8, bytes);
            m_ends.push_back(quint32(m_utf8.size()));
        }
        return;
    case Kind::Text:
        m_null.push_back(0);
        m_utf8.append(utf8, bytes);
        m_ends.push_back(quint32(m_utf8.size()));
        return;
    }
}

QDate ListColumn::parseDate(const char *p, int bytes) {
    // A date and time keeps its date in the first ten characters.
    if (bytes < 10) return {};
    // The length check above makes the fixed positions readable. The ISO form may be longer, so
    // "2024-03-15 10:30" gives 15 March 2024; the form "15.03.2024" must be exactly ten bytes.
    if (p[4] == '-' && p[7] == '-') return dateOf(digits(p, 4), digits(p + 5, 2), digits(p + 8, 2));
    if (bytes == 10 && p[2] == '.' && p[5] == '.')
        return dateOf(digits(p + 6, 4), digits(p + 3, 2), digits(p, 2));
    return {};
}

QString listSelect(const QString &table, const QStringList &fields) {
    // The rowid comes first, which is why readList finds field i in result column i + 1.
    QStringList columns{QStringLiteral("rowid")};
    for (const QString &field : fields)
        columns << quoteIdent(field);
    return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1String(", ")), quoteIdent(table));
}

bool readList(Database &db, const QString &table, const QVector<Field> &fields, ListRows *rows,
              QString *error) {
    const auto fail = [error](const QString &text) {
        if (error) *error = text;
        return false;
    };
    sqlite3 *handle = sqliteHandle(db.sql());
    if (!handle) return fail(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    QStringList names;
    for (const Field &field : fields)
        names << field.name;
    const QByteArray sql = listSelect(table, names).toUtf8();
    // Its destructor runs after a return value has been built, so the error is read from the
    // connection before the statement is finalized.
    Statement statement;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement.stmt, nullptr) != SQLITE_OK)
        return fail(germanDbError(failureOf(handle, db.fileName())));

    ListRows result;
    result.columns.reserve(size_t(fields.size()));
    for (const Field &field : fields)
        result.columns.emplace_back(ListColumn::kindOf(field.type));
    const int n = int(fields.size());
    int rc;
    while ((rc = sqlite3_step(statement.stmt)) == SQLITE_ROW) {
        result.rowids.push_back(sqlite3_column_int64(statement.stmt, 0));
        for (int i = 0; i < n; ++i) {
            ListColumn &column = result.columns[size_t(i)];
            const int c = i + 1;
            // SQLite types each value, not the column, so the stored type may differ from the
            // field's. Numbers fall through to the text branch unless the column is of the Integer
            // kind.
            switch (sqlite3_column_type(statement.stmt, c)) {
            case SQLITE_NULL:
                column.appendNull();
                break;
            case SQLITE_INTEGER:
                if (column.kind() == ListColumn::Kind::Integer) {
                    column.appendNumber(sqlite3_column_int64(statement.stmt, c));
                    break;
                }
                [[fallthrough]];
            case SQLITE_FLOAT:
                if (column.kind() == ListColumn::Kind::Integer) {
                    // A real number in an integer column is rounded: 2.6 is kept as 3.
                    column.appendNumber(qRound64(sqlite3_column_double(statement.stmt, c)));
                    break;
                }
                [[fallthrough]];
            default: {
                // The text must be fetched before its byte count, because this call may convert
                // the value to UTF-8 and the count is that of the converted form. The pointer
                // holds only until the next step, so appendText copies the bytes.
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement.stmt, c));
                column.appendText(text ? text : "", sqlite3_column_bytes(statement.stmt, c));
                break;
            }
            }
        }
    }
    // The loop also stops on an error; the rows read so far are then dropped and *rows stays as it
    // was.
    if (rc != SQLITE_DONE) return fail(germanDbError(failureOf(handle, db.fileName())));

    // An index gives the rows in its own order: the list shows them in the
    // table's natural order, the order of their rowids.
    result.order.resize(result.rowids.size());
    std::iota(result.order.begin(), result.order.end(), 0);
    // Only the indexes are sorted, and only when needed. Rowids 7, 3, 5 give the order 1, 2, 0,
    // while the columns stay untouched.
    if (!std::is_sorted(result.rowids.begin(), result.rowids.end()))
        std::sort(result.order.begin(), result.order.end(),
                  [&](int a, int b) { return result.rowids[size_t(a)] < result.rowids[size_t(b)]; });
    *rows = std::move(result);
    return true;
}

} // namespace dvl::db
