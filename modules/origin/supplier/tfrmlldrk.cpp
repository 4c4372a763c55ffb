/*
 * Describes the print window as data and hands it to the general print window base. A single page
 * entry covers the whole declaration, because printDeclaration starts the further sheets itself.
 * The lambdas hold the variant by reference, so it must live longer than the window.
 */
#include "tfrmlldrk.h"

#include "supplierpages.h"

namespace dvl::supplier {

print::PrintWindowDef TfrmLLDrk::windowDef(const SupplierVariant &v) {
    using print::PrintWindowBase;
    print::PageDef page{
        .settingsRow = v.printSettingsRow(),
        .prompt = v.appendixMessage,
        .promptButtons = MsgButton::Ok,
        // Whenever positions go to an appendix page, white paper must follow the form.
        .promptWhen =
            [&v](PrintWindowBase &w) {
                // Evaluated when the window asks, so it uses the current count; a count that just
                // fills the main page gives no message.
                return w.positions() && needsAppendix(v, w.positions()->recordCount());
            },
        .jobTitleOf =
            [](PrintWindowBase &w) {
                return QStringLiteral("Lieferantenerklärung BelegNr.: ") + w.document()->text("BelegNummer");
            },
        .copies = print::CopyMode::FromPrinter,
        .routine =
            [&v](print::PageRun &run) {
                // Without a positions table the main page is still printed, only without goods
                // lines.
                const QStringList positions = run.positions ? positionTexts(*run.positions) : QStringList();
                printDeclaration(run.canvas, v, run.document, positions);
            },
    };
    return print::PrintWindowDef{
        .caption = QStringLiteral("Druck Lieferantenerklärung"),
        .mainRow = v.printSettingsRow(),
        .pages = {page},
        .belegNrLabel = QStringLiteral("Beleg-Nr."),
        .copiesLabel = QStringLiteral("Anzahl Kopien"),
        .okCaption = QStringLiteral("&Drucken"),
        .cancelCaption = QStringLiteral("&Abbrechen"),
        .progressBar = false,
        .enterPrints = true,
    };
}

// windowDef has to be static, as it runs before the base class is constructed.
TfrmLLDrk::TfrmLLDrk(module::ModuleContext &context, const SupplierVariant &variant, QWidget *parent)
    : PrintWindowBase(context, windowDef(variant), parent) {
    setObjectName(QStringLiteral("TfrmLLDrk"));
}

} // namespace dvl::supplier
