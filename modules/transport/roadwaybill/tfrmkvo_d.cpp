#include "tfrmkvo_d.h"

#include "kvopages.h"
#include "kvotable.h"

namespace dvl::roadwaybill {

const print::PrintWindowDef &printDef() {
    static const print::PrintWindowDef def{
        .caption = names::printCaption,
        .objectName = QStringLiteral("frmKVO_D"),
        .mainRow = names::settingsRow,
        .pages = {{.settingsRow = names::settingsRow,
                   .prompt = names::prompt,
                   .jobTitle = names::jobTitle,
                   .routine =
                       [](print::PageRun &run) {
                           seite1(run.canvas, run.document, run.progressCallback());
                       }}},
        .progressMaximum = progressMaximum,
        .clientSize = {268, 118},
        .centredOnScreen = true,
    };
    return def;
}

} // namespace dvl::roadwaybill
