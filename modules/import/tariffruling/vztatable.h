#pragma once

#include "db/fieldnames.h"
#include "db/tabledef.h"

#include <QString>
#include <QStringList>

/// The application for a binding tariff information ("VZTA").
namespace dvl::tariffruling {

/// Fixed names and texts of the module.
namespace names {
inline const QString appTitle = QStringLiteral("Dovaris Light - Verbindliche Zolltarifauskunft");
inline const QString database = QStringLiteral("VZTA.abs");
inline const QString alias = QStringLiteral("VZTA");
inline const QString table = QStringLiteral("VZTA");
inline const QString frontRow = QStringLiteral("VZTA");
inline const QString backRow = QStringLiteral("VZTA RUECKSEITE");
inline const QString jobTitle = QStringLiteral("VZTA");
} // namespace names

/// Field `VZTA<box>_<element>`.
QString field(int box, int element);
/// Fields `VZTA<box>_<first>` .. `VZTA<box>_<last>`.
QStringList fields(int box, int first, int last);

/// The document table "VZTA" in its stored order, `VZTA5_6` last.
const db::TableDef &vztaTable();

} // namespace dvl::tariffruling
