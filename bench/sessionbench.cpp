// COPY and DELETE of a document with 100 positions through the framework
// (module::ModuleSession, which EntryWindow::CopySatz and the DELETE command
// call): each is one transaction and must not grow with the other documents.
#include "benchdata.h"
#include "benchmodules.h"
#include "module/modulesession.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace dvlbench;
using namespace dvl;

namespace {

constexpr int Positions = 100;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

enum class Timed { Copy, Delete };

// Each iteration copies document 1 to a new number and deletes the copy;
// one of the two is timed.
void copyThenDelete(benchmark::State &state, Timed timed) {
    const int n = int(state.range(0));
    const BenchTarget target = positionModule();
    const SuiteData &data = suiteData(*target.def, positionShape(n));
    writeRegistryPaths(data.appPath, data.dataPath);
    module::ModuleSession session(*target.def);
    if (!session.open()) {
        state.SkipWithError(qPrintable(session.lastError()));
        return;
    }
    const int dest = n + 1;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const bool copied = session.copyDocument(1, dest);
        if (timed == Timed::Copy) state.SetIterationTime(seconds(start));
        if (!copied || session.positions()->recordCount() != Positions) {
            state.SkipWithError("the copy failed");
            return;
        }
        start = std::chrono::steady_clock::now();
        const bool deleted = session.deleteDocument(dest);
        if (timed == Timed::Delete) state.SetIterationTime(seconds(start));
        if (!deleted || session.documentExists(dest)) {
            state.SkipWithError("the deletion failed");
            return;
        }
    }
    state.SetComplexityN(n);
    state.SetLabel(target.name.toStdString());
}

void BM_CopyDocument(benchmark::State &state) {
    copyThenDelete(state, Timed::Copy);
}
void BM_DeleteDocument(benchmark::State &state) {
    copyThenDelete(state, Timed::Delete);
}
BENCHMARK(BM_CopyDocument)
    ->Apply(dvlbench::documentCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_DeleteDocument)
    ->Apply(dvlbench::documentCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
