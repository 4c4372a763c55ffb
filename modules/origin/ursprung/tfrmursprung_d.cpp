/*
 * Describes the print window as one constant record instead of building it in code. Each of the
 * two pages names its settings row, prompt and job title, and carries a routine that passes the
 * run's canvas and document to seite1 or seite2. Progress goes back to the run through a small
 * adapter.
 */
#include "tfrmursprung_d.h"

#include "ursprungpages.h"
#include "ursprungtable.h"

namespace dvl::ursprung {

namespace {

/// The page routines report their progress out of a maximum; the bar follows.
PageProgress progressOf(print::PageRun &run) {
    // Holds the run by reference, so the callback must not be used after the page routine returns.
    // The range is set on each report because the maximum differs: 100 for the front, the number
    // of memo lines for the back.
    return [&run](int value, int maximum) {
        run.progressRange(0, maximum);
        run.progress(value);
    };
}

} // namespace

const print::PrintWindowDef &printWindowDef() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("Ursprungszeugnis - DRUCK"),
        .objectName = QStringLiteral("frmUrsprung_d"),
        .mainRow = frontRow(),
        .pages = {{.settingsRow = frontRow(),
                   .checkBox = QStringLiteral("Ursprungszeugnis"),
                   .checked = true,
                   .printDialogFirst = true,
                   .prompt = QStringLiteral("Bitte Formular Ursprungszeugnis in den Drucker einlegen !"),
                   .jobTitle = QStringLiteral("Ursprungszeugnis"),
                   .routine = [](print::PageRun &run) { seite1(run.canvas, run.document, progressOf(run)); }},
                  {.settingsRow = backRow(),
                   .checkBox = QStringLiteral("Rückseite"),
                   .enabledWhen = print::anyFieldHasText({QStringLiteral("We9")}),
                   .printDialogFirst = true,
                   .prompt = QStringLiteral("Bitte Rückseite des Ursprungszeugnisses in Drucker einlegen !"),
                   .jobTitle = QStringLiteral("Ursprungszeugnis - Rückseite"),
                   .routine =
                       [](print::PageRun &run) { seite2(run.canvas, run.document, progressOf(run)); }}},
        .clientSize = {290, 138},
        .centredOnScreen = true,
    };
    return def;
}

} // namespace dvl::ursprung
