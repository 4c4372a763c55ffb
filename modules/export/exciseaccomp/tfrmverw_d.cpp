#include "tfrmverw_d.h"

#include "verwpages.h"
#include "verwtables.h"

namespace dvl::exciseaccomp {
namespace {

TfrmVerw_d &verwWindow(print::PrintWindowBase &w) {
    return static_cast<TfrmVerw_d &>(w);
}

/// Sheet p of the document: its items in places 3p - 2 to 3p, read in one query.
void seitendruck(print::PageRun &run) {
    const QVector<QVariantMap> items =
        verwWindow(run.window).items().rowsAtPlaces(firstPlaceOn(run.sheet), ItemsPerSheet);
    printSheet(run.canvas, run.document, items, run.progressCallback());
}

} // namespace

const print::PrintWindowDef &TfrmVerw_d::windowDef() {
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("Verwaltungsdokument - Druck"),
        .pages = {{.settingsRow = printRow(),
                   .prompt = QStringLiteral(
                       "Bitte Formular Belgeitendes Verwaltungsdokument in den Drucker einlegen !"),
                   .jobTitle = QStringLiteral("Begleitendes Verwaltungsdokument"),
                   .copies = print::CopyMode::Jobs,
                   .sheetsPerCopy =
                       [](print::PrintWindowBase &w) { return sheetCount(verwWindow(w).items().count()); },
                   .routine = seitendruck,
                   .promptCancelStaysOpen = true}},
    };
    return def;
}

TfrmVerw_d::TfrmVerw_d(module::ModuleContext &context, QWidget *parent)
    : PrintWindowBase(context, windowDef(), parent) {
    setObjectName(QStringLiteral("frmVerw_d"));
    m_items = std::make_unique<module::PositionList>(*positions(), module::PositionFields{}, this);
}

TfrmVerw_d::~TfrmVerw_d() = default;

} // namespace dvl::exciseaccomp
