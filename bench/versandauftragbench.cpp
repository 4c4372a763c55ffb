// The shipping order's totals at 1,000 positions: the three sums read in one
// query and written into the order, in one transaction, as every stored change
// of the positions runs them.
#include "benchdata.h"
#include "db/database.h"
#include "db/table.h"
#include "module/modulesession.h"
#include "module/positions.h"
#include "totals.h"
#include "versandauftragmodule.h"
#include "versandtables.h"

#include <benchmark/benchmark.h>

using namespace dvlbench;
using namespace dvl;

namespace {

void BM_VersandauftragTotals1000(benchmark::State &state) {
    const module::ModuleDef &def = versandauftrag::versandModule();
    const SuiteData &data = suiteData(def, {.documents = 1, .positionsOfFirst = 1000});
    writeRegistryPaths(data.appPath, data.dataPath);
    module::ModuleSession session(def);
    if (!session.open() || !session.context().master->findKey({1})) {
        state.SkipWithError("the order is missing");
        return;
    }
    db::Table &master = *session.context().master;
    module::PositionList list(*session.context().positions, versandauftrag::positionFields());
    list.setDocument(1);
    if (list.count() != 1000) {
        state.SkipWithError("the order has not 1,000 positions");
        return;
    }
    for (auto _ : state) {
        db::Transaction tx(list.table().database());
        QString error;
        if (!versandauftrag::storeTotals(list, master, &error) || !tx.commit()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_VersandauftragTotals1000)->Unit(benchmark::kMillisecond);

} // namespace
