/*
 * Runs a print window from its definition: it builds the dialog, picks the printer and turns each
 * page into print jobs. The window works on its own key-ordered tables of the document and its
 * positions, and findDocument() moves both to one number before printing. The settings table has
 * one current row, which supplies printer, copies and calibration, so code that reads these first
 * calls findSettingsRow() and goes back to the main row afterwards. OK leads through printAll()
 * and printPage() to runJob(), which opens a job on the sink, lets the page's routine draw and
 * ends it. Cancel sets a flag that stops the run before its next job.
 */
#include "module/printwindowbase.h"

#include "print/tfrmdrucker.h"

#include "db/fieldnames.h"
#include "print/printers.h"
#include "ui/placement.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace dvl::print {

// Starting value of the `justieren` hook below; DruckerJustieren1Click() calls the hook, so
// assigning another function replaces the calibration window for all print windows.
void PrintWindowBase::defaultJustieren(db::Table &tbbenutz, QWidget *parent) {
    TfrmDrucker::Execute(tbbenutz, parent);
}

std::function<void(db::Table &, QWidget *)> PrintWindowBase::justieren = &PrintWindowBase::defaultJustieren;
// Empty by default, and choosePrinter() then shows the real dialog. A function set here answers
// instead: an index picks that printer, nullopt counts as a cancelled dialog.
std::function<std::optional<int>(PrintWindowBase &, int)> PrintWindowBase::printDialog;

namespace {

// Returns a reference to the pointer, so that setDefaultJobSinkForTest() can assign through it.
// Null means that windows print through their own printer sink.
JobSink *&defaultSink() {
    static JobSink *sink = nullptr;
    return sink;
}

// The settings field with the printer's index in the Printers list; selectPrinter() reads -1 as
// the default printer.
const QString kSchnittst = QStringLiteral("schnittst");
const QString kCopies = QStringLiteral("Anzahl_Kopien");

} // namespace

// Lets a page routine move the window's bar without access to its widgets; the value has to lie in
// the range set by progressRange() or by the window's definition.
void PageRun::progress(int value) const {
    window.setProgress(value);
}

void PageRun::progressRange(int minimum, int maximum) const {
    window.setProgressRange(minimum, maximum);
}

// The rule owns its copy of the field names, since it is evaluated long after this call returns. A
// window without a document table counts as having no text.
WindowRule anyFieldHasText(QStringList fields) {
    return [fields = std::move(fields)](PrintWindowBase &window) {
        const db::Table *doc = window.document();
        return doc && db::anyHasText(*doc, fields);
    };
}

// Builds the definition of a window with a single page. The settings row is given twice, once for
// the window's labels and printer and once for the page's own copies and calibration.
PrintWindowDef promptedSheetWindow(const PromptedSheet &form) {
    return PrintWindowDef{
        .caption = form.caption,
        .objectName = form.objectName,
        .mainRow = form.settingsRow,
        .pages = {{.settingsRow = form.settingsRow,
                   .prompt = form.prompt,
                   .jobTitle = form.jobTitle,
                   .routine =
                       [sheet = form.sheet](PageRun &run) {
                           // An unset sheet function leaves the job without drawing instead of
                           // throwing std::bad_function_call.
                           if (sheet) sheet(run.canvas, run.document, run.progressCallback());
                       }}},
        .progressMaximum = form.progressMaximum,
    };
}

PrintWindowBase::PrintWindowBase(module::ModuleContext &context, QWidget *parent)
    : PrintWindowBase(context, PrintWindowDef{}, parent) {}

// The sink is taken over here once, so a default set later does not reach a window that already
// exists.
PrintWindowBase::PrintWindowBase(module::ModuleContext &context, PrintWindowDef def, QWidget *parent)
    : QDialog(parent), m_context(context), m_def(std::move(def)), m_sink(defaultSink()) {
    // Own tables over the same definitions keep the caller's current row and filter untouched
    // while this window moves about.
    if (m_context.master && m_context.moduleDb) {
        m_document = std::make_unique<db::Table>(*m_context.moduleDb, m_context.master->def());
        m_document->setOrder(db::Table::Order::Key);
        m_document->open();
        if (m_context.positions) {
            // The positions stay closed here; findDocument() opens them once the filter on the
            // document is known.
            m_positions = std::make_unique<db::Table>(*m_context.moduleDb, m_context.positions->def());
            m_positions->setOrder(db::Table::Order::Key);
        }
    }
    // Must come before the connections and the first updateLabels(), which write into labels
    // created there.
    buildWindow();

    if (db::Table *tb = settings()) {
        if (!tb->isOpen()) tb->open();
        connect(tb, &db::Table::recordChanged, this, &PrintWindowBase::updateLabels);
    }
    if (m_document)
        connect(m_document.get(), &db::Table::recordChanged, this, &PrintWindowBase::updateLabels);

    // Without a settings row the printer falls back to -1, the default one. settings() is not null
    // when `found` is true, as findSettingsRow() checks that first.
    const bool found = findSettingsRow(mainRow());
    m_printerIndex = selectPrinter(found ? settings()->value(kSchnittst).toInt() : -1);
    updateStatus();
    updateLabels();
}

PrintWindowBase::~PrintWindowBase() = default;

// Creates the widgets from m_def alone and reads no table; texts that depend on data follow in
// updateLabels() and updateStatus(). The widgets are children of the dialog, which deletes them.
void PrintWindowBase::buildWindow() {
    setWindowTitle(m_def.caption);
    if (!m_def.objectName.isEmpty()) setObjectName(m_def.objectName);
    setModal(true);

    auto *root = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    QMenu *printerMenu = menuBar->addMenu(m_def.printerMenu);
    printerMenu->setObjectName(QStringLiteral("Drucker1"));
    QAction *setup = printerMenu->addAction(m_def.setupItem);
    setup->setObjectName(QStringLiteral("Druckereinrichten1"));
    connect(setup, &QAction::triggered, this, &PrintWindowBase::Druckereinrichten1Click);
    QAction *calibrate = printerMenu->addAction(m_def.calibrateItem);
    calibrate->setObjectName(QStringLiteral("DruckerJustieren1"));
    connect(calibrate, &QAction::triggered, this, &PrintWindowBase::DruckerJustieren1Click);
    root->setMenuBar(menuBar);

    // Page boxes on the left, the document's number and copies beside them,
    // so that the small windows of the forms hold everything.
    root->setContentsMargins(8, 4, 8, 0);
    root->setSpacing(2);
    auto *body = new QHBoxLayout;
    auto *pagesColumn = new QVBoxLayout;
    pagesColumn->setSpacing(2);
    for (int i = 0; i < m_def.pages.size(); ++i) {
        const PageDef &page = m_def.pages[i];
        QCheckBox *box = nullptr;
        if (!page.checkBox.isEmpty()) {
            box = new QCheckBox(page.checkBox, this);
            box->setObjectName(QStringLiteral("chkPage%1").arg(i));
            box->setChecked(page.checked);
            pagesColumn->addWidget(box);
        }
        // Appended even when null, so that m_pageBoxes[i] belongs to m_def.pages[i]. With boxes
        // for the first and third page only, the list is box, null, box.
        m_pageBoxes.append(box);
    }
    // Stays empty here; whatever is added to it later appears under the page boxes and above the
    // stretch.
    m_options = new QVBoxLayout;
    pagesColumn->addLayout(m_options);
    pagesColumn->addStretch(1);
    body->addLayout(pagesColumn);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    // A caption without its own " : " still stands apart from its value.
    grid->setHorizontalSpacing(8);
    grid->addWidget(new QLabel(m_def.belegNrLabel, this), 0, 0);
    m_belegNr = new QLabel(this);
    m_belegNr->setObjectName(QStringLiteral("DBTextBelegNr"));
    grid->addWidget(m_belegNr, 0, 1);
    grid->addWidget(new QLabel(m_def.copiesLabel, this), 1, 0);
    m_copies = new QLabel(this);
    m_copies->setObjectName(QStringLiteral("DBTextKopien"));
    grid->addWidget(m_copies, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    body->addLayout(grid, 1);
    root->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(m_def.okCaption, this);
    m_ok->setObjectName(QStringLiteral("BtnOK"));
    m_cancel = new QPushButton(m_def.cancelCaption, this);
    m_cancel->setObjectName(QStringLiteral("SpeedButton2"));
    // Flat buttons that take no focus: Enter and Escape are the window's own keys.
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    connect(m_ok, &QPushButton::clicked, this, &PrintWindowBase::BtnOKClick);
    connect(m_cancel, &QPushButton::clicked, this, &PrintWindowBase::SpeedButton2Click);
    root->addLayout(buttons);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    // A maximum of 0 would make Qt show a busy indicator instead of a percentage.
    m_progress->setRange(0, m_def.progressMaximum);
    m_progress->setValue(0);
    // Kept out of sight until printAll() shows it for windows that want a progress bar.
    m_progress->hide();
    root->addWidget(m_progress);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    m_status = new QLabel(status);
    m_status->setObjectName(QStringLiteral("StatusPanel0"));
    status->addWidget(m_status, 1);
    root->addWidget(status);

    // An invalid size leaves the window's size to the layout.
    if (m_def.clientSize.isValid()) resize(m_def.clientSize);
}

// Affects windows constructed from now on. The sink has to outlive them, as they keep only the
// pointer; null brings back real printing.
void PrintWindowBase::setDefaultJobSinkForTest(JobSink *sink) {
    defaultSink() = sink;
}

// The sink given at construction wins; otherwise a printer sink is created at the first job and
// kept for the window's later ones.
JobSink &PrintWindowBase::sink() {
    if (m_sink) return *m_sink;
    if (!m_printerSink) m_printerSink = std::make_unique<PrinterJobSink>();
    return *m_printerSink;
}

// Null has two meanings: an index out of range, or a page without a check box, which printPage()
// then treats as not deselectable.
QCheckBox *PrintWindowBase::pageBox(int i) const {
    return i >= 0 && i < m_pageBoxes.size() ? m_pageBoxes[i] : nullptr;
}

// Falls back to the first page's row. The result is empty when there is neither, and
// findSettingsRow() answers false to that.
QString PrintWindowBase::mainRow() const {
    if (!m_def.mainRow.isEmpty()) return m_def.mainRow;
    return m_def.pages.isEmpty() ? QString() : m_def.pages.first().settingsRow;
}

QString PrintWindowBase::printerName() const {
    return Printers::nameAt(m_printerIndex);
}

QString PrintWindowBase::statusText() const {
    return m_status->text();
}

void PrintWindowBase::updateStatus() {
    m_status->setText(QStringLiteral("Drucker: ") + printerName());
}

// Runs on each recordChanged of the document and settings tables, so it must cope with closed or
// empty tables: the label concerned is then cleared.
void PrintWindowBase::updateLabels() {
    QString number;
    if (m_document && m_document->hasRecord() && !m_document->def().keyFields().isEmpty())
        number = m_document->text(m_document->def().keyFields().first());
    m_belegNr->setText(number);
    db::Table *tb = settings();
    m_copies->setText(tb && tb->isOpen() && tb->hasRecord() ? tb->text(kCopies) : QString());
}

// Turns a stored index into a usable one. With 3 printers, -1 and 5 both lead to the default
// printer, 2 stays 2; if the default itself is out of range, 0 is taken.
int PrintWindowBase::selectPrinter(int schnittst) {
    const int count = Printers::count();
    int index = schnittst == -1 ? Printers::defaultPrinterIndex() : schnittst;
    if (index < 0 || index >= count) index = Printers::defaultPrinterIndex();
    if (index < 0 || index >= count) index = 0; // the list always holds the PDF target
    return index;
}

// Created at first use over the window's own positions table and then reused. Null when the module
// has no positions, so callers must check.
module::PositionList *PrintWindowBase::items() {
    if (!m_positions) return nullptr;
    if (!m_items) m_items = std::make_unique<module::PositionList>(*m_positions, m_def.positionFields);
    return m_items.get();
}

// Has to succeed before printing, as the page routines draw from the rows selected here. The
// refresh comes first so that a document stored through another table is found.
bool PrintWindowBase::findDocument(int belegNr) {
    if (!m_document) return false;
    m_document->refresh();
    if (!m_document->findKey({belegNr})) return false;
    if (m_positions) {
        const QStringList link = m_positions->def().linkFields;
        const QStringList key = m_document->def().keyFields();
        QVariantMap filter;
        // Pairs the link fields with the document's key fields by their order, as far as the
        // shorter list goes.
        for (int i = 0; i < link.size() && i < key.size(); ++i)
            filter.insert(link[i], m_document->value(key[i]));
        m_positions->setFilter(filter);
        m_positions->open();
    }
    updateLabels();
    return true;
}

bool PrintWindowBase::postDocument(db::Table &table) {
    if (table.post()) return true;
    showStoreError(table.lastError());
    return false;
}

// Moves the current row of the settings table, which rowCopies(), updateLabels() and runJob() read
// afterwards. False also covers a missing or closed table and an empty name.
bool PrintWindowBase::findSettingsRow(const QString &name) {
    db::Table *tb = settings();
    if (!tb || !tb->isOpen() || name.isEmpty()) return false;
    return tb->findKey({name});
}

// Copies of whichever settings row is current; 0 without one, which makes printPage() print
// nothing in the modes that count copies.
int PrintWindowBase::rowCopies() const {
    db::Table *tb = m_context.tbbenutz;
    return tb && tb->isOpen() && tb->hasRecord() ? tb->value(kCopies).toInt() : 0;
}

// Everything but Cancel, No and Abort counts as consent, so the same call serves OK/Cancel and
// Yes/No questions.
bool PrintWindowBase::ask(const QString &text, MsgButtons buttons) {
    const MsgButton answer = showMessage(MsgKind::Information, text, buttons, this);
    return answer != MsgButton::Cancel && answer != MsgButton::No && answer != MsgButton::Abort;
}

// Returns the index of the printer chosen, or nullopt on cancel, which leaves m_outputFile as it
// was. The caller stores the index; only the output file is remembered here.
std::optional<int> PrintWindowBase::choosePrinter(int current) {
    if (printDialog) return printDialog(*this, current);
    QPrinter printer(QPrinter::HighResolution);
    // On the PDF target the dialog shows the file the job will be written to:
    // the one chosen before, or the PDF folder's next file. A file the user
    // picks there is taken exactly; the dialog itself asks before replacing one.
    const QString title = m_def.pages.isEmpty() ? windowTitle() : m_def.pages.first().jobTitle;
    const QString proposal = m_outputFile.isEmpty() ? Printers::nextPdfFile(title) : m_outputFile;
    if (Printers::isPdfTarget(current)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(proposal);
    } else {
        printer.setPrinterName(Printers::nameAt(current));
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Asks for the format, not for `current`, because the user may switch between a printer and a
    // file inside the dialog.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString chosen = printer.outputFileName();
        // An untouched proposal is not kept as a choice, so the job gets its file name in the PDF
        // folder when it runs. A file chosen earlier and confirmed again is kept.
        m_outputFile =
            chosen.isEmpty() || (m_outputFile.isEmpty() && chosen == proposal) ? QString() : chosen;
        m_jobsToFile = 0;
        return Printers::pdfTargetIndex();
    }
    // A real printer was picked, so a file from an earlier choice must not come back when the PDF
    // target is used again.
    m_outputFile.clear();
    const QStringList names = Printers::names();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(printer.printerName(), Qt::CaseInsensitive) == 0) return i;
    // The dialog named a printer that the list does not hold; the selection stays as it was.
    return current;
}

// Call it exactly once per job, since each call with a chosen file counts on. For "Brief.pdf" the
// jobs get "Brief.pdf", "Brief 2.pdf", "Brief 3.pdf", so that later sheets do not overwrite the
// first. Empty leaves the naming to the sink.
QString PrintWindowBase::outputFileOfJob() {
    if (m_outputFile.isEmpty() || !Printers::isPdfTarget(m_printerIndex)) return {};
    const int n = ++m_jobsToFile;
    if (n == 1) return m_outputFile;
    const QFileInfo file(m_outputFile);
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("pdf") : file.suffix();
    return file.path() + QLatin1Char('/') +
           QStringLiteral("%1 %2.%3").arg(file.completeBaseName()).arg(n).arg(suffix);
}

// The choice holds for this page and those after it, but is not stored in the settings; only
// Druckereinrichten1Click() does that.
bool PrintWindowBase::choosePrinterForRun() {
    const std::optional<int> chosen = choosePrinter(m_printerIndex);
    if (!chosen) return false;
    m_printerIndex = *chosen;
    updateStatus();
    return true;
}

void PrintWindowBase::setProgress(int value) {
    m_progress->setValue(value);
}

void PrintWindowBase::setProgressRange(int minimum, int maximum) {
    m_progress->setRange(minimum, maximum);
}

// Overwrites the tick with the rule's answer, so a page that has nothing to print is off and
// cannot be ticked. Boxes without a rule keep the user's choice.
void PrintWindowBase::updatePageBoxes() {
    for (int i = 0; i < m_def.pages.size(); ++i) {
        QCheckBox *box = m_pageBoxes[i];
        const PageDef &page = m_def.pages[i];
        if (!box || !page.enabledWhen) continue;
        const bool on = page.enabledWhen(*this);
        box->setChecked(on);
        box->setEnabled(on);
    }
}

void PrintWindowBase::showEvent(QShowEvent *event) {
    // Spontaneous events come from the window system, such as restoring a minimised window;
    // running the rules again then would discard the user's ticks.
    if (!event->spontaneous()) updatePageBoxes();
    QDialog::showEvent(event);
    // Follows the base call, since QDialog places the window itself while handling the event.
    if (!event->spontaneous() && m_def.centredOnScreen) ui::centreOnScreen(this);
}

void PrintWindowBase::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_def.enterPrints) {
            event->accept();
            BtnOKClick();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Handled here and not by QDialog, so that Escape also aborts a running job.
        event->accept();
        SpeedButton2Click();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void PrintWindowBase::BtnOKClick() {
    // Disabling the button does not stop the Enter key, which calls this method directly; the flag
    // keeps a second run from starting inside the first when events are processed during printing.
    if (m_printing) return;
    m_printing = true;
    m_abortRequested = false;
    m_jobsToFile = 0;
    m_ok->setEnabled(false);
    const bool close = printAll();
    // A chosen file is written by one run: a later run without the dialog
    // goes to the PDF folder again instead of replacing it unasked.
    if (m_jobsToFile > 0) m_outputFile.clear();
    m_ok->setEnabled(true);
    m_printing = false;
    // Three outcomes: an aborted run rejects, a finished one accepts, and a prompt cancelled on a
    // page that stays open leaves the window as it is.
    if (m_abortRequested)
        reject();
    else if (close)
        accept();
}

// Works during a run only if events are processed meanwhile. The flag is set before the abort, so
// that runJob() sees it when the routine returns and starts no further job.
void PrintWindowBase::SpeedButton2Click() {
    if (m_job) {
        m_abortRequested = true;
        m_job->abort();
    }
    reject();
}

// Returns whether the window may close, not whether everything was printed: a failed job ends the
// loop but still gives true.
bool PrintWindowBase::printAll() {
    // Hidden boxes keep their ticks, which printPage() still reads.
    for (QCheckBox *box : std::as_const(m_pageBoxes))
        if (box) box->hide();
    if (m_def.progressBar) m_progress->show();
    m_stayOpen = false;
    for (int i = 0; i < m_def.pages.size(); ++i)
        if (!printPage(i)) break;
    if (m_stayOpen) return false;
    m_progress->hide();
    return true;
}

bool PrintWindowBase::printPage(int index) {
    if (index < 0 || index >= m_def.pages.size()) return true;
    return printPage(m_def.pages[index], pageBox(index));
}

// True means go on with the next page, also when this one was skipped; false ends the run. The
// settings row must be found before the copies are read, and the printer is chosen before the
// prompt is shown.
bool PrintWindowBase::printPage(const PageDef &page, QCheckBox *box) {
    if (page.offeredWhen && !page.offeredWhen(*this)) return true;
    if (!findSettingsRow(page.settingsRow)) return true;
    if (box && !box->isChecked()) return true;
    // No copies asked of the printer: nothing prints, so nothing is asked either.
    if (page.copies == CopyMode::FromPrinter && rowCopies() <= 0) return true;
    if (page.printDialogFirst && !choosePrinterForRun()) return true;
    if (!page.prompt.isEmpty() && (!page.promptWhen || page.promptWhen(*this)) &&
        !ask(page.prompt, page.promptButtons)) {
        // Cancelling the prompt either stops the run and keeps the window open, or merely skips
        // this page and goes on.
        m_stayOpen = page.promptCancelStaysOpen;
        return !m_stayOpen;
    }

    const int copies = rowCopies();
    // With 2 copies of 3 sheets, Jobs sends six jobs in the order 1 2 3 1 2 3, FromPrinter sends
    // three jobs asking the printer for 2 copies each, and Once sends three single ones whatever
    // the row says.
    switch (page.copies) {
    case CopyMode::Jobs:
        for (int copy = 0; copy < copies; ++copy)
            for (int sheet = 1, n = sheetsOf(page); sheet <= n; ++sheet)
                if (!runJob(page, sheet, copy, 1, n)) return false;
        break;
    case CopyMode::FromPrinter:
        for (int sheet = 1, n = sheetsOf(page); sheet <= n; ++sheet)
            if (!runJob(page, sheet, 0, copies, n)) return false;
        break;
    case CopyMode::Once:
        for (int sheet = 1, n = sheetsOf(page); sheet <= n; ++sheet)
            if (!runJob(page, sheet, 0, 1, n)) return false;
        break;
    }
    return true;
}

// The page's own function has priority, then the number of items per sheet; a page with neither is
// one sheet.
int PrintWindowBase::sheetsOf(const PageDef &page) {
    if (page.sheetsPerCopy) return page.sheetsPerCopy(*this);
    if (page.itemsPerSheet < 1) return 1;
    const module::PositionList *list = items();
    // No more sheets than items (one without any), so the count fits an int.
    return int(ItemSheets(page.itemsPerSheet).count(list ? list->count() : 0));
}

// Prints one sheet as one job. False means that the run must stop, either silently after an abort
// or after a message on failure.
bool PrintWindowBase::runJob(const PageDef &page, int sheet, int copy, int printerCopies, int sheets) {
    if (m_abortRequested) return false;
    JobSpec spec;
    spec.title = page.jobTitleOf ? page.jobTitleOf(*this) : page.jobTitle;
    spec.printerIndex = m_printerIndex;
    spec.outputFile = outputFileOfJob();
    spec.copies = printerCopies;
    spec.sideways = page.sideways;
    // Reads the row that printPage() made current, so each page has its own calibration.
    if (db::Table *tb = settings(); tb && tb->isOpen() && tb->hasRecord()) {
        const int spalte = tb->value(QStringLiteral("spalte")).toInt();
        const int zeile = tb->value(QStringLiteral("zeile")).toInt();
        // For a page drawn with exchanged axes: stored spalte 3 and zeile 7 arrive in the job as 7
        // and 3.
        spec.spalte = page.calibration == Calibration::Swapped ? zeile : spalte;
        spec.zeile = page.calibration == Calibration::Swapped ? spalte : zeile;
    }

    std::unique_ptr<PrintJob> job = sink().begin(spec);
    // A printer that cannot take the job is reported once; the run stops.
    auto fail = [&](const QString &what) {
        showMessage(MsgKind::Error,
                    QStringLiteral("Der Druckauftrag \"%1\" konnte auf dem Drucker \"%2\" nicht %3 werden.")
                        .arg(spec.title, printerName(), what),
                    MsgButton::Ok, this);
        return false;
    };
    if (!job) return fail(QStringLiteral("gestartet"));
    // Lets SpeedButton2Click() reach the job while the routine draws. It is cleared before end(),
    // as the pointer must not outlive the local job.
    m_job = job.get();
    job->canvas().setFont(FontSpec{});
    if (page.routine && m_document) {
        PageRun run{job->canvas(), *this, *m_document, m_positions.get(), sheet, copy, sheets};
        // Only pages divided by items get their rows ready; the others read the positions through
        // the table passed in the run.
        if (page.itemsPerSheet > 0 && items())
            run.items = items()->rowsOnSheet(ItemSheets(page.itemsPerSheet), sheet);
        page.routine(run);
    }
    m_job = nullptr;
    // An aborted job is dropped without end() and without an error message.
    if (m_abortRequested) return false;
    return job->end() || fail(QStringLiteral("gedruckt"));
}

// The new printer applies to this window even when storing it fails. With setupStoresOnCancel the
// present index is written although the dialog was cancelled.
void PrintWindowBase::Druckereinrichten1Click() {
    const std::optional<int> chosen = choosePrinter(m_printerIndex);
    if (chosen) m_printerIndex = *chosen;
    if (chosen || m_def.setupStoresOnCancel) {
        const QStringList rows = m_def.setupRows.isEmpty() ? QStringList{mainRow()} : m_def.setupRows;
        for (const QString &row : rows) {
            // A row that does not exist is passed over, not created.
            if (!findSettingsRow(row)) continue;
            db::Table *tb = settings();
            tb->edit();
            tb->setValue(kSchnittst, m_printerIndex);
            if (!tb->post()) {
                showError(tb->lastError());
                // Leaves editing after a failed post, so that the loop can move on to the next
                // row.
                tb->cancel();
            }
        }
    }
    // Storing into several rows leaves the last one current: the copies shown
    // and printed are the main row's again.
    findSettingsRow(mainRow());
    updateStatus();
    updateLabels();
}

void PrintWindowBase::DruckerJustieren1Click() {
    db::Table *tb = settings();
    if (!tb) return;
    if (justieren) justieren(*tb, this);
    // An edit left open by the calibration is stored or dropped here, before findSettingsRow()
    // moves to another row.
    if (tb->isEditing() && !tb->post()) {
        showError(tb->lastError());
        tb->cancel();
    }
    // The calibration window may leave another form's row current; the copies
    // shown and printed are this window's again.
    const bool found = findSettingsRow(mainRow());
    // The stored printer replaces the one chosen in this window only where the definition asks for
    // it; otherwise the present choice survives the calibration.
    if (found && m_def.reselectAfterCalibration) {
        m_printerIndex = selectPrinter(tb->value(kSchnittst).toInt());
        updateStatus();
    }
    updateLabels();
}

} // namespace dvl::print
