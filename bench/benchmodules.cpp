#include "benchmodules.h"

#include "benchdata.h"

#include <QFile>
#ifdef DVLBENCH_URSPRUNG
#include "ursprungmodule.h"
#endif
#ifdef DVLBENCH_SUPPLIER
#include "suppliermodule.h"
#endif
#ifdef DVLBENCH_TESTMODULE
#include "testmodule.h"
#endif

// Each benchmark works on the suite's own module where it is built: the
// certificate of origin for the list, the start-up and its page, the
// long-term supplier declaration for positions. The benchmarks' own tables
// and the framework's test module stand in where a module is missing.

namespace dvlbench {
namespace {

[[maybe_unused]] QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

BenchTarget own() {
    return {QStringLiteral("Beleg"), &benchModule(), QStringLiteral("Beleg.png"), benchDescriptor(), {}};
}

#ifdef DVLBENCH_URSPRUNG
BenchTarget ursprung() {
    return {QStringLiteral("Ursprung"), &dvl::ursprung::ursprungModule(), QStringLiteral("Ursprung.png"),
            readFile(QStringLiteral(DVLBENCH_URSPRUNG_DESCRIPTOR)), QStringLiteral(DVLBENCH_URSPRUNG)};
}
#endif

#ifdef DVLBENCH_SUPPLIER
BenchTarget longTermSupplier() {
    return {QStringLiteral("longtermsupplier"), &dvl::supplier::longTermModule(),
            QStringLiteral("longtermsupplier.png"), readFile(QStringLiteral(DVLBENCH_SUPPLIER_DESCRIPTOR)),
            QStringLiteral(DVLBENCH_SUPPLIER)};
}
#endif

} // namespace

BenchTarget listedModule() {
#if defined(DVLBENCH_URSPRUNG)
    return ursprung();
#elif defined(DVLBENCH_SUPPLIER)
    return longTermSupplier();
#else
    return own();
#endif
}

BenchTarget startedModule() {
#if defined(DVLBENCH_URSPRUNG)
    return ursprung();
#elif defined(DVLBENCH_SUPPLIER)
    return longTermSupplier();
#elif defined(DVLBENCH_TESTMODULE)
    return {
        QStringLiteral("Testbeleg"), &testmodule::testModule(), {}, {}, QStringLiteral(DVLBENCH_TESTMODULE)};
#else
    return own();
#endif
}

BenchTarget positionModule() {
#if defined(DVLBENCH_SUPPLIER)
    return longTermSupplier();
#else
    return own();
#endif
}

QString minimalWindowProgram() {
    return QStringLiteral(DVLBENCH_MINIMALWINDOW);
}

QString listPeakProgram() {
    return QStringLiteral(DVLBENCH_LISTPEAK);
}

} // namespace dvlbench
