#pragma once

#include "text/germannumber.h"

#include <memory>
#include <QVector>

class QLabel;
class QLineEdit;

namespace dvl::module {

/// The carry-over and total rows under an item window's amount columns, any
/// number of them: each column's carry-over label shows the sum of the items
/// before this one (plain form), its total label that sum plus the column's
/// edit (number form), brought up to date each time the edit is left. An edit
/// that holds no number yet counts 0 (its binder refuses the text).
class CarryOverColumns {
public:
    struct Column {
        QLineEdit *amount = nullptr;
        QLabel *carry = nullptr;
        QLabel *total = nullptr;
    };

    CarryOverColumns() = default;
    explicit CarryOverColumns(const QVector<Column> &columns);

    /// The items' sums before this one, one per column; fills both rows.
    void setCarryOver(const QVector<num::Units> &sums);
    num::Units carryOver(int column) const;
    int columns() const;
    /// Brings the column's total up to date (what leaving its edit does).
    void amountLeft(int column);

private:
    struct State {
        QVector<Column> columns;
        QVector<num::Units> carry;
        void update(int column);
    };
    // Shared with the edits' focus handlers, which may outlive this object
    // while its window takes its controls down.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace dvl::module
