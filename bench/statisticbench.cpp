// The statistical declaration at its largest: 99,999 items. Insert (refused
// past the limit), edit and delete through the item list with the count kept
// in their transactions, and "Alle Seiten" through the print window, each
// sheet timed: the sheets at the start of the run against those at its end.
#include "benchdata.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "declaration/carryover.h"
#include "declaration/carryoverprint.h"
#include "declaration/countboxes.h"
#include "module/modulesession.h"
#include "print/printers.h"
#include "print/printjob.h"
#include "settings/registry.h"
#include "statisticdeclmodule.h"
#include "statisticdecltables.h"
#include "tfrmzoll_d.h"
#include "ui/messages.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace dvl;
using namespace dvl::statisticdecl;

namespace {

using Clock = std::chrono::steady_clock;

/// A program folder with one declaration of `items` items, each with amounts.
struct Declaration {
    QTemporaryDir dir;
    QString appPath = dir.path() + QStringLiteral("/");
    explicit Declaration(int items) {
        QDir().mkpath(appPath + QStringLiteral("Data"));
        dvlbench::writeRegistryPaths(appPath, appPath + QStringLiteral("Data/"));
        db::Database shared;
        db::openSharedDatabase(shared, appPath + QStringLiteral("Data/"),
                               db::Database::Mode::CreateIfMissing);
        db::Database db;
        db.open(appPath + QStringLiteral("Data/0415.abs"), db::Database::Mode::CreateIfMissing);
        db.ensureTable(headerTable());
        db.ensureTable(itemTable());
        db.insertOrIgnore(headerTable(),
                          {{"Belegnr", 1}, {"Z1_1", "Lager GmbH"}, {"Z4_1", QString::number(items)}});
        db.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO P_0415 (BelegNr, Pos, Z17_1, Z33_1, Insgesamt, Zoll_Euro, Betrag_1, "
                           "Betrag_2, Satz_1) SELECT 1, i, 'Ware ' || i, i || ',50', i * 12500, 5000, "
                           "99999999900, 10000, 12.5 FROM n"),
            {items});
    }
    void use() const { dvlbench::writeRegistryPaths(appPath, appPath + QStringLiteral("Data/")); }
};

/// The module's item list on document 1, its count kept as the entry window keeps it.
struct Items {
    module::ModuleSession session{statisticModule()};
    std::unique_ptr<module::PositionList> list;
    bool open() {
        if (!session.open() || !session.ensureSettingsRows() || !session.context().master->findKey({1}))
            return false;
        list = std::make_unique<module::PositionList>(*session.context().positions);
        list->setDocument(1);
        declaration::keepCountBoxes(*list, *session.context().master, countBoxes());
        return true;
    }
};

void BM_StatisticInsertDeleteAtTheEnd(benchmark::State &state) {
    const Declaration d(MaxItems - 1);
    d.use();
    Items items;
    if (!items.open()) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    double insert = 0, remove = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!items.list->insert()) state.SkipWithError("insert failed");
        insert += std::chrono::duration<double>(Clock::now() - start).count();
        // The one insert past the limit is refused.
        if (items.list->insert()) state.SkipWithError("the 100,000th item went in");
        items.list->table().last();
        start = Clock::now();
        if (!items.list->removeCurrent()) state.SkipWithError("delete failed");
        remove += std::chrono::duration<double>(Clock::now() - start).count();
        ++rounds;
    }
    state.counters["insert_ms"] = insert * 1000.0 / rounds;
    state.counters["delete_last_ms"] = remove * 1000.0 / rounds;
}
BENCHMARK(BM_StatisticInsertDeleteAtTheEnd)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StatisticEditLastItem(benchmark::State &state) {
    const Declaration d(MaxItems);
    d.use();
    Items items;
    if (!items.open()) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    db::Table &t = items.list->table();
    t.last();
    int i = 0;
    for (auto _ : state) {
        // What the item window's opening and closing cost on item 99,999:
        // the carry-over of all items before it, then the stored row.
        const QVector<num::Units> carry = module::positionSums(*items.list, carriedAmounts(), MaxItems);
        benchmark::DoNotOptimize(carry);
        t.edit();
        t.setValue(QStringLiteral("Z9_1"), QString::number(++i));
        if (!items.list->store()) state.SkipWithError("store failed");
        benchmark::DoNotOptimize(statisticalTotal(*items.list).total);
    }
}
BENCHMARK(BM_StatisticEditLastItem)->Unit(benchmark::kMillisecond);

void BM_StatisticDeleteFirstItem(benchmark::State &state) {
    const Declaration d(MaxItems);
    d.use();
    Items items;
    if (!items.open()) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    for (auto _ : state) {
        // The worst delete: every other item is renumbered, in one transaction.
        items.list->table().first();
        if (!items.list->removeCurrent()) state.SkipWithError("delete failed");
        state.PauseTiming();
        items.list->insert();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StatisticDeleteFirstItem)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Jobs drawn onto a canvas kept only while the job runs; each job's start
/// is timed, so a sheet's time holds the reading of its items too.
class TimingSink : public print::JobSink {
public:
    std::vector<Clock::time_point> starts;
    std::unique_ptr<print::PrintJob> begin(const print::JobSpec &) override {
        starts.push_back(Clock::now());
        return std::make_unique<Job>();
    }
    /// Mean milliseconds of the sheets from..to (exclusive) of the run.
    double meanMs(std::size_t from, std::size_t to) const {
        return std::chrono::duration<double>(starts[to] - starts[from]).count() * 1000.0 / double(to - from);
    }

private:
    class Job : public print::PrintJob {
    public:
        print::Canvas &canvas() override { return m_canvas; }
        const print::PageFrame &frame() const override { return m_frame; }
        bool end() override { return true; }
        void abort() override {}

    private:
        print::RecordingCanvas m_canvas;
        print::PageFrame m_frame;
    };
};

void BM_StatisticAllSheetsPerSheet(benchmark::State &state) {
    const Declaration d(MaxItems);
    d.use();
    setMessageHandler([](MsgKind, const QString &, MsgButtons) { return MsgButton::Ok; });
    print::Printers::setSystemPrintersForTest(QStringList{});
    module::ModuleSession session(statisticModule());
    if (!session.open() || !session.ensureSettingsRows()) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    constexpr std::size_t Window = 200;
    for (auto _ : state) {
        TimingSink sink;
        auto window = makePrintWindow(session.context(), nullptr);
        auto &w = static_cast<print::CarryOverPrintWindow &>(*window);
        w.setJobSink(&sink);
        w.findDocument(1);
        w.formatButton(1)->setChecked(true);
        const auto start = Clock::now();
        w.BtnOKClick();
        sink.starts.push_back(Clock::now());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        const std::size_t sheets = sink.starts.size() - 1;
        const std::size_t half = sheets / 2;
        state.counters["sheets"] = double(sheets);
        // The interval after each kind's last sheet holds the next question or
        // the window's closing: the sheets' own times stop a sheet earlier.
        state.counters["main_first_ms"] = sink.meanMs(0, Window);
        state.counters["main_last_ms"] = sink.meanMs(half - 1 - Window, half - 1);
        state.counters["cont_first_ms"] = sink.meanMs(half, half + Window);
        state.counters["cont_last_ms"] = sink.meanMs(sheets - 1 - Window, sheets - 1);
    }
    setMessageHandler({});
    print::Printers::setSystemPrintersForTest(std::nullopt);
}
BENCHMARK(BM_StatisticAllSheetsPerSheet)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
