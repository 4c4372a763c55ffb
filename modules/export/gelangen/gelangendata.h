#pragma once

#include "db/tabledef.h"
#include "module/moduledef.h"

#include <QString>
#include <QStringList>

/// The entry certificate: the customer's confirmation that the object of an
/// intra-Community supply reached another member state. One record per
/// document, no items.
namespace dvl::gelangen {

/// The printer-settings row of the certificate, spelt as it is stored.
inline const QString SettingsRow = QStringLiteral("Gelangenserlklärung");
/// Name of the module's database file in the data folder.
inline const QString DatabaseFile = QStringLiteral("Gelangen.abs");

/// The twelve boxes of the certificate in reading order.
const QStringList &entryFields();

/// Table `Gelangen`: 15 fields keyed by `BelegNr`; `Datum1` is a text date.
const db::TableDef &gelangenTable();

/// The module program `Gelangen`.
const module::ModuleDef &gelangenModule();

} // namespace dvl::gelangen
