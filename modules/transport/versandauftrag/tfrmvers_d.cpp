/*
 * Defines the print window and prints an order sheet by sheet. For a copy, sheetsPerCopy first
 * counts the sheets and keeps the number in the window; seite1 then fetches the rows of one sheet
 * and compares its number with that count to tell printSheet whether the totals belong on it. With
 * three sheets, sheet 3 counts as the last.
 */
#include "tfrmvers_d.h"

#include "versandsheet.h"
#include "versandtables.h"

#include <limits>

namespace dvl::versandauftrag {
namespace {

// The cast is unchecked, so the routines here may be used with a Tfrmvers_d only.
Tfrmvers_d &versWindow(print::PrintWindowBase &w) {
    return static_cast<Tfrmvers_d &>(w);
}

/// Sheet p of the order: its positions by their places, read in one query.
void seite1(print::PageRun &run) {
    Tfrmvers_d &w = versWindow(run.window);
    printSheet(run.canvas, run.document, orderSheets().rowsOf(w.items(), run.sheet),
               run.sheet >= w.sheetsOfCopy(), [&run](int value) { run.progress(value); });
}

} // namespace

const module::PositionSheets &orderSheets() {
    static const module::PositionSheets sheets(PositionsPerSheet);
    return sheets;
}

const print::PrintWindowDef &Tfrmvers_d::windowDef() {
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("Versandauftrag - Druck"),
        .pages = {{.settingsRow = settingsRow(),
                   .prompt = QStringLiteral("Bitte Formular Versandauftrag in den Drucker einlegen !"),
                   .copies = print::CopyMode::Jobs,
                   .sheetsPerCopy =
                       [](print::PrintWindowBase &w) {
                           // The definition is one static object for all windows of the class, so
                           // the count goes into the window passed in. A count beyond int is
                           // capped and not wrapped.
                           Tfrmvers_d &v = versWindow(w);
                           const qint64 sheets = orderSheets().count(v.items().count());
                           v.m_sheets = int(qMin<qint64>(sheets, std::numeric_limits<int>::max()));
                           return v.m_sheets;
                       },
                   .routine = seite1}},
    };
    return def;
}

Tfrmvers_d::Tfrmvers_d(module::ModuleContext &context, QWidget *parent)
    : PrintWindowBase(context, windowDef(), parent) {
    setObjectName(QStringLiteral("frmvers_d"));
    m_items = std::make_unique<module::PositionList>(*positions(), positionFields(), this);
}

Tfrmvers_d::~Tfrmvers_d() = default;

} // namespace dvl::versandauftrag
