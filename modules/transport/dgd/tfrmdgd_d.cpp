#include "tfrmdgd_d.h"

#include "dgdpages.h"
#include "dgdtable.h"

namespace dvl::dgd {

const print::PrintWindowDef &printDef() {
    static const print::PrintWindowDef def{
        .caption = names::printCaption,
        .objectName = QStringLiteral("frmDgd_d"),
        .mainRow = names::settingsRow,
        .pages = {{.settingsRow = names::settingsRow,
                   .prompt = names::prompt,
                   .jobTitle = names::jobTitle,
                   .routine =
                       [](print::PageRun &run) {
                           seite1(run.canvas, run.document, run.progressCallback());
                       }}},
        .progressMaximum = progressMaximum,
    };
    return def;
}

} // namespace dvl::dgd
