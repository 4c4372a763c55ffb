#pragma once

#include "declaration/sheetchoice.h"
#include "module/positions.h"
#include "module/printwindowbase.h"
#include "print/pagefields.h"

#include <functional>
#include <memory>
#include <QVariantMap>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace dvl::declaration {

class DeclarationPrintWindow;

/// What a sheet routine of a declaration gets: the job (canvas, document),
/// the window, and the sheet number.
struct SheetRun {
    print::PageRun &page;
    DeclarationPrintWindow &window;
    int sheet = 1;
    /// On a continuation sheet: how far the current item is drawn below the
    /// first item's place (place k: k * itemSpacing).
    int itemOffset = 0;
};

/// A module's page routine of a continuation sheet's header: its sheet number
/// and the number of the pre-printed form.
using ContinuationHeaderPage = void (*)(print::Canvas &canvas, const db::Table &doc, int sheet,
                                        const QString &formNumber, const print::Progress &progress);
/// A module's page routine of one item of a continuation sheet, `offset`
/// below the first item's place.
using ContinuationItemPage = void (*)(print::Canvas &canvas, const QVariantMap &item, int offset,
                                      const print::Progress &progress);

/// The sheet routines that run those page routines on a sheet of the run.
std::function<void(SheetRun &)> continuationHeaderOf(ContinuationHeaderPage page);
std::function<void(SheetRun &, const QVariantMap &item)> continuationItemOf(ContinuationItemPage page);

/// A declaration printed on the single administrative document: a first sheet
/// with the document's boxes and item 1, continuation sheets with three
/// further items each. The window's sheet loop, its prompts and the form
/// number are data; the modules give the texts, the rows and the layouts.
struct DeclarationPrintDef {
    QString caption;
    QString firstRow;        ///< settings row of the first sheet (the main row)
    QString continuationRow; ///< settings row of the continuation sheets
    QString jobTitle;
    QSize clientSize;             ///< fixed client size; invalid: as the layout needs
    bool centredOnScreen = false; ///< shown in the middle of the screen

    QString promptFirst;             ///< before sheet 1 ("Alles", "Seite :")
    QString promptFirstRange;        ///< before sheet 1 of a range; empty: promptFirst
    QString promptContinuation;      ///< before the first continuation sheet
    QString promptContinuationRange; ///< the same in a range; empty: promptContinuation
    /// Every sheet is prompted and preceded by the set-up dialog, not only
    /// sheet 1 and the first continuation sheet of a run.
    bool promptEverySheet = false;
    /// The run follows the item cursor: the set-up dialog before every sheet
    /// (its Cancel keeps the printer), each copy prompted until one is
    /// confirmed, a Cancel skipping that copy and ending the run after the
    /// sheet's copies unless a later continuation copy is confirmed; "Seite :"
    /// prints nothing without items; the window closes after every run.
    bool followItemCursor = false;

    QString formNumberLabel = QStringLiteral("Nummmer - Einheitspapier:");
    QString formNumberTitle;  ///< title of the input box for the form number
    QString formNumberPrompt; ///< its prompt; empty: never asked, `Edit1` is printed as it stands
    /// The form number is asked before every continuation sheet and copy, not
    /// once per OK.
    bool formNumberEveryCopy = false;
    /// "Seite :" shows the set-up dialog first, then promptFirst whatever the
    /// sheet, and prints that sheet as often as the main row says.
    bool singleSheetAsFirst = false;

    /// A check box "VorabStempler" (`CheckBox1`): the first sheet goes on a
    /// master form stamped in advance, and its routine leaves out what that
    /// form carries.
    bool vorabStempler = false;

    EditVisibility editVisibility = EditVisibility::ByChoice;
    int itemSpacing = 595; ///< 0.1 mm from one item of a continuation sheet to the next
    module::PositionFields itemFields;

    /// The first sheet; `item` is the document's first item (empty without one).
    std::function<void(SheetRun &, const QVariantMap &item, int items)> firstSheet;
    /// The header of a continuation sheet.
    std::function<void(SheetRun &)> continuationHeader;
    /// One item of a continuation sheet, drawn `run.itemOffset` below the
    /// first item's place.
    std::function<void(SheetRun &, const QVariantMap &item)> continuationItem;
};

/// The print window of a declaration: the sheet choice, the form number
/// ("Edit1"), the module's options, and the loop over the chosen sheets.
/// Sheet 1 and the first continuation sheet of a run are prompted (OK: the
/// sheet's row and the printer set-up dialog; Cancel: nothing more is printed
/// and the window stays open), the form number is asked once per OK before the
/// first continuation sheet, and each sheet prints the copies of its own row.
/// A run stops by sheet number: at the last chosen sheet, in "Alles" and a
/// range also at the sheet with the last item.
class DeclarationPrintWindow : public print::PrintWindowBase {
    Q_OBJECT
public:
    DeclarationPrintWindow(module::ModuleContext &context, DeclarationPrintDef def,
                           QWidget *parent = nullptr);
    ~DeclarationPrintWindow() override;

    const DeclarationPrintDef &declaration() const { return m_decl; }
    SheetChoice *RadioGroup1 = nullptr;
    QLineEdit *Edit1 = nullptr;     ///< the number of the pre-printed form
    QLabel *Label4 = nullptr;       ///< its caption
    QCheckBox *CheckBox1 = nullptr; ///< "VorabStempler", where the declaration offers it

    /// "VorabStempler" is offered and ticked.
    bool vorabStempler() const;

    /// Stored items of the document (counted on showing).
    int itemCount() const { return m_itemCount; }
    int sheetCount() const { return RadioGroup1->sheetCount(); }
    /// The items of the list's document, for the sheet routines.
    module::PositionList &items() { return *m_items; }

    bool findDocument(int belegNr) override;

protected:
    bool printAll() override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    /// The prompt, then the sheet's row and the set-up dialog; false on Cancel.
    bool prepare(const QString &prompt, int sheet);
    /// The copies of one sheet, each one job; false when printing must stop.
    bool printSheet(int sheet);
    /// The run by the item cursor (followItemCursor).
    bool printByItemCursor(const SheetRange &range);
    /// One copy of a sheet, on its own row, with the form number before it.
    bool printCopy(int sheet, int copy);
    /// "Seite :" of singleSheetAsFirst.
    bool printSingleSheet(int sheet);
    QString rowOf(int sheet) const;
    void countItems();

    DeclarationPrintDef m_decl;
    std::unique_ptr<module::PositionList> m_items;
    print::PageDef m_firstPage;
    print::PageDef m_continuationPage;
    int m_itemCount = 0;
    bool m_formNumberAsked = false;
};

} // namespace dvl::declaration
