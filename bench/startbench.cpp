// A module program from its start to its entry window shown on a document,
// against the smallest Qt program that opens a window (the target's yardstick)
// and against a bare form of the modules' kind without data (minimalwindow
// --form: menu bar, status bar, a label and an edit; what Qt itself costs
// such a window), in the same run and measured the same way: both are started with DVL_REPORT_SHOWN set and
// timed to their line "shown", which they write once their window's first frame is painted
// (app/firstframe.h). The module is started as the launcher starts it: its own folder as working folder, the
// registry paths of the program folder, the launcher's sign held by this process (benchmain.cpp).
#include "benchdata.h"
#include "benchmodules.h"
#include "db/database.h"
#include "module/moduledef.h"

#include <algorithm>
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

double median(QVector<double> values) {
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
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

    // The three programs take turns, so that a busy machine slows each alike;
    // the ratios are those of the medians.
    QVector<double> moduleMs, minimalMs, shellMs;
    for (auto _ : state) {
        const std::optional<double> minimal = timeToFirstFrame(minimalWindowProgram(), {});
        const std::optional<double> shell =
            timeToFirstFrame(minimalWindowProgram(), {QStringLiteral("--form")});
        const std::optional<double> started = timeToFirstFrame(target.program, arguments);
        if (!minimal || !shell || !started) {
            state.SkipWithError("a program did not show its window");
            return;
        }
        minimalMs << *minimal;
        shellMs << *shell;
        moduleMs << *started;
        state.SetIterationTime(*started / 1000.0);
        // The next NEW finds the number free again.
        if (command == Command::New) db.deleteRows(target.def->master, {{numberField, number}});
    }
    const double module = median(moduleMs), minimal = median(minimalMs), shell = median(shellMs);
    state.counters["module_ms"] = module;
    state.counters["minimal_ms"] = minimal;
    state.counters["ratio"] = minimal > 0 ? module / minimal : 0;
    state.counters["form_ms"] = shell;
    state.counters["ratio_form"] = shell > 0 ? module / shell : 0;
    state.SetLabel(target.name.toStdString() + (command == Command::New ? " NEW" : " EDIT"));
}
BENCHMARK(BM_ModuleStart)
    ->ArgNames({"command", "n"})
    ->ArgsProduct({{int(Command::New), int(Command::Edit)}, {1000, 10000, 100000}})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
