// Pages rendered to PDF the way a clerk prints them: the module's own print
// window on a stored document prints one page kind through the real QPrinter
// path onto the PDF target (print::PrinterJobSink), with the module's own page
// routine. The time is the job's, from the printer's set-up to the written
// file, divided by the sheets the PDF holds.
#include "benchdata.h"
#include "benchmodules.h"
#include "module/modulesession.h"
#ifdef DVLBENCH_EXCISEACCOMP
#include "verwmodule.h"
#endif
#include "print/printers.h"
#include "print/printwindowbase.h"
#include "settings/registry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace dvlbench;
using namespace dvl;

namespace {

// Pages of the PDF files in the folder (each file removed afterwards; with
// DVLBENCH_KEEP_PDF=<folder> the last ones are kept there to look at).
int takePdfPages(const QString &folder) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    const QString keep = qEnvironmentVariable("DVLBENCH_KEEP_PDF");
    int pages = 0;
    QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) pages += int(QString::fromLatin1(file.readAll()).count(page));
        if (!keep.isEmpty() && QDir().mkpath(keep)) {
            QFile::remove(keep + QLatin1Char('/') + name);
            file.copy(keep + QLatin1Char('/') + name);
        }
        file.remove();
    }
    return pages;
}

// No system printer: the PDF target is the only one, as on a machine without
// CUPS. The system print dialog before a page is the clerk's: answered with OK
// at once.
struct PdfTargetOnly {
    PdfTargetOnly() {
        print::Printers::setSystemPrintersForTest(QStringList{});
        print::PrintWindowBase::printDialog = [](print::PrintWindowBase &, int current) { return current; };
    }
    ~PdfTargetOnly() {
        print::Printers::setSystemPrintersForTest(std::nullopt);
        print::PrintWindowBase::printDialog = m_systemDialog;
    }
    decltype(print::PrintWindowBase::printDialog) m_systemDialog = print::PrintWindowBase::printDialog;
};

/// Prints page kind `pageIndex` of the module's print window on document
/// `belegNr` once per iteration.
void printToPdf(benchmark::State &state, const BenchTarget &target, const DataShape &shape, int belegNr,
                int pageIndex) {
    const SuiteData &data = suiteData(*target.def, shape);
    writeRegistryPaths(data.appPath, data.dataPath);
    QTemporaryDir pdfDir;
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfDir.path());
    const PdfTargetOnly pdfOnly;
    module::ModuleSession session(*target.def);
    if (!session.open() || !session.ensureSettingsRows() || !target.def->makePrintWindow) {
        state.SkipWithError("the module cannot print");
        return;
    }
    std::unique_ptr<print::PrintWindowBase> window = target.def->makePrintWindow(session.context(), nullptr);
    if (!window->findDocument(belegNr)) {
        state.SkipWithError("the document is missing");
        return;
    }
    int pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool printed = window->printPage(pageIndex);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
        const int written = takePdfPages(pdfDir.path());
        if (!printed || written == 0) {
            state.SkipWithError("no PDF was written");
            break;
        }
        pages += written;
    }
    if (pages > 0) {
        state.counters["pages"] = benchmark::Counter(pages, benchmark::Counter::kAvgIterations);
        state.counters["ms_per_page"] = seconds * 1000.0 / pages;
    }
    state.SetLabel(target.name.toStdString());
}

#ifdef DVLBENCH_URSPRUNG
// The front page of a certificate of origin with every box filled.
void BM_UrsprungPagePdf(benchmark::State &state) {
    printToPdf(state, startedModule(), {int(state.range(0))}, 1, 0); // the started module is Ursprung
}
BENCHMARK(BM_UrsprungPagePdf)
    ->Apply(dvlbench::documentCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
#endif

#ifdef DVLBENCH_SUPPLIER
// A long-term supplier declaration of 47 positions: the main page and two appendix pages.
void BM_SupplierDeclaration47Pdf(benchmark::State &state) {
    printToPdf(state, positionModule(), positionShape(int(state.range(0))), 2, 0);
}
BENCHMARK(BM_SupplierDeclaration47Pdf)
    ->Apply(dvlbench::documentCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
#endif

#ifdef DVLBENCH_EXCISEACCOMP
/// Passes every job on to the printers and notes when each one began.
class JobClock : public print::JobSink {
public:
    std::unique_ptr<print::PrintJob> begin(const print::JobSpec &spec) override {
        starts.push_back(std::chrono::steady_clock::now());
        return m_printers.begin(spec);
    }
    std::vector<std::chrono::steady_clock::time_point> starts;

private:
    print::PrinterJobSink m_printers;
};

/// Mean milliseconds of the sheets [first, last) from their jobs' starts (and the run's end).
double meanMs(const std::vector<std::chrono::steady_clock::time_point> &starts,
              std::chrono::steady_clock::time_point end, std::size_t first, std::size_t last) {
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += std::chrono::duration<double, std::milli>((i + 1 < starts.size() ? starts[i + 1] : end) - starts[i])
                   .count();
    return last > first ? sum / double(last - first) : 0;
}

// An accompanying administrative document of 999 items: one job a sheet, 333
// sheets. The time of a sheet runs from its job's start to the next one's, so
// it holds the sheet's item query too; the first and the last ten sheets show
// whether a late sheet costs more than an early one.
void BM_ExciseAccomp999Pdf(benchmark::State &state) {
    const SuiteData &data = suiteData(exciseaccomp::verwModule(), {.documents = 1, .positionsOfFirst = 999});
    writeRegistryPaths(data.appPath, data.dataPath);
    QTemporaryDir pdfDir;
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfDir.path());
    const PdfTargetOnly pdfOnly;
    module::ModuleSession session(exciseaccomp::verwModule());
    if (!session.open() || !session.ensureSettingsRows()) {
        state.SkipWithError("the module cannot print");
        return;
    }
    std::unique_ptr<print::PrintWindowBase> window =
        exciseaccomp::verwModule().makePrintWindow(session.context(), nullptr);
    JobClock clock;
    window->setJobSink(&clock);
    if (!window->findDocument(1)) {
        state.SkipWithError("the document is missing");
        return;
    }
    double firstTen = 0, lastTen = 0, perSheet = 0;
    int sheets = 0;
    for (auto _ : state) {
        clock.starts.clear();
        print::PageDef page = window->def().pages.value(0);
        page.prompt.clear(); // the form is in the printer
        const auto start = std::chrono::steady_clock::now();
        const bool printed = window->printPage(page);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const int written = takePdfPages(pdfDir.path());
        if (!printed || written != 333 || clock.starts.size() != 333) {
            state.SkipWithError("the document did not print 333 sheets");
            break;
        }
        sheets = written;
        perSheet = std::chrono::duration<double, std::milli>(end - start).count() / written;
        firstTen = meanMs(clock.starts, end, 0, 10);
        lastTen = meanMs(clock.starts, end, clock.starts.size() - 10, clock.starts.size());
    }
    state.counters["sheets"] = sheets;
    state.counters["ms_per_sheet"] = perSheet;
    state.counters["first10_ms"] = firstTen;
    state.counters["last10_ms"] = lastTen;
    state.SetLabel("exciseaccomp");
}
BENCHMARK(BM_ExciseAccomp999Pdf)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

} // namespace
