#include "tfrmverw_d.h"

#include "verwpages.h"
#include "verwtables.h"

namespace dvl::exciseaccomp {

const print::PrintWindowDef &printDef() {
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("Verwaltungsdokument - Druck"),
        .objectName = QStringLiteral("frmVerw_d"),
        .pages = {{.settingsRow = printRow(),
                   .prompt = QStringLiteral(
                       "Bitte Formular Belgeitendes Verwaltungsdokument in den Drucker einlegen !"),
                   .jobTitle = QStringLiteral("Begleitendes Verwaltungsdokument"),
                   .copies = print::CopyMode::Jobs,
                   .itemsPerSheet = ItemsPerSheet,
                   .routine =
                       [](print::PageRun &run) {
                           printSheet(run.canvas, run.document, run.items, run.progressCallback());
                       },
                   .promptCancelStaysOpen = true}},
    };
    return def;
}

} // namespace dvl::exciseaccomp
