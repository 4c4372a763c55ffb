#include "benchmodules.h"

#include "benchdata.h"

#include <QFile>
#ifdef DVLBENCH_TESTMODULE
#include "testmodule.h"
#endif

namespace dvlbench {
namespace {

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

BenchTarget own() {
    return {QStringLiteral("Beleg"), &benchModule(), QStringLiteral("Beleg.png"), benchDescriptor(), {}};
}

} // namespace

BenchTarget listedModule() {
    return own();
}

BenchTarget startedModule() {
#ifdef DVLBENCH_TESTMODULE
    return {
        QStringLiteral("Testbeleg"), &testmodule::testModule(), {}, {}, QStringLiteral(DVLBENCH_TESTMODULE)};
#else
    return own();
#endif
}

BenchTarget positionModule() {
    return own();
}

QString minimalWindowProgram() {
    return QStringLiteral(DVLBENCH_MINIMALWINDOW);
}

QString listPeakProgram() {
    return QStringLiteral(DVLBENCH_LISTPEAK);
}

} // namespace dvlbench
