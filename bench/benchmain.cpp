// Benchmarks of the suite on generated data. A QApplication is needed for the
// printing and widget benchmarks; it runs on the offscreen platform. The run
// keeps its settings and session folder to itself and holds the launcher's
// sign, so the module programs it starts behave as under the launcher.
#include "app/launchersign.h"
#include "ui/messages.h"
#include "ui/programsetup.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir session;
    const QString config = session.path() + QStringLiteral("/config");
    const QString runtime = session.path() + QStringLiteral("/runtime");
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    QApplication app(argc, argv);
    dvl::initApplication(app, QStringLiteral("Dovaris Light - Benchmarks"));
    // A message box would wait for an answer nobody gives: it is answered at
    // once, and errors and warnings are passed on.
    dvl::setMessageHandler([](dvl::MsgKind kind, const QString &text, dvl::MsgButtons) {
        if (kind == dvl::MsgKind::Error || kind == dvl::MsgKind::Warning)
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return dvl::MsgButton::Ok;
    });
    dvl::LauncherSign sign;
    if (!sign.acquire()) std::fprintf(stderr, "the launcher's sign is taken: module starts will fail\n");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
