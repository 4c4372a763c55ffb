#pragma once

#include "text/germannumber.h"

#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace dvl::db {
class Database;
class Table;
} // namespace dvl::db
namespace dvl::module {
class PositionList;
}

namespace dvl::versandauftrag {

/// The sums of the positions' S19, S23 and S24 of one order, exact.
using Totals = std::array<num::Units, 3>;

/// Sums the stored positions of the order in one query (an empty value counts
/// 0); nullopt with the German error in *error when that fails (an overflow too).
std::optional<Totals> sumPositions(db::Database &db, const QVariant &orderNo, QString *error = nullptr);

/// Writes the sums of the list's order into its master row (by the order's
/// number) and into the master's current record as stored. Meant to run in
/// the transaction that stores the change of the positions.
bool storeTotals(module::PositionList &list, db::Table &master, QString *error);

} // namespace dvl::versandauftrag
