#pragma once

#include "declaration/carryover.h"
#include "module/moduledef.h"

namespace dvl::db {
class Table;
}

namespace dvl::supplementdecl {

const module::ModuleDef &supplementModule();

/// The total of the items' statistical values as `Summe` shows it (the
/// currency form), with the items whose value is no number left out.
module::TextSum statisticalTotal(const module::PositionList &items);
/// Writes `Summe` of the list's document from its items into the stored
/// header and into the header's buffer (the change hook of the items).
bool storeSumme(module::PositionList &items, db::Table &header, QString *error);
/// The message for each item whose statistical value is no number.
void reportInvalidValues(const module::TextSum &sum, QWidget *parent);

} // namespace dvl::supplementdecl
