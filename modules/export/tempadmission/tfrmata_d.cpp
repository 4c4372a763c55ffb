/*
 * Builds the definition of the carnet's print window and runs the print. Each copy goes through
 * six fronts, and each front is followed by the shared reverse page with the goods list. The
 * definition holds one page per front and the reverse page last, and the page numbers used while
 * printing are positions in that list. A run starts with the number check over the goods rows; a
 * message there keeps the printer untouched. Goods rows are read afresh from the position table
 * for the check and again for each reverse side.
 */
#include "tfrmata_d.h"

#include "atatable.h"
#include "db/table.h"
#include "ui/messages.h"

#include <QProgressBar>

namespace dvl::ata {
namespace {

const QString jobTitle = QStringLiteral("Export / Versand: ATA - Carnet");

/// The fronts in the order of the page numbers 1 to 6, with their prompts.
struct Front {
    Sheet sheet;
    const char *prompt;
};
// The order is binding: SeitenDruck reaches entry n - 1 for page n, so moving a line here changes
// the printing order.
constexpr Front fronts[] = {
    {Sheet::Cover, "Bitte die Vorderseite des Deckblattes\rin den Drucker einlegen !"},
    {Sheet::Exportation, "Bitte die Vorderseite der Ausfuhrseite\rin den Drucker einlegen !"},
    {Sheet::Importation, "Bitte die Vorderseite der Einfuhrseite\rin den Drucker einlegen !"},
    {Sheet::ReExportation, "Bitte die Vorderseite der Wiederausfuhrseite\rin den Drucker einlegen !"},
    {Sheet::ReImportation, "Bitte die Vorderseite der Wiedereinfuhrseite\rin den Drucker einlegen !"},
    {Sheet::Transit, "Bitte die Vorderseite der Transitseite\rin den Drucker einlegen !"},
};
// Serves as the last front's page number and also as the index of the reverse page, which printDef
// appends after the fronts.
constexpr int frontCount = int(std::size(fronts));

print::PageDef frontPage(const Front &front) {
    const Sheet sheet = front.sheet;
    return {.settingsRow = frontRow(),
            .prompt = QString::fromUtf8(front.prompt),
            .jobTitle = jobTitle,
            .copies = print::CopyMode::Once,
            .routine = [sheet](print::PageRun &run) {
                // The progress callback refers to the run on the stack, so it may be used only
                // while this routine is running.
                printFront(run.canvas, run.document, sheet, [&run](int v) { run.progress(v); });
            }};
}

print::PageDef reversePage() {
    return {.settingsRow = reverseRow(),
            .prompt = QStringLiteral("Bitte die Rückseite des ATA - CARNET \rin den Drucker einlegen! "),
            .jobTitle = jobTitle,
            .copies = print::CopyMode::Once,
            .routine = [](print::PageRun &run) {
                // The cast is unchecked: this page definition may run only inside a Tfrmata_d,
                // whose goodsRows() it needs.
                auto &window = static_cast<Tfrmata_d &>(run.window);
                GoodsListRun list{
                    .rows = window.goodsRows(),
                    .totals = {run.document.text(QStringLiteral("Summe1")),
                               run.document.text(QStringLiteral("Summe2")),
                               run.document.text(QStringLiteral("Summe3"))},
                    .told =
                        [&window] {
                            showMessage(
                                MsgKind::Information,
                                QStringLiteral("Bitte berücksichtigen Sie, dass für den Druck der "
                                               "Rückseite eine weitere Ergänzungsseite benötigt wird!"),
                                MsgButton::Ok, &window);
                        },
                    .progress = [&run](int v) { run.progress(v); }};
                printGoodsList(run.canvas, list);
            }};
}

} // namespace

print::PrintWindowDef Tfrmata_d::printDef() {
    QVector<print::PageDef> pages;
    for (const Front &front : fronts)
        pages << frontPage(front);
    // Must stay last, because SeitenDruck prints the back as page index frontCount.
    pages << reversePage();
    return {.caption = QStringLiteral("ATA-CARNET - DRUCK"),
            .mainRow = frontRow(),
            .pages = pages,
            .okCaption = QStringLiteral("Drucken"),
            .printerMenu = QStringLiteral("&Drucker ..."),
            .setupItem = QStringLiteral("&Einrichten"),
            .calibrateItem = QStringLiteral("Ei&nstellen"),
            .enterPrints = true,
            .setupRows = {frontRow(), reverseRow()}};
}

Tfrmata_d::Tfrmata_d(module::ModuleContext &context, QWidget *parent)
    : PrintWindowBase(context, printDef(), parent) {
    setObjectName(QStringLiteral("frmata_d"));
}

// Gives an empty list when the table is absent or closed. The walk moves the table's own cursor
// and ends on the first row, so the row that was current before is not kept.
QVector<QVariantMap> Tfrmata_d::goodsRows() {
    QVector<QVariantMap> rows;
    db::Table *goods = positions();
    if (!goods || !goods->isOpen()) return rows;
    for (goods->first(); !goods->eof(); goods->next())
        rows << goods->record();
    goods->first();
    return rows;
}

// Without a document the check runs with an empty date. Each message gets its own box, and the
// result is true only when there was none.
bool Tfrmata_d::PruefePositionen() {
    const QString date = document() ? document()->text(QStringLiteral("dat")) : QString();
    const QStringList messages = numberCheck(goodsRows(), date);
    for (const QString &message : messages)
        showMessage(MsgKind::Error, message, MsgButton::Ok, this);
    return messages.isEmpty();
}

// Page 3, for example, prints index 2 and then index 6, the back. A failed front leaves its back
// unprinted. Page 7 prints the back alone, and numbers outside 1 to 7 print nothing and count as
// success.
bool Tfrmata_d::SeitenDruck(int AktuelleSeite) {
    if (AktuelleSeite < 1 || AktuelleSeite > frontCount + 1) return true;
    if (AktuelleSeite <= frontCount && !printPage(AktuelleSeite - 1)) return false;
    return printPage(frontCount);
}

bool Tfrmata_d::printAll() {
    if (!PruefePositionen()) return false;
    progressBar()->show();
    // Front and back are one sheet: the copies are always those of the front's row,
    // whichever row the printer menu left current.
    const int copies = findSettingsRow(frontRow()) ? rowCopies() : 0;
    bool printing = true;
    // Two copies make 2 x 6 calls of SeitenDruck. The first false ends both loops, so later copies
    // are dropped as well.
    for (int copy = 0; copy < copies && printing; ++copy)
        for (int page = 1; page <= frontCount && printing; ++page)
            printing = SeitenDruck(page);
    progressBar()->hide();
    findSettingsRow(frontRow());
    return true;
}

} // namespace dvl::ata
