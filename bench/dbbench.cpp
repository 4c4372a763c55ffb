// The look-ups a clerk waits for: "is this number taken" (the launcher's New)
// and the module's search by number. Both must stay flat as the table grows.
#include "benchdata.h"
#include "db/table.h"

#include <benchmark/benchmark.h>

using namespace dvl::db;

namespace {

void BM_NumberTaken(benchmark::State &state) {
    const int n = int(state.range(0));
    Database db;
    db.open(dvlbench::generatedFile(n));
    Table table(db, dvlbench::documentTable());
    table.open();
    int probe = 0;
    for (auto _ : state) {
        probe = (probe * 7919 + 13) % (2 * n);
        benchmark::DoNotOptimize(table.keyExists({probe + 1}));
    }
}
BENCHMARK(BM_NumberTaken)->Apply(dvlbench::documentCounts)->Unit(benchmark::kMicrosecond);

void BM_FindDocumentByNumber(benchmark::State &state) {
    const int n = int(state.range(0));
    Database db;
    db.open(dvlbench::generatedFile(n));
    Table table(db, dvlbench::documentTable());
    table.setOrder(Table::Order::Key);
    table.open();
    int probe = 0;
    for (auto _ : state) {
        probe = (probe * 7919 + 13) % n;
        benchmark::DoNotOptimize(table.findKey({probe + 1}));
    }
}
BENCHMARK(BM_FindDocumentByNumber)->Apply(dvlbench::documentCounts)->Unit(benchmark::kMicrosecond);

} // namespace
