#pragma once

#include "db/tabledef.h"

#include <QString>
#include <QStringList>

namespace dvl::exciseaccomp {

/// The documents: boxes 1 to 17, 23, 24 and A of the form.
const db::TableDef &verDokuTable();
/// The goods items of a document: boxes 18 to 22, keyed (BelegNr, Pos).
const db::TableDef &verDokuAnlTable();

/// File of the module's database in the data folder.
inline QString databaseFile() {
    return QStringLiteral("Verwaltung.abs");
}
/// The settings row every printed sheet uses (and that selects the printer).
inline QString printRow() {
    return QStringLiteral("VERWALTUNGSDOKUMENT");
}
/// A second settings row, made at start-up for the calibration window only.
inline QString itemsRow() {
    return QStringLiteral("VERWALTUNGSDOKU-POSITIONEN");
}

} // namespace dvl::exciseaccomp
