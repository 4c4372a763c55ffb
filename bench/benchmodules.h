#pragma once

#include "benchdata.h"
#include "module/moduledef.h"

#include <QByteArray>
#include <QString>

namespace dvlbench {

/// A module the benchmarks work on: its definition (tables, database file),
/// its descriptor as the launcher reads it, and its program.
struct BenchTarget {
    QString name;
    const dvl::module::ModuleDef *def = nullptr;
    QString descriptorName; ///< file name in PlugIn/
    QByteArray descriptor;
    QString program; ///< path of the built program; empty when there is none
};

/// The module whose documents the launcher lists.
BenchTarget listedModule();
/// The module program whose start-up is timed.
BenchTarget startedModule();
/// The module with positions whose documents are copied and deleted.
BenchTarget positionModule();

/// Documents of the position module: document 1 with 100 positions (copied
/// and deleted), document 2 with 47 (printed), every other one with 3.
inline DataShape positionShape(int documents) {
    return {
        .documents = documents, .positionsPerDocument = 3, .positionsOfFirst = 100, .positionsOfSecond = 47};
}

/// The yardstick program (bench/minimalwindow.cpp).
QString minimalWindowProgram();
/// The helper that lists one module in a launcher of its own and reports its
/// peak memory (bench/listpeak.cpp).
QString listPeakProgram();

} // namespace dvlbench
