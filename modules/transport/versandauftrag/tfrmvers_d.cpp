/*
 * Describes the print window as one constant value with a single page entry; it is built on the
 * first call and handed out by reference from then on.
 */
#include "tfrmvers_d.h"

#include "versandsheet.h"
#include "versandtables.h"

namespace dvl::versandauftrag {

const print::PrintWindowDef &printDef() {
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("Versandauftrag - Druck"),
        .objectName = QStringLiteral("frmvers_d"),
        .pages = {{.settingsRow = settingsRow(),
                   .prompt = QStringLiteral("Bitte Formular Versandauftrag in den Drucker einlegen !"),
                   .copies = print::CopyMode::Jobs,
                   .itemsPerSheet = PositionsPerSheet,
                   .routine =
                       [](print::PageRun &run) {
                           // Draws one sheet with the items of the current run and passes on
                           // whether it is the last. At ten positions a sheet, 23 positions take
                           // three calls.
                           printSheet(run.canvas, run.document, run.items, run.lastSheet(),
                                      run.progressCallback());
                       }}},
        .positionFields = positionFields(),
    };
    return def;
}

} // namespace dvl::versandauftrag
