#include "tfrmlfb_d.h"

#include "lfbpages.h"
#include "lfbtable.h"

namespace dvl::lfb {

const print::PrintWindowDef &printDef() {
    static const print::PrintWindowDef def{
        .caption = names::printCaption,
        .objectName = QStringLiteral("frmLfb_d"),
        .mainRow = names::settingsRow,
        .pages = {{.settingsRow = names::settingsRow,
                   .prompt = names::prompt,
                   .jobTitle = names::jobTitle,
                   .routine =
                       [](print::PageRun &run) {
                           seite1(run.canvas, run.document, run.progressCallback());
                       }}},
        .progressMaximum = progressMaximum,
        .reselectAfterCalibration = true,
    };
    return def;
}

} // namespace dvl::lfb
