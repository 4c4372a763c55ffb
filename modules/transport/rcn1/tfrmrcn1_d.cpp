#include "tfrmrcn1_d.h"

#include "cmrpages.h"
#include "cmrtables.h"

#include <limits>

namespace dvl::rcn1 {
namespace {

TfrmRcn1_d &cmrWindow(print::PrintWindowBase &w) {
    return static_cast<TfrmRcn1_d &>(w);
}

/// Sheet n of the note: the positions at places 11(n-1)+1 ... read by their place.
void printSheet(print::PageRun &run) {
    TfrmRcn1_d &w = cmrWindow(run.window);
    seite1(run.canvas, run.document, noteSheets().rowsOf(w.items(), run.sheet),
           [&run](int value) { run.progress(value); });
}

} // namespace

const print::PrintWindowDef &TfrmRcn1_d::windowDef() {
    static const print::PrintWindowDef def{
        .caption = names::printCaption,
        .mainRow = names::settingsRow,
        .pages = {{.settingsRow = names::settingsRow,
                   .prompt = names::prompt,
                   .jobTitle = names::jobTitle,
                   .copies = print::CopyMode::Jobs,
                   .sheetsPerCopy =
                       [](print::PrintWindowBase &w) {
                           const qint64 sheets = noteSheets().count(cmrWindow(w).items().count());
                           return int(qMin<qint64>(sheets, std::numeric_limits<int>::max()));
                       },
                   .routine = printSheet}},
        .centredOnScreen = true,
    };
    return def;
}

TfrmRcn1_d::TfrmRcn1_d(module::ModuleContext &context, QWidget *parent)
    : PrintWindowBase(context, windowDef(), parent) {
    setObjectName(QStringLiteral("frmRcn1_d"));
    m_items = std::make_unique<module::PositionList>(*positions(), positionFields(), this);
}

TfrmRcn1_d::~TfrmRcn1_d() = default;

} // namespace dvl::rcn1
