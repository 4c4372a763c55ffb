#pragma once

#include "db/tabledef.h"
#include "module/positions.h"
#include "ui/fieldbinder.h"

#include <QString>

namespace dvl::versandauftrag {

/// The shipping orders: shipper, consignee, agent, unloading point, the totals
/// of the positions and the terms of the consignment.
const db::TableDef &versanTable();
/// The positions (packages) of an order, keyed (BELEGNR, POS).
const db::TableDef &vposTable();
/// The key fields of the positions.
inline module::PositionFields positionFields() {
    return {QStringLiteral("BELEGNR"), QStringLiteral("POS")};
}

/// The three position amounts and the master totals that sum them, pairwise.
struct TotalField {
    QString position;
    QString total;
};
const QVector<TotalField> &totalFields();
/// What the position amounts take: no value below 0, at most four decimals
/// (the currency kind's ten-thousandths).
inline ui::NumberRules amountRules() {
    return {.refuseNegative = true, .maxDecimals = 4};
}

inline QString databaseFile() {
    return QStringLiteral("Versand.abs");
}
/// The settings row of printing (and of the printer).
inline QString settingsRow() {
    return QStringLiteral("VERSANDAUFTRAG");
}

} // namespace dvl::versandauftrag
