#pragma once

#include "db/database.h"
#include "db/tabledef.h"
#include "module/moduledef.h"

#include <benchmark/benchmark.h>
#include <QString>
#include <QTemporaryDir>

namespace dvlbench {

/// The table sizes every benchmark runs on: 1,000, 10,000 and 100,000 documents.
inline void documentCounts(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Arg(100000);
}

/// A document table of the usual shape: number, date and some text fields.
const dvl::db::TableDef &documentTable();
/// Positions of those documents, keyed by number and position.
const dvl::db::TableDef &positionTable();
/// A module over those two tables, for the framework's document operations.
const dvl::module::ModuleDef &benchModule();
/// The descriptor of that module as the launcher reads it (four list fields,
/// shaped like the certificate of origin's).
QByteArray benchDescriptor();

/// How much to generate: documents 1..n, each with positionsPerDocument
/// positions, documents 1 and 2 with positionsOfFirst and positionsOfSecond
/// instead when those are given.
struct DataShape {
    int documents = 0;
    int positionsPerDocument = 0;
    int positionsOfFirst = 0;
    int positionsOfSecond = 0;
    friend auto operator<=>(const DataShape &, const DataShape &) = default;
};

/// A temporary program folder as the launcher leaves it: Data/ with the shared
/// database and the module's database filled to the shape, PlugIn/ for the
/// descriptor. Made once per module and shape and kept for the run.
struct SuiteData {
    QTemporaryDir dir;
    QString appPath;  ///< ending in "/"
    QString dataPath; ///< appPath + "Data/"
    QString moduleFile;
};
const SuiteData &suiteData(const dvl::module::ModuleDef &def, const DataShape &shape);

/// The database file of generated documents of the bench module (numbers 1..n).
inline QString generatedFile(int documents) {
    return suiteData(benchModule(), {documents}).moduleFile;
}

/// Fills a table with rows made from its fields: key fields get the document
/// (and position) number, the others a value of their kind.
bool insertGenerated(dvl::db::Database &db, const dvl::db::TableDef &def, int firstDocument, int lastDocument,
                     int positions = 0);

/// Writes "Programm-Pfad" and "Datenbank-Pfad" as the launcher does.
void writeRegistryPaths(const QString &appPath, const QString &dataPath);

} // namespace dvlbench
