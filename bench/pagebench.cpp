// Pages rendered to PDF the way a clerk prints them: the module's own print
// window on a stored document prints one page kind through the real QPrinter
// path onto the PDF target (print::PrinterJobSink), with the module's own page
// routine. The time is the job's, from the printer's set-up to the written
// file, divided by the sheets the PDF holds.
#include "benchdata.h"
#include "benchmodules.h"
#ifdef DVLBENCH_AUSFUHR
#include "ausfuhrmodule.h"
#include "ausfuhrtable.h"
#include "declaration/countboxes.h"
#include "module/positions.h"
#include "tfrmeinheit_d.h"
#endif
#include "module/modulesession.h"
#ifdef DVLBENCH_EXCISEACCOMP
#include "verwmodule.h"
#endif
#ifdef DVLBENCH_EINFUHR
#include "einfuhrmodule.h"
#endif
#ifdef DVLBENCH_VERSAND
#include "versandmodule.h"
#endif
#ifdef DVLBENCH_RCN1
#include "cmrmodule.h"
#endif
#ifdef DVLBENCH_VERSANDAUFTRAG
#include "versandauftragmodule.h"
#endif
#include "module/printwindowbase.h"
#include "print/printers.h"
#include "settings/registry.h"
#include "ui/registryaccess.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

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

// Jobs to the PDF target, each one's start noted: the time of sheet i is the
// gap to the next job's start (the last one's to the end of the run).
class TimedPdfSink : public print::JobSink {
public:
    std::unique_ptr<print::PrintJob> begin(const print::JobSpec &spec) override {
        starts.push_back(std::chrono::steady_clock::now());
        return pdf.begin(spec);
    }
    print::PrinterJobSink pdf;
    std::vector<std::chrono::steady_clock::time_point> starts;
};

double millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

#if defined(DVLBENCH_AUSFUHR) || defined(DVLBENCH_EINFUHR) || defined(DVLBENCH_VERSAND) ||                   \
    defined(DVLBENCH_VERSANDAUFTRAG) || defined(DVLBENCH_RCN1)
// A document of many items printed whole ("Alles") onto the PDF target (a
// declaration's 999 items: 334 sheets), one job a sheet. Reported: the mean
// per sheet and the mean of the first and of the last ten continuation
// sheets, which stay level when a sheet's items are read by their place.
void declarationAllSheetsPdf(benchmark::State &state, const module::ModuleDef &def, int items = 999,
                             int expectedSheets = 334) {
    const SuiteData &data = suiteData(def, {.documents = 1, .positionsOfFirst = items});
    writeRegistryPaths(data.appPath, data.dataPath);
    QTemporaryDir pdfDir;
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfDir.path());
    const PdfTargetOnly pdfOnly;
    setMessageHandler([](MsgKind, const QString &, MsgButtons) { return MsgButton::Ok; });
    module::ModuleSession session(def);
    if (!session.open() || !session.ensureSettingsRows()) {
        state.SkipWithError("the module cannot print");
        return;
    }
    double perSheet = 0, first10 = 0, last10 = 0;
    int sheets = 0, runs = 0;
    for (auto _ : state) {
        TimedPdfSink sink;
        const std::unique_ptr<print::PrintWindowBase> made = def.makePrintWindow(session.context(), nullptr);
        print::PrintWindowBase &window = *made;
        window.setJobSink(&sink);
        if (!window.findDocument(1)) {
            state.SkipWithError("the document is missing");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        window.BtnOKClick();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        sink.starts.push_back(end);
        const int written = takePdfPages(pdfDir.path());
        const int n = int(sink.starts.size()) - 1;
        if (n != expectedSheets || written != expectedSheets) {
            state.SkipWithError("not every sheet was written");
            break;
        }
        auto sheet = [&](int i) { return millis(sink.starts[i] - sink.starts[i - 1]); }; // sheet i, from 1
        for (int i = 2; i <= 11; ++i)
            first10 += sheet(i) / 10;
        for (int i = n - 9; i <= n; ++i)
            last10 += sheet(i) / 10;
        perSheet += millis(end - start) / n;
        sheets += n;
        ++runs;
    }
    setMessageHandler({});
    if (runs > 0) {
        state.counters["sheets"] = benchmark::Counter(sheets, benchmark::Counter::kAvgIterations);
        state.counters["ms_per_sheet"] = perSheet / runs;
        state.counters["ms_sheets_2_11"] = first10 / runs;
        state.counters
            [QStringLiteral("ms_sheets_%1_%2").arg(expectedSheets - 9).arg(expectedSheets).toStdString()] =
            last10 / runs;
    }
}
#endif

#ifdef DVLBENCH_AUSFUHR
void BM_AusfuhrAllSheetsPdf(benchmark::State &state) {
    declarationAllSheetsPdf(state, ausfuhr::ausfuhrModule());
}
BENCHMARK(BM_AusfuhrAllSheetsPdf)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Insert and Delete at 999 items, each one transaction with boxes 3 and 5:
// the 999th item added and deleted again, and item 1 deleted (the other 998
// renumbered) and one added again.
void BM_AusfuhrInsertDelete999(benchmark::State &state) {
    const module::ModuleDef &def = ausfuhr::ausfuhrModule();
    const SuiteData &data = suiteData(def, {.documents = 1, .positionsOfFirst = 998});
    writeRegistryPaths(data.appPath, data.dataPath);
    module::ModuleSession session(def);
    if (!session.open() || !session.context().master->findKey({1})) {
        state.SkipWithError("the document is missing");
        return;
    }
    db::Table &master = *session.context().master;
    module::PositionList list(*session.context().positions, {.document = "BELEGNR", .position = "POS"});
    list.setDocument(1);
    declaration::keepCountBoxes(list, master, ausfuhr::countBoxes());
    double insertMs = 0, deleteLastMs = 0, deleteFirstMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool inserted = list.insert();
        const auto t1 = std::chrono::steady_clock::now();
        const bool deletedLast = list.table().last() && list.removeCurrent();
        const auto t2 = std::chrono::steady_clock::now();
        const bool deletedFirst = list.table().first() && list.removeCurrent();
        const auto t3 = std::chrono::steady_clock::now();
        const bool again = list.insert();
        if (!inserted || !deletedLast || !deletedFirst || !again || list.count() != 998) {
            state.SkipWithError(list.lastError().toStdString().c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
        insertMs += millis(t1 - t0);
        deleteLastMs += millis(t2 - t1);
        deleteFirstMs += millis(t3 - t2);
        ++runs;
    }
    if (runs > 0) {
        state.counters["ms_insert_999th"] = insertMs / runs;
        state.counters["ms_delete_999th"] = deleteLastMs / runs;
        state.counters["ms_delete_1st_of_999"] = deleteFirstMs / runs;
    }
}
BENCHMARK(BM_AusfuhrInsertDelete999)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

#ifdef DVLBENCH_EINFUHR
// The import declaration's run follows the item cursor; the sheets are the same 334.
void BM_EinfuhrAllSheetsPdf(benchmark::State &state) {
    declarationAllSheetsPdf(state, einfuhr::einfuhrModule());
}
BENCHMARK(BM_EinfuhrAllSheetsPdf)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

#ifdef DVLBENCH_VERSAND
// The transit declaration asks before every sheet, opens the set-up dialog and
// asks the form number before every continuation copy: all answered at once.
void BM_VersandAllSheetsPdf(benchmark::State &state) {
    declarationAllSheetsPdf(state, versand::versandModule());
}
BENCHMARK(BM_VersandAllSheetsPdf)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

#ifdef DVLBENCH_RCN1
// A CMR consignment note of 1,000 positions, one copy: 91 sheets of eleven
// positions, one job each.
void BM_CmrNote1000Pdf(benchmark::State &state) {
    declarationAllSheetsPdf(state, rcn1::cmrModule(), 1000, 91);
}
BENCHMARK(BM_CmrNote1000Pdf)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

#ifdef DVLBENCH_VERSANDAUFTRAG
// A shipping order of 1,000 positions: 100 sheets of ten, one job each.
void BM_VersandauftragAllSheetsPdf(benchmark::State &state) {
    declarationAllSheetsPdf(state, versandauftrag::versandModule(), 1000, 100);
}
BENCHMARK(BM_VersandauftragAllSheetsPdf)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

} // namespace

#ifdef DVLBENCH_EXCISEACCOMP
/// Mean milliseconds of the sheets [first, last) from their jobs' starts (and the run's end).
double meanMs(const std::vector<std::chrono::steady_clock::time_point> &starts,
              std::chrono::steady_clock::time_point end, std::size_t first, std::size_t last) {
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += std::chrono::duration<double, std::milli>((i + 1 < starts.size() ? starts[i + 1] : end) -
                                                         starts[i])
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
    TimedPdfSink clock;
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
