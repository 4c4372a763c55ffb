/*
 * Declares the print window as data: one page entry whose routine passes the run's note, goods
 * rows and progress callback on to seite1().
 */
#include "tfrmrcn1_d.h"

#include "cmrpages.h"
#include "cmrtables.h"

namespace dvl::rcn1 {

const print::PrintWindowDef &printDef() {
    static const print::PrintWindowDef def{
        .caption = names::printCaption,
        .objectName = QStringLiteral("frmRcn1_d"),
        .mainRow = names::settingsRow,
        .pages = {{.settingsRow = names::settingsRow,
                   .prompt = names::prompt,
                   .jobTitle = names::jobTitle,
                   .copies = print::CopyMode::Jobs,
                   .itemsPerSheet = PositionsPerSheet,
                   .routine =
                       [](print::PageRun &run) {
                           // seite1() draws at most PositionsPerSheet rows, so itemsPerSheet must
                           // be that same constant or rows would be dropped. 25 positions make
                           // sheets of 11, 11 and 3.
                           seite1(run.canvas, run.document, run.items, run.progressCallback());
                       }}},
        .positionFields = positionFields(),
        .centredOnScreen = true,
    };
    return def;
}

} // namespace dvl::rcn1
