/*
 * Keeps carry-over and total labels in step with the amount edits: setCarryOver() stores and shows
 * the sums, and State::update() recomputes a total from the stored sum and the edit's text, then
 * and on each focus leave.
 */
#include "declaration/carryovercolumns.h"

#include "ui/focushop.h"

#include <QLabel>
#include <QLineEdit>

namespace dvl::module {

CarryOverColumns::CarryOverColumns(const QVector<Column> &columns) {
    m_state->columns = columns;
    m_state->carry.fill(0, columns.size());
    // The handler captures the shared state instead of `this`, so it stays valid after this object
    // is gone.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].amount)
            ui::onFocusLeave(columns[i].amount, [state = m_state, i] { state->update(i); });
}

void CarryOverColumns::setCarryOver(const QVector<num::Units> &sums) {
    for (int i = 0; i < m_state->columns.size(); ++i) {
        // Columns beyond the end of `sums` get 0.
        m_state->carry[i] = sums.value(i);
        if (QLabel *carry = m_state->columns[i].carry) carry->setText(num::plain(m_state->carry[i]));
        m_state->update(i);
    }
}

num::Units CarryOverColumns::carryOver(int column) const {
    return m_state->carry.value(column);
}

int CarryOverColumns::columns() const {
    return int(m_state->columns.size());
}

void CarryOverColumns::amountLeft(int column) {
    m_state->update(column);
}

void CarryOverColumns::State::update(int column) {
    if (column < 0 || column >= columns.size()) return;
    const Column &c = columns[column];
    const num::Units amount = c.amount ? num::parse(c.amount->text()).value_or(0) : 0;
    // A carry of 100,00 and an edit holding 25,50 make a total of 125,50.
    if (c.total) c.total->setText(num::number(carry.value(column) + amount));
}

} // namespace dvl::module
