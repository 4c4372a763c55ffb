#include "tfrmeinheit_d.h"

#include "ausfuhrpages.h"
#include "ausfuhrtable.h"

namespace dvl::ausfuhr {

declaration::DeclarationPrintDef TfrmEinheit_d::printDef() {
    using declaration::SheetRun;
    return declaration::DeclarationPrintDef{
        .caption = QStringLiteral("Ausfuhranmeldung - DRUCK"),
        .firstRow = firstSheetRow(),
        .continuationRow = continuationRow(),
        .jobTitle = QStringLiteral("Export / Versand: Ausfuhrmeldung"),
        .promptFirst = QStringLiteral("Bitte Formular Einheitspapier - Export in den Drucker einlegen !"),
        .promptFirstRange = QStringLiteral("Bitte Formular Einheitspapier Export in den Drucker einlegen !"),
        .promptContinuation = QStringLiteral("Bitte das Ergänzungsblatt in den Drucker einlegen !"),
        .formNumberTitle = QStringLiteral("Nummer - Einheitspapier:!"),
        .formNumberPrompt = QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"),
        .vorabStempler = true,
        .editVisibility = declaration::EditVisibility::ByChoice,
        .itemSpacing = 595,
        .itemFields = {.document = QStringLiteral("BELEGNR"), .position = QStringLiteral("POS")},
        .firstSheet =
            [](SheetRun &run, const QVariantMap &item, int items) {
                printFirstSheet(run.page.canvas, run.page.document, item,
                                {.items = items, .vorabStempler = run.window.vorabStempler()},
                                run.page.progressCallback());
            },
        .continuationHeader = declaration::continuationHeaderOf(printContinuationHeader),
        .continuationItem = declaration::continuationItemOf(printContinuationItem),
    };
}

TfrmEinheit_d::TfrmEinheit_d(module::ModuleContext &context, QWidget *parent)
    : DeclarationPrintWindow(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmEinheit_d"));
}

} // namespace dvl::ausfuhr
