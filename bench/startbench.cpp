// A module program from its start to its entry window shown on a document,
// against the smallest Qt program that opens a window, in the same run and
// measured the same way: both are started with DVL_REPORT_SHOWN set and timed
// to their line "shown", which they write once their window's first frame is
// painted (app/firstframe.h). The module is started as the launcher starts
// it: its own folder as working folder, the registry paths of the program
// folder, the launcher's sign held by this process (benchmain.cpp).
#include "benchdata.h"
#include "benchmodules.h"
#include "db/database.h"
#include "module/moduledef.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

using namespace dvlbench;
using namespace dvl;

namespace {

/// Milliseconds from the start to the line "shown"; nothing when the program
/// did not get there within the time limit (the messages it showed are
/// reported on standard error).
std::optional<double> timeToFirstFrame(const QString &program, const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DVL_REPORT_SHOWN"), QStringLiteral("1"));
    QTemporaryDir traceDir;
    const QString trace = traceDir.filePath(QStringLiteral("messages.txt"));
    env.insert(QStringLiteral("DVL_MESSAGE_TRACE"), trace);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The event loop runs meanwhile: the launcher's sign must answer the module.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        if (process.canReadLine()) loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const bool shown = process.canReadLine() && process.readLine().trimmed() == "shown";
    if (!process.waitForFinished(10000)) process.kill();
    process.waitForFinished(1000);
    if (!shown) {
        QFile messages(trace);
        if (messages.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "%s %s: %s\n", qPrintable(program), qPrintable(arguments.join(' ')),
                         messages.readAll().constData());
        return std::nullopt;
    }
    return ms;
}

enum class Command { New, Edit };

void BM_ModuleStart(benchmark::State &state) {
    const Command command = Command(state.range(0));
    const int n = int(state.range(1));
    const BenchTarget target = startedModule();
    if (target.program.isEmpty()) {
        state.SkipWithError("no module program built");
        return;
    }
    const SuiteData &data = suiteData(*target.def, {n});
    writeRegistryPaths(data.appPath, data.dataPath);
    // NEW on a free number, EDIT on a document in the middle of the table.
    const int number = command == Command::New ? n + 1 : n / 2;
    const QStringList arguments{command == Command::New ? QStringLiteral("New") : QStringLiteral("EDIT"),
                                QString::number(number)};
    const QString numberField = module::documentNumberField(*target.def);
    db::Database db;
    db.open(data.moduleFile);

    double moduleMs = 0, minimalMs = 0;
    for (auto _ : state) {
        const std::optional<double> minimal = timeToFirstFrame(minimalWindowProgram(), {});
        const std::optional<double> started = timeToFirstFrame(target.program, arguments);
        if (!minimal || !started) {
            state.SkipWithError("a program did not show its window");
            return;
        }
        minimalMs += *minimal;
        moduleMs += *started;
        state.SetIterationTime(*started / 1000.0);
        // The next NEW finds the number free again.
        if (command == Command::New) db.deleteRows(target.def->master, {{numberField, number}});
    }
    state.counters["minimal_ms"] = benchmark::Counter(minimalMs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = minimalMs > 0 ? moduleMs / minimalMs : 0;
    state.SetLabel(target.name.toStdString() + (command == Command::New ? " NEW" : " EDIT"));
}
BENCHMARK(BM_ModuleStart)
    ->ArgNames({"edit", "n"})
    ->ArgsProduct({{int(Command::New), int(Command::Edit)}, {1000, 10000, 100000}})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
