/*
 * Prints a declaration as a first sheet and continuation sheets, driven by the data in a
 * DeclarationPrintDef. The constructor wraps the definition's routines in two page definitions,
 * and runJob later runs one of them for each sheet and copy. printAll reads the chosen range and
 * takes one of three ways: the loop by sheet number, the item cursor run, or the single sheet
 * treated like the first. The item count is taken when a document is found or the window is shown,
 * and it decides the sheet count and where a run ends, so it must be current before printing.
 */
#include "declaration/declarationprintwindow.h"

#include "declaration/sheets.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace dvl::declaration {
namespace {

print::PrintWindowDef windowDef(const DeclarationPrintDef &d) {
    // Enter prints, as in a dialog whose only buttons are "OK" and "Abbrechen".
    return print::PrintWindowDef{.caption = d.caption,
                                 .mainRow = d.firstRow,
                                 .enterPrints = true,
                                 .clientSize = d.clientSize,
                                 .centredOnScreen = d.centredOnScreen};
}

} // namespace

// The form number is read from Edit1 when the sheet is drawn, not when the routine is built, so an
// answer given just before the job is the one printed.
std::function<void(SheetRun &)> continuationHeaderOf(ContinuationHeaderPage page) {
    return [page](SheetRun &run) {
        page(run.page.canvas, run.page.document, run.sheet, run.window.Edit1->text(),
             run.page.progressCallback());
    };
}

std::function<void(SheetRun &, const QVariantMap &item)> continuationItemOf(ContinuationItemPage page) {
    return [page](SheetRun &run, const QVariantMap &item) {
        page(run.page.canvas, item, run.itemOffset, run.page.progressCallback());
    };
}

// The base class is initialised before m_decl, so windowDef still reads def intact before it is
// moved. After that only m_decl may be used.
DeclarationPrintWindow::DeclarationPrintWindow(module::ModuleContext &context, DeclarationPrintDef def,
                                               QWidget *parent)
    : PrintWindowBase(context, windowDef(def), parent), m_decl(std::move(def)) {
    // Without a position definition m_items stays null; counting and both page routines test for
    // that and treat it as no items.
    if (m_positions) m_items = std::make_unique<module::PositionList>(*m_positions, m_decl.itemFields);

    RadioGroup1 = new SheetChoice(m_decl.editVisibility, this);
    optionsLayout()->addWidget(RadioGroup1);
    Label4 = new QLabel(m_decl.formNumberLabel, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    optionsLayout()->addWidget(Label4);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    optionsLayout()->addWidget(Edit1);
    if (m_decl.vorabStempler) {
        CheckBox1 = new QCheckBox(QStringLiteral("VorabStempler"), this);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->setToolTip(QStringLiteral("Bei Masterform wird vorgedruckt"));
        optionsLayout()->addWidget(CheckBox1);
    }

    m_firstPage = print::PageDef{
        .settingsRow = m_decl.firstRow,
        .jobTitle = m_decl.jobTitle,
        .routine =
            [this](print::PageRun &page) {
                SheetRun run{page, *this, 1};
                // Without items, value(0) yields an empty map, so the first sheet is still drawn.
                QVector<QVariantMap> first = m_items ? itemsOfSheet(*m_items, 1) : QVector<QVariantMap>();
                if (m_decl.firstSheet) m_decl.firstSheet(run, first.value(0), m_itemCount);
            },
    };
    m_continuationPage = print::PageDef{
        .settingsRow = m_decl.continuationRow,
        .jobTitle = m_decl.jobTitle,
        .routine =
            [this](print::PageRun &page) {
                SheetRun run{page, *this, page.sheet};
                if (m_decl.continuationHeader) m_decl.continuationHeader(run);
                const QVector<QVariantMap> items =
                    m_items ? itemsOfSheet(*m_items, page.sheet) : QVector<QVariantMap>();
                for (int k = 0; k < items.size(); ++k) {
                    // With a spacing of 595 the three places of a sheet get the offsets 0, 595 and
                    // 1190. The offset is set before the call because the item routine reads it
                    // from run.
                    run.itemOffset = k * m_decl.itemSpacing;
                    if (m_decl.continuationItem) m_decl.continuationItem(run, items[k]);
                }
                page.progress(100);
            },
    };
}

DeclarationPrintWindow::~DeclarationPrintWindow() = default;

bool DeclarationPrintWindow::vorabStempler() const {
    return CheckBox1 && CheckBox1->isChecked();
}

// Recounts only after the base class found the document; a failed search leaves the previous count
// and sheet choice standing.
bool DeclarationPrintWindow::findDocument(int belegNr) {
    if (!PrintWindowBase::findDocument(belegNr)) return false;
    countItems();
    return true;
}

// Brings the count, the sheet choice and the visibility of the form number into line. A list
// without a document counts as 0 items.
void DeclarationPrintWindow::countItems() {
    m_itemCount = m_items && !m_items->document().isNull() ? m_items->count() : 0;
    RadioGroup1->setSheetCount(declaration::sheetCount(m_itemCount));
    // The form number goes on continuation sheets only.
    Edit1->setVisible(m_itemCount > 1);
    Label4->setVisible(m_itemCount > 1);
}

void DeclarationPrintWindow::showEvent(QShowEvent *event) {
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and need no recount.
    if (!event->spontaneous()) {
        countItems();
        RadioGroup1->updateEdits();
    }
    PrintWindowBase::showEvent(event);
}

bool DeclarationPrintWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) RadioGroup1->updateEdits();
    return PrintWindowBase::event(event);
}

QString DeclarationPrintWindow::rowOf(int sheet) const {
    return sheet == 1 ? m_decl.firstRow : m_decl.continuationRow;
}

// The sheet's row is made current before the printer dialog opens. Only a declined prompt returns
// false; the dialog's outcome is not looked at.
bool DeclarationPrintWindow::prepare(const QString &prompt, int sheet) {
    if (!ask(prompt)) return false;
    findSettingsRow(rowOf(sheet));
    // The set-up dialog lets the clerk change the printer; Cancel keeps it.
    choosePrinterForRun();
    return true;
}

bool DeclarationPrintWindow::printSheet(int sheet) {
    // A missing settings row prints nothing but counts as success, so the run goes on to the next
    // sheet.
    if (!findSettingsRow(rowOf(sheet))) return true;
    const int copies = rowCopies();
    for (int copy = 0; copy < copies; ++copy)
        if (!printCopy(sheet, copy)) return false;
    return true;
}

bool DeclarationPrintWindow::printCopy(int sheet, int copy) {
    // The row is selected again for each copy because a caller may have another one current:
    // printSingleSheet takes its copies from the first row even for sheet 3, which must print on
    // the continuation row.
    findSettingsRow(rowOf(sheet));
    // Cancelling the input box keeps the text of Edit1 and still counts as asked, so without
    // formNumberEveryCopy the question does not return in this run.
    if (sheet >= 2 && !m_decl.formNumberPrompt.isEmpty() && (!m_formNumberAsked || m_decl.formNumberEveryCopy)) {
        if (const std::optional<QString> number =
                inputBox(m_decl.formNumberTitle, m_decl.formNumberPrompt, Edit1->text(), this))
            Edit1->setText(*number);
        m_formNumberAsked = true;
    }
    return runJob(sheet == 1 ? m_firstPage : m_continuationPage, sheet, copy);
}

bool DeclarationPrintWindow::printSingleSheet(int sheet) {
    choosePrinterForRun();
    if (!ask(m_decl.promptFirst)) return false;
    // The copies are the main row's, whichever row a cancelled run left current;
    // each copy prints the whole sheet with its items.
    const int copies = findSettingsRow(m_decl.firstRow) ? rowCopies() : 0;
    for (int copy = 0; copy < copies; ++copy)
        if (!printCopy(sheet, copy)) return false;
    progressBar()->hide();
    return true;
}

bool DeclarationPrintWindow::printAll() {
    const std::optional<SheetRange> range = RadioGroup1->range();
    if (!range) {
        showMessage(MsgKind::Warning, QStringLiteral("Bitte geben Sie eine gültige Seitenzahl ein!"),
                    MsgButton::Ok, this);
        return false;
    }
    // Reset on each OK, so a second run from the same open window asks for the form number again.
    m_formNumberAsked = false;
    if (def().progressBar) progressBar()->show();
    // Tested first, so followItemCursor wins when singleSheetAsFirst is set as well.
    if (m_decl.followItemCursor) return printByItemCursor(*range);
    if (m_decl.singleSheetAsFirst && RadioGroup1->choice() == SheetChoice::Choice::Single)
        return printSingleSheet(range->first);
    const bool isRange = RadioGroup1->choice() == SheetChoice::Choice::Range;
    const auto orOther = [](const QString &text, const QString &other) {
        return text.isEmpty() ? other : text;
    };
    bool continuationPrepared = false;
    // The loop has its exit at the bottom so that the first chosen sheet prints even beyond the
    // last item. With three sheets, a range from 2 to 9 prints 2 and 3, and one from 5 to 9 prints
    // only 5.
    for (int sheet = range->first;; ++sheet) {
        if (sheet == 1) {
            if (!prepare(isRange ? orOther(m_decl.promptFirstRange, m_decl.promptFirst) : m_decl.promptFirst,
                         1))
                return false;
        } else if (!continuationPrepared || m_decl.promptEverySheet) {
            if (!prepare(isRange ? orOther(m_decl.promptContinuationRange, m_decl.promptContinuation)
                                 : m_decl.promptContinuation,
                         sheet))
                return false;
            continuationPrepared = true;
        }
        if (!printSheet(sheet)) return false;
        // The first chosen sheet always prints; the run goes on to the last
        // chosen sheet, but not past the sheet with the last item.
        if (sheet >= range->last || sheet >= sheetCount()) break;
    }
    progressBar()->hide();
    return true;
}

// Here a declined prompt does not make the result false: the run ends through pastLast and returns
// true. Only a failed job returns false.
bool DeclarationPrintWindow::printByItemCursor(const SheetRange &range) {
    // The cursor stands on item 1 until a continuation sheet places it; it is
    // past the last item without items, after a sheet that used up the items,
    // and after a cancelled prompt.
    bool pastLast = m_itemCount == 0;
    bool firstConfirmed = false;
    bool continuationConfirmed = false;
    const auto sheetCopies = [&](int sheet) {
        choosePrinterForRun();
        if (!findSettingsRow(rowOf(sheet))) return true;
        const int copies = rowCopies();
        for (int copy = 0; copy < copies; ++copy) {
            // Bound by reference so that a confirmation outlasts this sheet: once one continuation
            // copy is confirmed, later continuation sheets print without a question.
            bool &confirmed = sheet == 1 ? firstConfirmed : continuationConfirmed;
            if (!confirmed) {
                if (!ask(sheet == 1 ? m_decl.promptFirst : m_decl.promptContinuation)) {
                    // Only this copy is skipped; the next copy asks again, and if it is a
                    // continuation copy that prints, pastLast is worked out anew below.
                    pastLast = true;
                    continue;
                }
                confirmed = true;
            }
            if (sheet >= 2) firstConfirmed = true;
            if (!runJob(sheet == 1 ? m_firstPage : m_continuationPage, sheet, copy)) return false;
            if (sheet >= 2) {
                const SheetPlaces places = placesOfSheet(sheet);
                // Places count from 1: a sheet with first 5 and count 3 ends at item 7, so with 7
                // items the run is over, with 8 it goes on.
                pastLast = places.count == 0 || places.first + places.count - 1 >= m_itemCount;
            }
        }
        return true;
    };
    int sheet = range.first;
    switch (RadioGroup1->choice()) {
    case SheetChoice::Choice::All:
    case SheetChoice::Choice::Range:
        // The test follows the sheet, so the first chosen one is handled even without items,
        // unlike the single choice below.
        do {
            if (!sheetCopies(sheet)) return false;
            ++sheet;
        } while (!pastLast && sheet <= range.last);
        break;
    case SheetChoice::Choice::Single:
        if (!pastLast && !sheetCopies(sheet)) return false;
        break;
    }
    progressBar()->hide();
    return true;
}

} // namespace dvl::declaration
