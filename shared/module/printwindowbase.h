#pragma once

#include "db/table.h"
#include "module/modulecontext.h"
#include "module/positions.h"
#include "print/canvas.h"
#include "print/itemsheets.h"
#include "print/pagefields.h"
#include "print/printjob.h"
#include "ui/messages.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDialog>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace dvl::print {

class PrintWindowBase;

/// What a page routine gets for one job: the job's canvas (font "Courier New"
/// 40, sheet positions) and the print window's own tables on the document.
struct PageRun {
    Canvas &canvas;
    PrintWindowBase &window;
    db::Table &document;
    db::Table *positions = nullptr; ///< the document's items in key order; nullptr without items
    int sheet = 1;                  ///< sheet number within one copy, from 1 (PageDef::sheetsPerCopy)
    int copy = 0;                   ///< copy number, from 0
    int sheets = 1;                 ///< sheets of this copy
    /// The sheet's items (PageDef::itemsPerSheet) in position order, read by
    /// their places, values in their fields' kinds; empty on a page without items.
    QVector<QVariantMap> items;

    /// No sheet of this copy follows.
    bool lastSheet() const { return sheet >= sheets; }

    /// Moves the window's progress bar.
    void progress(int value) const;
    void progressRange(int minimum, int maximum) const;
    /// progress() as the callback a page routine takes, valid during the run.
    std::function<void(int)> progressCallback() const {
        return [this](int value) { progress(value); };
    }
};

using PageRoutine = std::function<void(PageRun &)>;
/// A condition on the document (or the window's own options).
using WindowRule = std::function<bool(PrintWindowBase &)>;
using WindowText = std::function<QString(PrintWindowBase &)>;

/// How a page makes the copies of its settings row (`Anzahl_Kopien`).
enum class CopyMode {
    Jobs,        ///< that many jobs, each with the page's title; 0 prints nothing
    FromPrinter, ///< one job that asks the printer for that many copies; 0 prints nothing
    Once,        ///< one job whatever the row says
};

/// How the row's calibration moves the page.
enum class Calibration {
    Normal,  ///< `spalte` horizontally (positive: left), `zeile` vertically (positive: down)
    Swapped, ///< `zeile` horizontally, `spalte` vertically
};

/// One printed page kind of a module, as data. The OK handler goes through
/// the pages in order: the page's settings row (missing: skipped), its check
/// box, the system print dialog where asked, its prompt (Cancel skips this
/// page only), then its jobs with the row's calibration and copies.
struct PageDef {
    QString settingsRow;    ///< `name` of its `S_benutz` row: calibration and copies
    QString checkBox;       ///< caption of its check box; empty: no check box
    bool checked = true;    ///< check box state on showing (without enabledWhen)
    WindowRule enabledWhen; ///< on showing: checked and enabled when it holds, else unchecked and disabled
    WindowRule offeredWhen; ///< the page prints at all only when it holds
    bool printDialogFirst = false; ///< the system print dialog before the prompt; Cancel skips the page
    QString prompt;                ///< information box before the page; empty: none
    MsgButtons promptButtons = MsgButton::Ok | MsgButton::Cancel;
    WindowRule promptWhen; ///< the prompt only when it holds
    QString jobTitle;      ///< the spooler's job name
    WindowText jobTitleOf; ///< a job name made from the document (instead of jobTitle)
    CopyMode copies = CopyMode::Jobs;
    /// Jobs per copy, each passing its sheet number 1..n (default one).
    std::function<int(PrintWindowBase &)> sheetsPerCopy;
    /// Items a sheet carries, every sheet alike (0: the page prints no items):
    /// every copy prints the sheets the document's items fill, one for a
    /// document without any, and each sheet's run holds its items.
    int itemsPerSheet = 0;
    bool sideways = false; ///< landscape sheet, centred as 2970 x 2100
    Calibration calibration = Calibration::Normal;
    PageRoutine routine; ///< draws the page; may add sheets to its job with newPage()
    /// Cancel at the prompt ends the whole run and leaves the window open as it
    /// stands (progress bar shown) instead of skipping this page.
    bool promptCancelStaysOpen = false;
};

/// A module's print window as data.
struct PrintWindowDef {
    QString caption;
    QString objectName; ///< the window's object name; empty: none
    QString mainRow;    ///< selects the printer; empty: the first page's row
    QVector<PageDef> pages;
    /// The key fields of the item table the pages' items are read from.
    module::PositionFields positionFields;
    QString belegNrLabel = QStringLiteral("BelegNr. :");
    QString copiesLabel = QStringLiteral("Anzahl Kopien : ");
    QString okCaption = QStringLiteral("OK");
    QString cancelCaption = QStringLiteral("Abbrechen");
    QString printerMenu = QStringLiteral("&Drucker...");
    QString setupItem = QStringLiteral("&Einrichten");
    QString calibrateItem = QStringLiteral("&Justieren");
    bool progressBar = true;
    int progressMaximum = 100; ///< the progress bar runs from 0 to this until a page sets a range of its own
    bool enterPrints = false;  ///< Enter clicks OK (Escape always clicks Abbrechen)
    QStringList setupRows;     ///< rows whose `schnittst` "&Einrichten" sets; empty: the main row
    bool setupStoresOnCancel = false;
    QSize clientSize;             ///< fixed client size; invalid: as the layout needs
    bool centredOnScreen = false; ///< shown in the middle of the screen, not over the entry window
    /// After "&Justieren" the main row's `schnittst` selects the printer again
    /// (as selectPrinter does at creation); the row keeps what was typed.
    bool reselectAfterCalibration = false;
};

/// Base of every module's print window: a modal dialog with its own instance
/// of the module's document table (and item table), placed on the document,
/// page check boxes, "BelegNr. :" and "Anzahl Kopien : ", "OK" and
/// "Abbrechen", the printer in the status bar, a progress bar while printing
/// and the menu "&Drucker..." with "&Einrichten" and "&Justieren". The printer
/// is chosen from the main settings row; every page prints with its own row.
class PrintWindowBase : public QDialog {
    Q_OBJECT
public:
    PrintWindowBase(module::ModuleContext &context, QWidget *parent = nullptr);
    PrintWindowBase(module::ModuleContext &context, PrintWindowDef def, QWidget *parent = nullptr);
    ~PrintWindowBase() override;

    /// Places the window's own document table on the document (and the item
    /// table on its items); false when it is missing.
    virtual bool findDocument(int belegNr);

    module::ModuleContext &context() { return m_context; }
    const PrintWindowDef &def() const { return m_def; }
    /// The window's own instance of the document table.
    db::Table *document() { return m_document.get(); }
    /// The window's own item table, filtered on the document; nullptr without items.
    db::Table *positions() { return m_positions.get(); }
    /// The document's items over that table, keyed by the definition's
    /// position fields; nullptr without items.
    module::PositionList *items();
    /// The entry window's printer-settings table.
    db::Table *settings() { return m_context.tbbenutz; }

    /// Index into Printers::names() of the printer the jobs go to.
    int printerIndex() const { return m_printerIndex; }
    /// The file chosen in the print dialog for the PDF target: the next run's
    /// first job goes to exactly this file, further jobs of that run beside it
    /// ("name 2.pdf", ...). Empty: each job gets a file of its own in the PDF
    /// folder. The print dialog sets it; tests standing in for the dialog too.
    void setOutputFile(const QString &file) { m_outputFile = file; }
    QString outputFile() const { return m_outputFile; }
    QString printerName() const;
    QString statusText() const;

    /// Where jobs go; nullptr: the printers.
    void setJobSink(JobSink *sink) { m_sink = sink; }
    /// For tests of whole programs: the sink every new window starts with.
    static void setDefaultJobSinkForTest(JobSink *sink);

    /// The check box of page i, nullptr when the page has none.
    QCheckBox *pageBox(int i) const;
    /// A place for a module's own controls (options such as bold printing).
    QVBoxLayout *optionsLayout() const { return m_options; }

    /// "&Justieren": the module variant of the printer-settings window over
    /// the entry window's settings table (`TfrmDrucker::Execute`); tests may
    /// replace it, unset: nothing is shown.
    static std::function<void(db::Table &tbbenutz, QWidget *parent)> justieren;
    static void defaultJustieren(db::Table &tbbenutz, QWidget *parent);

    /// The system print dialog (before a page and for "&Einrichten"): gets the
    /// index of the printer in use and gives the chosen one, nothing on Cancel.
    /// Unset: Qt's print dialog. Tests put their answers here.
    static std::function<std::optional<int>(PrintWindowBase &window, int current)> printDialog;

    /// The printer for a stored `schnittst`: -1 the default printer; without a
    /// default printer, or for an index outside the list, the default printer,
    /// else the first printer of the list.
    static int selectPrinter(int schnittst);

    /// Post-error handler of a print window's document table: posts, and on
    /// failure shows the error followed by "\rDaten konnten nicht gespeichert
    /// werden!" and leaves the table in its editing state.
    static bool postDocument(db::Table &table);

    // Building blocks of the OK handler, for modules with a loop of their own.

    /// Makes the settings row of that name current; false when it is missing.
    bool findSettingsRow(const QString &name);
    /// `Anzahl_Kopien` of the current settings row.
    int rowCopies() const;
    /// An information box; true unless it is answered with Cancel (or No).
    bool ask(const QString &text, MsgButtons buttons = MsgButton::Ok | MsgButton::Cancel);
    /// The system print dialog before a page: on OK its printer is used for
    /// the rest of the run (not stored); false on Cancel.
    bool choosePrinterForRun();
    /// Page i of the list as the OK handler prints it, with its check box;
    /// false when printing must stop (a job could not be printed).
    bool printPage(int index);
    /// A page as the OK handler prints it, with a check box of the module's own.
    bool printPage(const PageDef &page, QCheckBox *box = nullptr);
    /// One job of a page with the current settings row's calibration; `sheets`
    /// is the number of sheets of its copy.
    bool runJob(const PageDef &page, int sheet = 1, int copy = 0, int printerCopies = 1, int sheets = 1);
    void setProgress(int value);
    void setProgressRange(int minimum, int maximum);
    QProgressBar *progressBar() const { return m_progress; }

public Q_SLOTS:
    /// "OK": prints the pages, then closes the window.
    void BtnOKClick();
    /// "Abbrechen": aborts a running job and closes the window.
    void SpeedButton2Click();
    /// "&Einrichten": the system print dialog; on OK its printer goes into
    /// `schnittst` of the main settings row.
    void Druckereinrichten1Click();
    /// "&Justieren": the printer-settings window, then the main settings row again.
    void DruckerJustieren1Click();

protected:
    /// The OK handler's work; true closes the window afterwards.
    virtual bool printAll();
    /// The system print dialog on the printer at that index; the chosen
    /// printer's index, or nothing when it is cancelled.
    virtual std::optional<int> choosePrinter(int current);
    /// Sets the page check boxes from their rules (the window's showing).
    virtual void updatePageBoxes();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QString mainRow() const;
    void updateStatus();
    void updateLabels();

    module::ModuleContext &m_context;
    PrintWindowDef m_def;
    std::unique_ptr<db::Table> m_document;
    std::unique_ptr<db::Table> m_positions;

private:
    void buildWindow();
    /// Sheets of one copy of a page.
    int sheetsOf(const PageDef &page);
    JobSink &sink();

    /// The file a job of this run goes to on the PDF target, empty for none.
    QString outputFileOfJob();

    int m_printerIndex = 0;
    QString m_outputFile;
    int m_jobsToFile = 0; ///< jobs of the running run that went to m_outputFile
    JobSink *m_sink = nullptr;
    std::unique_ptr<module::PositionList> m_items; ///< over m_positions, made on first use
    std::unique_ptr<PrinterJobSink> m_printerSink;
    PrintJob *m_job = nullptr;
    bool m_printing = false;
    bool m_abortRequested = false;
    bool m_stayOpen = false; ///< a prompt cancelled on a page with promptCancelStaysOpen
    QVector<QCheckBox *> m_pageBoxes;
    QVBoxLayout *m_options = nullptr;
    QLabel *m_belegNr = nullptr;
    QLabel *m_copies = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
};

/// A rule that holds when at least one of the fields holds text.
WindowRule anyFieldHasText(QStringList fields);

/// A form printed one sheet a copy, each copy a job of its own, after one
/// prompt, on its one settings row (which also selects the printer).
struct PromptedSheet {
    QString caption;
    QString objectName;
    QString settingsRow;
    QString prompt;
    QString jobTitle;
    /// Draws the sheet from the document, reporting its progress to the window's bar.
    void (*sheet)(Canvas &canvas, const db::Table &document, const Progress &progress) = nullptr;
    int progressMaximum = 100;
};
/// The print window of such a form; what else a form has it sets on the copy.
PrintWindowDef promptedSheetWindow(const PromptedSheet &form);

/// A print window that is its definition and nothing more, under the name of
/// its module: `using TfrmDgd_d = print::DeclaredPrintWindow<dgdPrintDef>;`.
template <const PrintWindowDef &(*Def)()> class DeclaredPrintWindow : public PrintWindowBase {
public:
    explicit DeclaredPrintWindow(module::ModuleContext &context, QWidget *parent = nullptr)
        : PrintWindowBase(context, Def(), parent) {}

    /// The pages and texts of the window.
    static const PrintWindowDef &printDef() { return Def(); }
};

} // namespace dvl::print
