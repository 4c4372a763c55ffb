#pragma once

#include "db/tabledef.h"

#include <QString>
#include <QStringList>

namespace dvl::dgd {

/// Fixed texts and names of the dangerous-goods declaration module.
namespace names {
inline const QString appTitle = QStringLiteral("Dovaris Light - Dgd-Erklärung");
inline const QString caption = QStringLiteral("Dgd-Erklärung für gefährliche Güter");
inline const QString database = QStringLiteral("Dgd.abs");
inline const QString alias = QStringLiteral("Dgd");
inline const QString table = QStringLiteral("B_GSEE");
inline const QString settingsRow = QStringLiteral("Dgd");
inline const QString printCaption = QStringLiteral("Dgd - DRUCK");
inline const QString prompt = QStringLiteral("Bitte Formular Dgd-Erklärung in Drucker einlegen !");
inline const QString jobTitle = QStringLiteral("Dgd - Erklärung");
inline const QString copyTargetTaken = QStringLiteral("Die ZIel-BelegNr wurde bereits vergeben!");
} // namespace names

/// Goods lines of the declaration; the gross masses, emergency schedules and
/// properties fill the first five of them.
inline constexpr int goodsLines = 13;
inline constexpr int massLines = 5;

/// The packing group of goods line n (1..13): "verp1".."verp5", then "Verp6".."Verp13".
QString packingGroupField(int line);

/// The five check fields ("X" ticked, " " not) in print order.
const QStringList &checkFields();

/// The document table `B_GSEE`: 152 fields in stored order.
const db::TableDef &dgdTable();

} // namespace dvl::dgd
