/*
 * Describes to the shared declaration print window how a transit declaration is printed, with
 * captions, prompts and printer rows in one definition. The definition binds the sheet callbacks
 * to the drawing functions of versandpages, so control comes back into this module when a part of
 * a sheet is to be drawn. The constructor hands that definition over and names the window.
 */
#include "tfrmeversand_d.h"

#include "versandpages.h"
#include "versandtable.h"

namespace dvl::versand {

declaration::DeclarationPrintDef TfrmEVersand_d::printDef() {
    using declaration::SheetRun;
    return declaration::DeclarationPrintDef{
        .caption = QStringLiteral("EINHEITSPAPIER - DRUCK"),
        .firstRow = firstSheetRow(),
        .continuationRow = continuationRow(),
        .jobTitle = QStringLiteral("Export / Versand: Versandmeldung"),
        .promptFirst = QStringLiteral("Bitte Formular T1 in den Drucker einlegen !"),
        .promptContinuation =
            QStringLiteral("Bitte Formular T1 - Ergänzungsblätter in den Drucker einlegen !"),
        .promptContinuationRange =
            QStringLiteral("Bitte Formular T1  - Ergänzungsblätter in den Drucker einlegen !"),
        .promptEverySheet = true,
        .formNumberTitle = QStringLiteral("Nummer - Einheitspapier - Versand:!"),
        .formNumberPrompt = QStringLiteral("Bitte Nummer - Einheitspapier - Versand eingeben :"),
        .formNumberEveryCopy = true,
        .singleSheetAsFirst = true,
        .vorabStempler = true,
        .editVisibility = declaration::EditVisibility::Always,
        .itemSpacing = 590,
        .itemFields = {.document = QStringLiteral("belegnr"), .position = QStringLiteral("pos")},
        .firstSheet =
            [](SheetRun &run, const QVariantMap &item, int) {
                // The layout does not depend on the unnamed int. vorabStempler() is read inside
                // the callback, so the window's state at printing time counts.
                printFirstSheet(run.page.canvas, run.page.document, item, run.window.vorabStempler(),
                                run.page.progressCallback());
            },
        .continuationHeader = declaration::continuationHeaderOf(printContinuationHeader),
        .continuationItem = declaration::continuationItemOf(printContinuationItem),
    };
}

// printDef() has to be static, as it runs before the base part of the window exists.
TfrmEVersand_d::TfrmEVersand_d(module::ModuleContext &context, QWidget *parent)
    : DeclarationPrintWindow(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmEVersand_d"));
}

} // namespace dvl::versand
