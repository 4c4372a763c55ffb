#pragma once

#include "db/tabledef.h"

#include <QString>
#include <QStringList>

namespace dvl::roadwaybill {

/// Fixed texts and names of the KVO consignment note module.
namespace names {
inline const QString appTitle = QStringLiteral("Dovaris Light - KVO-Frachtbrief");
inline const QString caption = QStringLiteral("KVO - Frachtbrief");
inline const QString database = QStringLiteral("KVO.abs");
inline const QString alias = QStringLiteral("KVO");
inline const QString table = QStringLiteral("KVO");
inline const QString settingsRow = QStringLiteral("KVO");
inline const QString printCaption = QStringLiteral("KVO - Druck");
inline const QString prompt = QStringLiteral("Bitte Formular KVO in den Drucker einlegen !");
inline const QString jobTitle = QStringLiteral("Dovaris Light: KVO - Frachtbrief");
} // namespace names

/// Rows of box H and of each side's pallet account.
inline constexpr int consignmentRows = 5;
inline constexpr int palletRows = 4;

/// Box H, column c (1..4) of row r (1..5): "H<c>_<r>".
QString consignmentField(int column, int row);
/// The pallet account of one side ("PA" sender, "PE" receiver): column c
/// (0 kind, 1..3 counts, 4 confirmation) of row r: "PA<c>_<r>".
QString palletField(const QString &side, int column, int row);
/// The 16 pallet fields of one side in stored order.
QStringList palletFields(const QString &side);

/// The document table "KVO" in stored order.
const db::TableDef &kvoTable();

} // namespace dvl::roadwaybill
