// The ATA carnet at its largest: 999 goods rows. Printing it onto the PDF
// target makes 12 jobs, six fronts and six reverse sides of 24 sheets each
// (150 sheets); the position window opens on row 999.
#include "atamodule.h"
#include "atatable.h"
#include "benchdata.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "module/modulesession.h"
#include "print/printers.h"
#include "settings/registry.h"
#include "tfrmata_d.h"
#include "tfrmataex.h"
#include "ui/messages.h"
#include "ui/registryaccess.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace dvl;
using namespace dvl::ata;

namespace {

// The row count also decides the key of the last row, while Summe1 in the constructor is the
// literal "999" and does not follow a change made here.
constexpr int Rows = 999;

/// A program folder with one carnet of 999 goods rows.
struct Carnet {
    // dir must stay above appPath: members are initialised in the order of declaration, and
    // appPath is made from dir.path(). The folder is removed when the Carnet is destroyed.
    QTemporaryDir dir;
    QString appPath = dir.path() + QStringLiteral("/");
    Carnet() {
        QDir().mkpath(appPath + QStringLiteral("Data"));
        dvlbench::writeRegistryPaths(appPath, appPath + QStringLiteral("Data/"));
        db::Database shared;
        db::openSharedDatabase(shared, appPath + QStringLiteral("Data/"),
                               db::Database::Mode::CreateIfMissing);
        db::Database db;
        db.open(appPath + QStringLiteral("Data/ATA.abs"), db::Database::Mode::CreateIfMissing);
        db.ensureTable(ataTable());
        db.ensureTable(ata1Table());
        db.insertOrIgnore(ataTable(), {{"belegnr", 1},
                                       {"datum", "01.03.2024"},
                                       {"A1", "Musterfirma"},
                                       {"dat", "1.3.2024"},
                                       {"Summe1", "999"}});
        // One transaction spans all the goods rows; without it SQLite would commit after each of
        // the 999 inserts.
        db::Transaction t(db);
        // Every row carries belegnr 1, the number of the head row above. Row 7 reads "Ware 7" with
        // the value "7,50", written as text with a decimal comma.
        for (int nr = 1; nr <= Rows; ++nr)
            db.insertOrIgnore(ata1Table(), {{"belegnr", 1},
                                            {"nr", nr},
                                            {"AMS", "M"},
                                            {"bez", QStringLiteral("Ware %1").arg(nr)},
                                            {"zahl", "1"},
                                            {"meng", "0,3"},
                                            {"wert", QStringLiteral("%1,50").arg(nr)},
                                            {"Ur", "DE"}});
        t.commit();
    }
};

// Built at the first call and shared by both benchmarks, so a run that filters them out does not
// pay for the 999 rows.
const Carnet &carnet() {
    static const Carnet c;
    return c;
}

// Counts page objects by searching the raw bytes; Latin-1 maps each byte to one character, so
// binary streams do no harm. The lookahead leaves out "/Type /Pages", the node of the page tree. A
// file that cannot be opened counts as 0 pages.
int pagesOf(const QString &pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

void BM_AtaCarnetPdf(benchmark::State &state) {
    const Carnet &c = carnet();
    // carnet() sets the paths only when it builds the folder, so they are set again here in case
    // they have been pointed elsewhere since.
    dvlbench::writeRegistryPaths(c.appPath, c.appPath + QStringLiteral("Data/"));
    QTemporaryDir pdf;
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdf.path());
    print::Printers::setSystemPrintersForTest(QStringList{});
    // Answers at once, so that no message can hold up the timed click; unlike the handler set in
    // main, it prints nothing.
    setMessageHandler([](MsgKind, const QString &, MsgButtons) { return MsgButton::Ok; });
    module::ModuleSession session(ataModule());
    if (!session.open() || !session.ensureSettingsRows()) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    int jobs = 0, sheets = 0;
    double seconds = 0;
    for (auto _ : state) {
        Tfrmata_d window(session.context());
        window.findDocument(1);
        // The clock covers the click alone. Making the window, finding the document and counting
        // the pages stay outside.
        const auto start = std::chrono::steady_clock::now();
        window.BtnOKClick();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
        // Each PDF file counts as one job. The files are removed once counted, or a further
        // iteration would count them again.
        const QStringList files = QDir(pdf.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        jobs += int(files.size());
        for (const QString &f : files) {
            const QString path = pdf.path() + QLatin1Char('/') + f;
            sheets += pagesOf(path);
            QFile::remove(path);
        }
    }
    setMessageHandler({});
    print::Printers::setSystemPrintersForTest(std::nullopt);
    // Guards the division when nothing was printed. The first two counters are totals that the
    // library divides by the iterations; ms_per_sheet is already a ratio of totals, so 3 seconds
    // over 150 sheets gives 20.
    if (sheets > 0) {
        state.counters["jobs"] = benchmark::Counter(jobs, benchmark::Counter::kAvgIterations);
        state.counters["sheets"] = benchmark::Counter(sheets, benchmark::Counter::kAvgIterations);
        state.counters["ms_per_sheet"] = seconds * 1000.0 / sheets;
    }
}
BENCHMARK(BM_AtaCarnetPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AtaPositionWindowOnRow999(benchmark::State &state) {
    const Carnet &c = carnet();
    dvlbench::writeRegistryPaths(c.appPath, c.appPath + QStringLiteral("Data/"));
    module::ModuleSession session(ataModule());
    // The order matters: the session must be open before its settings rows and its master table
    // are used, and findKey then looks up document 1.
    if (!session.open() || !session.ensureSettingsRows() || !session.context().master->findKey({1})) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    module::PositionList list(*session.context().positions,
                              {QStringLiteral("belegnr"), QStringLiteral("nr")});
    // The document is chosen first, so that last() moves within its rows.
    list.setDocument(1);
    list.table().last();
    // Each iteration makes and destroys a whole window; reading the text of nr keeps that work
    // from being optimised away.
    for (auto _ : state) {
        Tfrmataex window(list.table());
        benchmark::DoNotOptimize(window.nr->text());
    }
}
BENCHMARK(BM_AtaPositionWindowOnRow999)->Unit(benchmark::kMillisecond);

} // namespace
