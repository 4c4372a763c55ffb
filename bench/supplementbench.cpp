// The supplementary declaration at its largest: 999 items. "Alle Seiten" on
// the PDF target prints 250 main and 250 continuation sheets, one job each;
// the item window opens on item 999 with its carry-over and captions read
// in two queries, whatever the item's place.
#include "benchdata.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "declaration/carryover.h"
#include "declaration/carryoverprint.h"
#include "module/modulesession.h"
#include "print/printers.h"
#include "settings/registry.h"
#include "supplementdeclmodule.h"
#include "supplementdecltables.h"
#include "tfrmergzoll_d.h"
#include "tfrmergzollpos.h"
#include "ui/messages.h"
#include "ui/registryaccess.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace dvl;
using namespace dvl::supplementdecl;

namespace {

constexpr int Items = 999;

/// A program folder with one declaration of 999 items, each with amounts.
struct Declaration {
    // Declared before appPath, whose initialiser reads dir.path(), since members are built in
    // declaration order. The folder is deleted when this object is destroyed.
    QTemporaryDir dir;
    QString appPath = dir.path() + QStringLiteral("/");
    Declaration() {
        QDir().mkpath(appPath + QStringLiteral("Data"));
        dvlbench::writeRegistryPaths(appPath, appPath + QStringLiteral("Data/"));
        db::Database shared;
        db::openSharedDatabase(shared, appPath + QStringLiteral("Data/"), db::Database::Mode::CreateIfMissing);
        db::Database db;
        db.open(appPath + QStringLiteral("Data/B_Zoll.abs"), db::Database::Mode::CreateIfMissing);
        db.ensureTable(headerTable());
        db.ensureTable(itemTable());
        db.insertOrIgnore(headerTable(), {{"Belegnr", 1}, {"S1_1", "Anmelder GmbH"}});
        // One transaction spans the 999 inserts and commits after the loop. Amounts grow with the
        // position, so item 999 gets "999,50" in S32_1 and 1248.75 in AbgabensatzZEDM.
        db::Transaction t(db);
        for (int pos = 1; pos <= Items; ++pos)
            db.insertOrIgnore(itemTable(), {{"BelegNr", 1},
                                            {"Pos", pos},
                                            {"S16_1", QStringLiteral("Ware %1").arg(pos)},
                                            {"S32_1", QStringLiteral("%1,50").arg(pos)},
                                            {"AbgabensatzZEDM", pos * 1.25},
                                            {"AbgabensatzZE_1DM", 0.5},
                                            {"Hinzu_a", "Fracht"}});
        t.commit();
    }
};

// Built on the first call and shared by both benchmarks, which fetch it before their loops, so
// filling the tables is not timed.
const Declaration &declaration() {
    static const Declaration d;
    return d;
}

void BM_SupplementAllSheetsPdf(benchmark::State &state) {
    const Declaration &d = declaration();
    // The constructor wrote these paths once, when the static was built. Writing them again before
    // the session opens makes this benchmark independent of what ran in between.
    dvlbench::writeRegistryPaths(d.appPath, d.appPath + QStringLiteral("Data/"));
    QTemporaryDir pdf;
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdf.path());
    print::Printers::setSystemPrintersForTest(QStringList{});
    // Answers each message with Ok at once, since a dialog would wait for a user and stall the
    // run.
    setMessageHandler([](MsgKind, const QString &, MsgButtons) { return MsgButton::Ok; });
    module::ModuleSession session(supplementModule());
    if (!session.open() || !session.ensureSettingsRows()) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    int sheets = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto window = makePrintWindow(session.context(), nullptr);
        // The cast is unchecked: it relies on makePrintWindow() building a CarryOverPrintWindow
        // for this module.
        auto &w = static_cast<print::CarryOverPrintWindow &>(*window);
        w.findDocument(1);
        w.formatButton(1)->setChecked(true);
        w.formButton(0)->setChecked(true);
        // Only BtnOKClick() is timed. Building the window, finding the document and setting the
        // buttons come before the clock starts; counting and deleting the files come after it
        // stops.
        const auto start = std::chrono::steady_clock::now();
        w.BtnOKClick();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
        const QStringList files = QDir(pdf.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // Each PDF counts as one sheet. The files are deleted afterwards, as entryList() would
        // otherwise count them again in a further iteration.
        sheets += int(files.size());
        for (const QString &f : files)
            QFile::remove(pdf.path() + QLatin1Char('/') + f);
    }
    setMessageHandler({});
    print::Printers::setSystemPrintersForTest(std::nullopt);
    // A run without output leaves both counters out and avoids a division by zero. With 500 files
    // in 20 seconds, ms_per_sheet would be 20 * 1000 / 500 = 40.
    if (sheets > 0) {
        state.counters["sheets"] = benchmark::Counter(sheets, benchmark::Counter::kAvgIterations);
        state.counters["ms_per_sheet"] = seconds * 1000.0 / sheets;
    }
}
BENCHMARK(BM_SupplementAllSheetsPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SupplementItemWindowOnItem999(benchmark::State &state) {
    const Declaration &d = declaration();
    dvlbench::writeRegistryPaths(d.appPath, d.appPath + QStringLiteral("Data/"));
    module::ModuleSession session(supplementModule());
    if (!session.open() || !session.ensureSettingsRows() || !session.context().master->findKey({1})) {
        state.SkipWithError("the module cannot open its data");
        return;
    }
    module::PositionList list(*session.context().positions);
    list.setDocument(1);
    list.table().last();
    for (auto _ : state) {
        // The window is built anew in each iteration, so its construction and destruction are part
        // of the measured time.
        TfrmErgZollPos window(list.table());
        const int pos = list.table().value(QStringLiteral("Pos")).toInt();
        const QVector<num::Units> carry = module::positionSums(list, dutyAmounts(), pos);
        const QVector<QVariantMap> first = list.rowsAtPlaces(module::firstOfSheet(pos, ItemsPerSheet), 1);
        // value(0) yields an empty map when no row came back, so the caption becomes an empty
        // string instead of an out-of-range access.
        window.prepare(carry, {first.value(0).value("Hinzu_a").toString()});
        benchmark::DoNotOptimize(window.Label30->text());
    }
}
BENCHMARK(BM_SupplementItemWindowOnItem999)->Unit(benchmark::kMillisecond);

} // namespace
