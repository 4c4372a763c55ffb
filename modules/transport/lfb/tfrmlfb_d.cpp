#include "tfrmlfb_d.h"

#include "lfbpages.h"
#include "lfbtable.h"

namespace dvl::lfb {

const print::PrintWindowDef &TfrmLfb_d::printDef() {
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
        .reselectAfterCalibration = true,
    };
    return def;
}

TfrmLfb_d::TfrmLfb_d(module::ModuleContext &context, QWidget *parent)
    : print::PrintWindowBase(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmLfb_d"));
    setProgressRange(0, progressMaximum);
}

} // namespace dvl::lfb
