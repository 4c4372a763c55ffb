#include "tfrmdgd_d.h"

#include "dgdpages.h"
#include "dgdtable.h"

namespace dvl::dgd {

const print::PrintWindowDef &TfrmDgd_d::printDef() {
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
    };
    return def;
}

TfrmDgd_d::TfrmDgd_d(module::ModuleContext &context, QWidget *parent)
    : print::PrintWindowBase(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmDgd_d"));
    setProgressRange(0, progressMaximum);
}

} // namespace dvl::dgd
