// One launcher window that lists one module, in a process of its own, so that
// its peak memory is the list's and nothing else's. Prints one line:
//   rows=<n> ms=<time of ModulClick and the first paint> base_kb=<resident
//   before> peak_kb=<peak resident set of the whole process>
#include "tdoclistmodel.h"
#include "tfrmmain.h"
#include "ui/programsetup.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

namespace {

// A "Vm...:  1234 kB" line of /proc/self/status.
long statusKb(const char *name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    dvl::initApplication(app, QStringLiteral("Dovaris Light"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: dvlbench-listpeak <program folder>\n");
        return 2;
    }
    TfrmMain main(args[1]);
    main.LoadFormulare();
    main.CreateModulButtons();
    main.show();
    QApplication::processEvents();
    const long base = statusKb("VmRSS");

    QElapsedTimer timer;
    timer.start();
    main.ModulClick(0);
    QApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;

    // The high-water mark of this program's own memory: getrusage's maxrss
    // would also count the parent's memory at the fork.
    std::printf("rows=%d ms=%.2f base_kb=%ld peak_kb=%ld\n", main.listModel()->rowCount(), ms, base,
                statusKb("VmHWM"));
    return 0;
}
