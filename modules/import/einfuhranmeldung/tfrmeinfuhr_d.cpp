#include "tfrmeinfuhr_d.h"

#include "einfuhrpages.h"
#include "einfuhrtable.h"

#include <QLineEdit>

namespace dvl::einfuhr {

declaration::DeclarationPrintDef TfrmEinfuhr_d::printDef() {
    using declaration::SheetRun;
    constexpr int itemSpacing = 595;
    const auto progressOf = [](SheetRun &run) { return [&run](int v) { run.page.progress(v); }; };
    return declaration::DeclarationPrintDef{
        .caption = QStringLiteral("Einfuhranmeldung - Druck"),
        .firstRow = mainSheetRow(),
        .continuationRow = continuationRow(),
        .jobTitle = QStringLiteral("Export / Versand: Einfuhrmeldung"),
        .clientSize = {427, 208},
        .centredOnScreen = true,
        .promptFirst = QStringLiteral("Bitte Formular Einheitspapier (0747) in den Drucker einlegen !"),
        .promptContinuation = QStringLiteral("Bitte Ergänzungsblatt (0748) in Drucker einlegen !"),
        .followItemCursor = true,
        .editVisibility = declaration::EditVisibility::UntilFirstClick,
        .itemSpacing = itemSpacing,
        .itemFields = {.document = QStringLiteral("BELEGNR"), .position = QStringLiteral("POS")},
        .firstSheet =
            [progressOf](SheetRun &run, const QVariantMap &item, int items) {
                printMainSheet(run.page.canvas, run.page.document, item, items, progressOf(run));
            },
        .continuationHeader =
            [progressOf](SheetRun &run) {
                printContinuationHeader(run.page.canvas, run.page.document, run.sheet,
                                        run.window.Edit1->text(), progressOf(run));
            },
        .continuationItem =
            [progressOf](SheetRun &run, const QVariantMap &item) {
                printContinuationItem(run.page.canvas, item, run.itemOffset / itemSpacing, progressOf(run));
            },
    };
}

TfrmEinfuhr_d::TfrmEinfuhr_d(module::ModuleContext &context, QWidget *parent)
    : DeclarationPrintWindow(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmEinfuhr_d"));
}

} // namespace dvl::einfuhr
