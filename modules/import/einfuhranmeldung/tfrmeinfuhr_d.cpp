/*
 * Supplies the base print window with the texts, page rows and drawing callbacks for the import
 * declaration, where the first sheet and the continuation sheets are drawn by separate functions.
 */
#include "tfrmeinfuhr_d.h"

#include "einfuhrpages.h"
#include "einfuhrtable.h"

namespace dvl::einfuhr {

// Static because its result is an argument of the base constructor, when no object exists yet to
// call it on.
declaration::DeclarationPrintDef TfrmEinfuhr_d::printDef() {
    using declaration::SheetRun;
    // Used twice, and both uses must agree: as the distance between items on a continuation sheet
    // and as the divisor that turns an offset back into a slot number. Offset 0 gives slot 0 and
    // 595 gives slot 1. Being constexpr, it can be read in the lambda without a capture.
    constexpr int itemSpacing = 595;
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
            [](SheetRun &run, const QVariantMap &item, int items) {
                printMainSheet(run.page.canvas, run.page.document, item, items, run.page.progressCallback());
            },
        .continuationHeader = declaration::continuationHeaderOf(printContinuationHeader),
        .continuationItem =
            [](SheetRun &run, const QVariantMap &item) {
                printContinuationItem(run.page.canvas, item, run.itemOffset / itemSpacing, run.page.progressCallback());
            },
    };
}

TfrmEinfuhr_d::TfrmEinfuhr_d(module::ModuleContext &context, QWidget *parent)
    : DeclarationPrintWindow(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmEinfuhr_d"));
}

} // namespace dvl::einfuhr
