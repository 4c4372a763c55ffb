#pragma once

#include "module/positions.h"
#include "print/itemsheets.h"
#include "text/germannumber.h"

#include <QStringList>
#include <QVector>

namespace dvl::module {

/// The number of the first item on the sheet that item `pos` (from 1) is on,
/// `perSheet` items a sheet.
inline int firstOfSheet(int pos, int perSheet) {
    return print::ItemSheets(perSheet).firstOnSheetOf(pos);
}

/// Sums of amount fields over the current document's positions numbered
/// below `before` (0: all of them), one 64-bit sum per field, read in one
/// query; empty amounts count 0.
QVector<num::Units> positionSums(const PositionList &list, const QStringList &fields, int before = 0);

/// The sum of a text field that holds numbers (a statistical value), over
/// every position of the current document: empty texts count 0, texts that
/// are no number are left out and their positions named.
struct TextSum {
    num::Units total = 0;
    QVector<int> invalid; ///< position numbers whose text is no number
};
/// How the texts of a number column are read: with well-formed thousands
/// groups ("1.234,50"), or strictly (sign, digits, one comma).
enum class TextNumbers { Grouped, Strict };
TextSum positionTextSum(const PositionList &list, const QString &field,
                        TextNumbers numbers = TextNumbers::Grouped);

/// Shows `message` (an error, OK) once for each position whose text is no
/// number; with `namePositions` each names its position on a line of its own.
void reportInvalidTexts(const TextSum &sum, const QString &message, QWidget *parent,
                        bool namePositions = false);

/// Running totals of one print run, one per amount column, restarted per copy.
class RunningTotals {
public:
    explicit RunningTotals(int columns = 1) : m_sums(columns, 0) {}
    void reset() { m_sums.fill(0); }
    void add(int column, num::Units amount) { m_sums[column] += amount; }
    num::Units value(int column) const { return m_sums.value(column); }
    int columns() const { return int(m_sums.size()); }

private:
    QVector<num::Units> m_sums;
};

} // namespace dvl::module
