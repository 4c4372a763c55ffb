// The launcher listing a module's documents: ModulClick opens the module's
// table and FillListView builds the rows, then the list is painted. Time in
// this process; peak memory in a process of its own per size (listpeak.cpp).
#include "benchdata.h"
#include "benchmodules.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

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

void BM_ModulClick(benchmark::State &state) {
    const int n = int(state.range(0));
    const SuiteData &data = listSuite(n);
    TfrmMain main(data.appPath);
    main.LoadFormulare();
    main.CreateModulButtons();
    main.show();
    QApplication::processEvents();
    for (auto _ : state) {
        main.ModulClick(0);
        QApplication::processEvents();
    }
    if (main.listModel()->rowCount() != n) state.SkipWithError("the list does not show every document");
    state.SetComplexityN(n);
    state.SetLabel(listedModule().name.toStdString());
}
BENCHMARK(BM_ModulClick)
    ->Apply(dvlbench::documentCounts)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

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
