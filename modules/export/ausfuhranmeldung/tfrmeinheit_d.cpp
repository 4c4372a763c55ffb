#include "tfrmeinheit_d.h"

#include "ausfuhrpages.h"
#include "ausfuhrtable.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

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
        .editVisibility = declaration::EditVisibility::ByChoice,
        .itemSpacing = 595,
        .itemFields = {.document = QStringLiteral("BELEGNR"), .position = QStringLiteral("POS")},
        .firstSheet =
            [](SheetRun &run, const QVariantMap &item, int items) {
                const auto &window = static_cast<const TfrmEinheit_d &>(run.window);
                printFirstSheet(run.page.canvas, run.page.document, item,
                                {.items = items, .vorabStempler = window.CheckBox1->isChecked()},
                                run.page.progressCallback());
            },
        .continuationHeader =
            [](SheetRun &run) {
                printContinuationHeader(run.page.canvas, run.page.document, run.sheet,
                                        run.window.Edit1->text(), run.page.progressCallback());
            },
        .continuationItem =
            [](SheetRun &run, const QVariantMap &item) {
                printContinuationItem(run.page.canvas, item, run.itemOffset, run.page.progressCallback());
            },
    };
}

TfrmEinheit_d::TfrmEinheit_d(module::ModuleContext &context, QWidget *parent)
    : DeclarationPrintWindow(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmEinheit_d"));
    CheckBox1 = new QCheckBox(QStringLiteral("VorabStempler"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Bei Masterform wird vorgedruckt"));
    optionsLayout()->addWidget(CheckBox1);
}

} // namespace dvl::ausfuhr
