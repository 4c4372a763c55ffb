/*
 * Prints declarations whose item sheets carry running totals from one to the next, after a few
 * small drawing helpers. The window's radio groups give the choices that printAll() checks before
 * it prints main sheets, continuation sheets or both through printKind(). That runs one job per
 * sheet and copy, handing the sheet routine its items and the copy's totals. Since printKind()
 * returns true even after a failed job, m_failed tells printAll() not to go on with the
 * continuation sheets.
 */
#include "declaration/carryoverprint.h"

#include "print/pagefields.h"
#include "text/germannumber.h"
#include "ui/messages.h"

#include <QDate>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dvl::print {

// Only a plain QDate gets the German form; a date and time falls through to QVariant's own text
// form.
QString itemText(const QVariantMap &item, const QString &field) {
    const QVariant v = item.value(field);
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

void Printen(Canvas &canvas, int x, int y, int pitch, const QString &text) {
    // The comb starts one pitch to the right of `x`: x = 100 with pitch 5 draws from 105.
    drawComb(canvas, x + pitch, y, pitch, text);
}

void drawPositive(Canvas &canvas, int x, int y, const QVariant &value, Align align, int decimals) {
    const std::optional<num::Units> units = num::unitsOf(value);
    // Zero, negative amounts and values that are no number leave the place blank.
    if (units && *units > 0) canvas.drawText(x, y, num::number(*units, decimals), align);
}

// The base class is initialised before m_decl, so it copies its parts out of `def` before the move
// empties it. The body must read m_decl, not `def`.
CarryOverPrintWindow::CarryOverPrintWindow(module::ModuleContext &context, CarryOverPrintDef def,
                                           QWidget *parent)
    : PrintWindowBase(context,
                      PrintWindowDef{.caption = def.caption,
                                     .mainRow = def.mainRow,
                                     .clientSize = def.clientSize,
                                     .centredOnScreen = true},
                      parent),
      m_decl(std::move(def)) {
    // Checked index -1 matches no button, so format and form start without a choice and printAll()
    // can insist on one; the pages group starts on the declared default.
    m_format = addChoice(QStringLiteral("RadioGroup1"), m_decl.formatCaption, m_decl.formats, 2, -1);
    if (!m_decl.forms.isEmpty())
        m_form = addChoice(QStringLiteral("RadioGroup2"), m_decl.formCaption, m_decl.forms, 1, -1);
    m_pages =
        addChoice(QStringLiteral("RadioGroup3"), m_decl.pagesCaption, m_decl.pages, 1, m_decl.pagesDefault);
}

CarryOverPrintWindow::~CarryOverPrintWindow() = default;

QButtonGroup *CarryOverPrintWindow::addChoice(const QString &name, const QString &caption,
                                              const QStringList &texts, int columns, int checked) {
    auto *box = new QGroupBox(caption, this);
    box->setObjectName(name);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setVerticalSpacing(0);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QRadioButton(texts[i], box);
        button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        button->setChecked(i == checked);
        // The id is the text's index, so checkedId() is directly the index of the choice, or -1
        // while nothing is chosen.
        group->addButton(button, i);
        // Filled row by row: with two columns, button 3 lands in row 1, column 1.
        layout->addWidget(button, i / columns, i % columns);
    }
    optionsLayout()->addWidget(box);
    return group;
}

QRadioButton *CarryOverPrintWindow::formatButton(int i) const {
    return m_format ? qobject_cast<QRadioButton *>(m_format->button(i)) : nullptr;
}
QRadioButton *CarryOverPrintWindow::formButton(int i) const {
    return m_form ? qobject_cast<QRadioButton *>(m_form->button(i)) : nullptr;
}
QRadioButton *CarryOverPrintWindow::pagesButton(int i) const {
    return m_pages ? qobject_cast<QRadioButton *>(m_pages->button(i)) : nullptr;
}
// -1 stands for both no group and no choice; printAll() tells them apart for the form by testing
// m_form.
int CarryOverPrintWindow::chosenFormat() const {
    return m_format ? m_format->checkedId() : -1;
}
int CarryOverPrintWindow::chosenForm() const {
    return m_form ? m_form->checkedId() : -1;
}
int CarryOverPrintWindow::chosenPages() const {
    return m_pages ? m_pages->checkedId() : -1;
}

int CarryOverPrintWindow::sheetCount() {
    // A declaration without items prints no sheet.
    return items() ? int(ItemSheets(m_decl.itemsPerSheet).filled(items()->count())) : 0;
}

bool CarryOverPrintWindow::printAll() {
    // Without a warning text a missing format choice is accepted, and printKind() takes the
    // declared default orientation.
    if (!m_decl.formatWarning.isEmpty() && chosenFormat() < 0) {
        showMessage(MsgKind::Warning, m_decl.formatWarning, MsgButton::Ok, this);
        return false;
    }
    if (m_form && chosenForm() < 0) {
        showMessage(MsgKind::Warning, m_decl.formWarning, MsgButton::Ok, this);
        return false;
    }
    if (!positions()) return true;
    const int sheets = sheetCount();
    // Runs once, before the first prompt; returning false ends the printing before any job.
    if (m_decl.beforePrinting && !m_decl.beforePrinting(*this, *items())) return false;
    const int choice = chosenPages();
    // 0 prints main sheets, 1 continuation sheets, 2 both. With no choice (-1) neither is printed
    // and the result is still true.
    const bool mainSheets = choice == 0 || choice == 2;
    const bool continuationSheets = choice == 1 || choice == 2;
    if (def().progressBar) progressBar()->show();
    // Cleared for each run, or a failure in an earlier one would suppress the continuation sheets.
    m_failed = false;
    // A kind whose settings row is not found is skipped without ending the run. Cancelling the
    // main sheets' question also drops the continuation sheets.
    if (mainSheets && findSettingsRow(m_decl.main.settingsRow)) {
        if (!printKind(m_decl.main, sheets)) return false;
    }
    if (continuationSheets && !m_failed && findSettingsRow(m_decl.continuation.settingsRow))
        return printKind(m_decl.continuation, sheets);
    return true;
}

// The question, then every copy's sheets in order; false when the question
// was answered Cancel (the window stays open), true also when a job failed.
bool CarryOverPrintWindow::printKind(const CarryOverSheetKind &kind, int sheets) {
    const int form = chosenForm();
    // No choice (-1) is raised to 0 and so takes the first form's text; an empty list gives an
    // empty text.
    const QString formText = m_decl.formTexts.value(qMax(0, form));
    QString prompt = kind.prompt.arg(sheets);
    // arg() fills the lowest marker left, so the sheet count goes to %1 and the form text to %2.
    // The test keeps arg() from being called on a prompt with no place for the form.
    if (prompt.contains(QLatin1String("%2"))) prompt = prompt.arg(formText);
    if (!ask(prompt)) return false;
    // Format 1 is landscape and 0 upright; the declared default counts only without a choice.
    const bool landscape = chosenFormat() == 1 || (chosenFormat() < 0 && m_decl.landscapeWithoutChoice);
    module::RunningTotals totals(kind.totals);
    const int copies = rowCopies();
    module::PositionList &list = *items();
    const QString position = list.fields().position;
    // Items numbered 1 .. n are read along the key, after the last one of the
    // sheet before; others (numbers an older release left) by their places.
    const bool numbered = list.isNumberedInOrder();
    const ItemSheets perSheet(m_decl.itemsPerSheet);
    for (int copy = 0; copy < copies; ++copy) {
        // Without this the second copy would start with the first copy's sums.
        totals.reset();
        int after = 0;
        // Sheets must run in ascending order: they share one set of totals, and `after` comes from
        // the sheet before. With ten items a sheet, sheet 1 reads after 0 and sheet 2 after 10.
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const QVector<QVariantMap> sheetItems =
                numbered ? list.rowsAfter(after, perSheet.perSheet()) : list.rowsOnSheet(perSheet, sheet);
            if (!sheetItems.isEmpty()) after = sheetItems.last().value(position).toInt();
            // The routine captures locals of this pass by reference, so it must not be called
            // after the pass ends.
            PageDef page{.jobTitle = kind.jobTitle ? kind.jobTitle(form) : QString(),
                         .sideways = landscape,
                         .routine = [&](PageRun &run) {
                             CarryOverSheet s{
                                 .canvas = run.canvas,
                                 .document = run.document,
                                 .items = sheetItems,
                                 .sheet = sheet,
                                 .sheets = sheets,
                                 .carried = sheet > 1,
                                 .totals = totals,
                                 .form = form,
                             };
                             if (kind.routine) kind.routine(s);
                         }};
            // A failed job gives up all remaining sheets and copies of this kind.
            if (!runJob(page, sheet, copy)) {
                m_failed = true;
                return true;
            }
        }
    }
    return true;
}

} // namespace dvl::print
