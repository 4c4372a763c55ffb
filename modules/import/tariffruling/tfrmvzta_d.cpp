/*
 * Describes the VZTA print window as plain data: two sheets, each with its settings row, prompt,
 * starting tick and drawing routine. DeclaredPrintWindow in the header takes this description
 * through printDef(), so the window needs no code of its own here.
 */
#include "tfrmvzta_d.h"

#include "vztapages.h"
#include "vztatable.h"

namespace dvl::tariffruling {

namespace {

QString lines(const QStringList &parts) {
    return parts.join(QStringLiteral("\r\n"));
}

// Seite1 and Seite2 take separate arguments while the window hands over one PageRun; the lambda
// unpacks it. It captures the function pointer by value, so it may outlive this call.
print::PageRoutine page(void (*routine)(print::Canvas &, const db::Table &, const print::Progress &)) {
    return [routine](print::PageRun &run) { routine(run.canvas, run.document, run.progressCallback()); };
}

} // namespace

const QString frontPrompt = lines({QStringLiteral("Bitte Formular Antrag auf Erteilung"),
                                   QStringLiteral("einer Verbindlichen Zolltarifauskunft"),
                                   QStringLiteral("in den Drucker einlegen !")});
const QString backPrompt = lines({QStringLiteral("Bitte Formular Antrag auf Erteilung"),
                                  QStringLiteral("einer Verbindlichen Zolltarifauskunft"),
                                  QStringLiteral("Rückseite in den Drucker einlegen !")});

const print::PrintWindowDef &printDef() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid. It reads the prompts above at that moment, so the first call has to come after
    // static initialisation.
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("VZTA - Druck"),
        .objectName = QStringLiteral("frmVZTA_d"),
        .mainRow = names::frontRow,
        .pages = {{.settingsRow = names::frontRow,
                   .checkBox = QStringLiteral("Vorderseite"),
                   .checked = true,
                   .prompt = frontPrompt,
                   .jobTitle = names::jobTitle,
                   .routine = page(Seite1)},
                  {.settingsRow = names::backRow,
                   .checkBox = QStringLiteral("Rückseite"),
                   .checked = false,
                   .prompt = backPrompt,
                   .jobTitle = names::jobTitle,
                   .routine = page(Seite2)}},
        .clientSize = {232, 147},
        .centredOnScreen = true,
    };
    return def;
}

} // namespace dvl::tariffruling
