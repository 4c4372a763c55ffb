#pragma once

#include "declaration/carryover.h"
#include "declaration/countboxes.h"
#include "module/moduledef.h"

namespace dvl::statisticdecl {

const module::ModuleDef &statisticModule();

/// The total of the items' statistical values (`Z33_1`, read strictly: a
/// text with thousands separators is no number), with the items whose value
/// is no number left out and named.
module::TextSum statisticalTotal(const module::PositionList &items);
/// The message for each item whose statistical value is no number; the
/// print window names each item's position.
void reportInvalidValues(const module::TextSum &sum, QWidget *parent, bool namePositions = false);
/// The count box `Z4_1`, written with every insert and delete of the items
/// in their transaction; an insert beyond 99,999 items is refused.
const declaration::CountBoxes &countBoxes();

} // namespace dvl::statisticdecl
