#include "tfrmkvo_d.h"

#include "kvopages.h"
#include "kvotable.h"

namespace dvl::roadwaybill {

const print::PrintWindowDef &TfrmKVO_D::printDef() {
    static const print::PrintWindowDef def{
        .caption = names::printCaption,
        .mainRow = names::settingsRow,
        .pages = {{.settingsRow = names::settingsRow,
                   .prompt = names::prompt,
                   .jobTitle = names::jobTitle,
                   .routine =
                       [](print::PageRun &run) {
                           seite1(run.canvas, run.document, run.progressCallback());
                       }}},
        .clientSize = {268, 118},
        .centredOnScreen = true,
    };
    return def;
}

TfrmKVO_D::TfrmKVO_D(module::ModuleContext &context, QWidget *parent)
    : print::PrintWindowBase(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmKVO_D"));
    setProgressRange(0, progressMaximum);
}

} // namespace dvl::roadwaybill
