// The launcher listing a module's documents: ModulClick opens the module's
// table and FillListView reads the rows, then the list is painted. Beside it,
// on the same file in the same run, the two yardsticks: SQLite's own
// interface reading the same columns (the limit) and a forward-only QSqlQuery
// of them. Each figure is taken in five repetitions (median and spread). Time
// in this process; peak memory in a process of its own per size (listpeak.cpp).
#include "benchdata.h"
#include "benchmodules.h"
#include "db/listread.h"
#include "formulare.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <sqlite3.h>
#include <unistd.h>

using namespace dvlbench;

namespace {

// The program folder of n documents with the module's descriptor in PlugIn/.
const SuiteData &listSuite(int n) {
    const BenchTarget target = listedModule();
    const SuiteData &data = suiteData(*target.def, {n});
    QFile descriptor(data.appPath + QStringLiteral("PlugIn/") + target.descriptorName);
    if (!descriptor.exists() && descriptor.open(QIODevice::WriteOnly)) descriptor.write(target.descriptor);
    return data;
}

// The listed table and its list fields, as the launcher reads them from the descriptor.
struct ListedColumns {
    QString table;
    QStringList fields;
};
const ListedColumns &listedColumns() {
    static const ListedColumns columns = [] {
        ListedColumns c;
        if (const std::optional<TFormulare> f = dvl::launcher::parseDescriptor(listedModule().descriptor)) {
            c.table = f->TableName;
            for (const TFelder &field : dvl::launcher::listFields(*f))
                c.fields << field.Namen;
        }
        return c;
    }();
    return columns;
}

// How the list index stands in a copy of the module file.
enum class ListIndex {
    Missing,   // a file made before the index was declared
    Grown,     // the generated file: the index grew with the rows, its pages between theirs
    MadeAfter, // that file after the module's next start: the index made over the rows at once
};

// The program folder of n documents with the list index standing so.
const QString &suiteWith(int n, ListIndex index) {
    const SuiteData &data = listSuite(n);
    if (index == ListIndex::Grown) return data.appPath;
    static std::map<std::pair<int, ListIndex>, std::pair<std::unique_ptr<QTemporaryDir>, QString>> copies;
    auto &slot = copies[{n, index}];
    if (slot.first) return slot.second;
    slot.first = std::make_unique<QTemporaryDir>();
    slot.second = slot.first->path() + QStringLiteral("/suite/");
    for (const QString &folder : {QStringLiteral("Data/"), QStringLiteral("PlugIn/")}) {
        QDir().mkpath(slot.second + folder);
        for (const QString &file : QDir(data.appPath + folder).entryList(QDir::Files))
            if (!file.endsWith(QLatin1String(".lck")))
                QFile::copy(data.appPath + folder + file, slot.second + folder + file);
    }
    dvl::db::Database db;
    const QString file = slot.second + QStringLiteral("Data/") + QFileInfo(data.moduleFile).fileName();
    // Without the index and rewritten, as though it had never been there.
    bool ok = db.open(file) &&
              db.exec(QStringLiteral("DROP INDEX %1")
                          .arg(dvl::db::quoteIdent(listedColumns().table + QLatin1Char('_') +
                                                   dvl::db::listIndexName()))) &&
              db.exec(QStringLiteral("VACUUM"));
    if (ok && index == ListIndex::MadeAfter) ok = db.ensureTable(listedModule().def->master);
    if (!ok) qFatal("no copy of the module file: %s", qPrintable(db.lastError()));
    return slot.second;
}

// Writes the file's pages out and drops them from the page cache: the next
// read comes from the disk, as on the first start after booting.
void dropFromCache(const QString &file) {
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const int fd =
            ::open(QFile::encodeName(file + QLatin1String(suffix)).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// Five repetitions of each size: median, mean and spread (lowest, highest).
void repeated(benchmark::internal::Benchmark *b) {
    dvlbench::documentCounts(b);
    b->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
}

// A launcher over the program folder, its window shown.
struct Launcher {
    explicit Launcher(const QString &appPath) : main(appPath) {
        main.LoadFormulare();
        main.CreateModulButtons();
        main.show();
        QApplication::processEvents();
    }
    // The module selected and the list painted: the time the user waits.
    void list() {
        main.ModulClick(0);
        QApplication::processEvents();
    }
    TfrmMain main;
};

void BM_ModulClick(benchmark::State &state) {
    const int n = int(state.range(0));
    Launcher launcher(listSuite(n).appPath);
    for (auto _ : state)
        launcher.list();
    if (launcher.main.listModel()->rowCount() != n)
        state.SkipWithError("the list does not show every document");
    state.SetComplexityN(n);
    state.SetLabel(listedModule().name.toStdString());
}
BENCHMARK(BM_ModulClick)->Apply(repeated);

// The limit: SQLite's own interface stepping through the rowid and the list
// fields of every row, each value looked at once.
void BM_ListYardstickSqlite(benchmark::State &state) {
    const int n = int(state.range(0));
    const QByteArray file = QFile::encodeName(listSuite(n).moduleFile);
    const QByteArray sql = dvl::db::listSelect(listedColumns().table, listedColumns().fields).toUtf8();
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError("the module file cannot be read");
        sqlite3_close(db);
        return;
    }
    const int columns = sqlite3_column_count(stmt);
    int rows = 0;
    for (auto _ : state) {
        // A new read each time, as the launcher's connection is new with each selection.
        sqlite3_reset(stmt);
        qint64 sum = 0;
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sum += sqlite3_column_type(stmt, c) == SQLITE_INTEGER ? sqlite3_column_int64(stmt, c)
                                                                      : sqlite3_column_bytes(stmt, c);
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (rows != n) state.SkipWithError("SQLite did not read every document");
    state.SetComplexityN(n);
}
BENCHMARK(BM_ListYardstickSqlite)->Apply(repeated);

// A forward-only QSqlQuery of the same columns, every value through value().
void BM_ListYardstickQuery(benchmark::State &state) {
    const int n = int(state.range(0));
    dvl::db::Database db;
    if (!db.open(listSuite(n).moduleFile)) {
        state.SkipWithError("the module file cannot be read");
        return;
    }
    const QString sql = dvl::db::listSelect(listedColumns().table, listedColumns().fields);
    const int columns = int(listedColumns().fields.size()) + 1;
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query(db.sql());
        query.setForwardOnly(true);
        if (!query.exec(sql)) {
            state.SkipWithError("the query failed");
            return;
        }
        qint64 sum = 0;
        rows = 0;
        while (query.next()) {
            for (int c = 0; c < columns; ++c)
                sum += query.value(c).toLongLong();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    if (rows != n) state.SkipWithError("the query did not read every document");
    state.SetComplexityN(n);
}
BENCHMARK(BM_ListYardstickQuery)->Apply(repeated);

// The list from a cold cache: the module file's pages dropped before each
// selection; without the list index (arg 0), with the index grown with the
// rows (1) and with the index made over the rows at once (2).
void BM_ModulClickColdCache(benchmark::State &state) {
    const int n = int(state.range(0));
    const auto index = ListIndex(state.range(1));
    const QString appPath = suiteWith(n, index);
    const QString file = appPath + QStringLiteral("Data/") + QFileInfo(listSuite(n).moduleFile).fileName();
    Launcher launcher(appPath);
    for (auto _ : state) {
        state.PauseTiming();
        dropFromCache(file);
        state.ResumeTiming();
        launcher.list();
    }
    if (launcher.main.listModel()->rowCount() != n)
        state.SkipWithError("the list does not show every document");
    const char *labels[] = {"without the list index", "list index grown with the rows",
                            "list index made over the rows"};
    state.SetLabel(labels[int(index)]);
}
BENCHMARK(BM_ModulClickColdCache)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2}})
    ->Repetitions(5)
    ->Iterations(1)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The helper's line "rows=.. ms=.. base_kb=.. peak_kb=..".
QMap<QString, double> readFigures(const QByteArray &line) {
    QMap<QString, double> figures;
    static const QRegularExpression pair(QStringLiteral("(\\w+)=([0-9.]+)"));
    for (const QRegularExpressionMatch &m : pair.globalMatch(QString::fromLatin1(line)))
        figures.insert(m.captured(1), m.captured(2).toDouble());
    return figures;
}

void BM_ModulClickPeakMemory(benchmark::State &state) {
    const int n = int(state.range(0));
    const SuiteData &data = listSuite(n);
    double peak = 0, base = 0;
    for (auto _ : state) {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(listPeakProgram(), {data.appPath});
        if (!helper.waitForFinished(60000) || helper.exitCode() != 0) {
            helper.kill();
            state.SkipWithError("the list helper failed");
            return;
        }
        const QMap<QString, double> figures = readFigures(helper.readAllStandardOutput());
        if (int(figures.value(QStringLiteral("rows"))) != n) {
            state.SkipWithError("the list helper did not list every document");
            return;
        }
        state.SetIterationTime(figures.value(QStringLiteral("ms")) / 1000.0);
        peak = qMax(peak, figures.value(QStringLiteral("peak_kb")) / 1024.0);
        base = figures.value(QStringLiteral("base_kb")) / 1024.0;
    }
    state.counters["peak_MB"] = peak;
    state.counters["before_MB"] = base;
    state.SetComplexityN(n);
}
BENCHMARK(BM_ModulClickPeakMemory)
    ->Apply(dvlbench::documentCounts)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
