/*
 * Declares the EUR-MED print window as data and adds one option to it, the tick box for bold
 * printing. printDef() supplies pages and texts to the base class, whose page routines come back
 * to this window to read the option at the time of printing. The option is loaded from the
 * registry on opening and written back on each change.
 */
#include "tfrmmedmovecert_d.h"

#include "medmovecertpages.h"
#include "medmovecerttable.h"
#include "settings/registry.h"
#include "ui/registryaccess.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace dvl::medmovecert {

namespace {

/// Runs a page routine of this module with the window's bold option.
print::PageRoutine page(void (*routine)(print::Canvas &, const db::Table &, bool, const Progress &)) {
    return [routine](print::PageRun &run) {
        // The routine reads the tick box when the page is drawn, so a change made just before
        // printing counts. In a window of another class the cast gives null and the page is
        // printed without bold.
        auto *window = qobject_cast<Tfrmmedmovecert_d *>(&run.window);
        routine(run.canvas, run.document, window && window->printBold(), run.progressCallback());
    };
}

} // namespace

const print::PrintWindowDef &Tfrmmedmovecert_d::printDef() {
    // The constructor passes this to the base class before the window's own members exist, so the
    // description must not depend on them; hence a static function with a static object.
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("EUR-MED - DRUCK"),
        .mainRow = names::frontRow,
        .pages = {{.settingsRow = names::frontRow,
                   .prompt = names::frontPrompt,
                   .jobTitle = names::frontJobTitle,
                   .routine = page(seite1)},
                  {.settingsRow = names::backRow,
                   .offeredWhen =
                       [](print::PrintWindowBase &w) {
                           // Without a document the back page is not offered, and the null test
                           // has to come first because the document is dereferenced after it.
                           return w.document() && rueckseiteBelegt(*w.document());
                       },
                   .prompt = names::backPrompt,
                   .jobTitle = names::backJobTitle,
                   .routine = page(seite2)}},
        .printerMenu = QStringLiteral("&Drucker ..."),
        .setupItem = QStringLiteral("... &einrichten"),
        .calibrateItem = QStringLiteral("... justieren"),
        .enterPrints = true,
        // The chosen printer serves both sides; a cancelled dialog keeps the rows as they are.
        .setupRows = {names::frontRow, names::backRow},
        .setupStoresOnCancel = false,
    };
    return def;
}

Tfrmmedmovecert_d::Tfrmmedmovecert_d(module::ModuleContext &context, QWidget *parent)
    : print::PrintWindowBase(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmmedmovecert_d"));
    chk_1 = new QCheckBox(QStringLiteral("Felder Fett andrucken."), this);
    chk_1->setObjectName(QStringLiteral("chk_1"));
    // Set before the signal is connected, so loading the stored value does not write it straight
    // back to the registry.
    chk_1->setChecked(ReadValuesfromRegistry(names::printBoldValue, false).toBool());
    optionsLayout()->addWidget(chk_1);
    connect(chk_1, &QCheckBox::toggled, this, &Tfrmmedmovecert_d::chk_1Click);
}

bool Tfrmmedmovecert_d::printBold() const {
    return chk_1 && chk_1->isChecked();
}

void Tfrmmedmovecert_d::chk_1Click(bool checked) {
    WriteValuestoRegistry(names::printBoldValue, checked);
}

} // namespace dvl::medmovecert
