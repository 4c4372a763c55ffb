#pragma once

#include "db/database.h"
#include "db/tabledef.h"

#include <QString>
#include <QTemporaryDir>

namespace dvlbench {

/// A document table of the usual shape: number, date and some text fields.
const dvl::db::TableDef &documentTable();
/// Positions of those documents, keyed by number and position.
const dvl::db::TableDef &positionTable();

/// A temporary data folder holding a database with `documents` documents
/// (numbers 1..n) and `positionsPerDocument` positions for each; made once per
/// size and kept for the run.
struct GeneratedData {
    QTemporaryDir dir;
    QString file;
};
const GeneratedData &generated(int documents, int positionsPerDocument = 0);

} // namespace dvlbench
