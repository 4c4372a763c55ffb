#pragma once

#include "declaration/boxedits.h"
#include "declaration/countboxes.h"
#include "declaration/goodsbox.h"
#include "module/entrywindow.h"
#include "module/positioneditor.h"

#include <QSize>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QScrollArea;

namespace dvl::declaration {

/// When the entry window stores the document's pending edits besides closing
/// and printing.
enum class DocumentStore {
    AfterItemWindow, ///< when the item window of an Insert or Edit closes
    AfterItemButtons ///< after each Insert, Delete and Edit, once the boxes are right
};

/// The entry window of a declaration on the single administrative document, as
/// data. The form is laid out in the order Tab walks it: the boxes above the
/// goods, box 31 with the items, the boxes below.
struct DeclarationForm {
    QString objectName;
    QSize sheetSize;  ///< of the form sheet in the scroll box
    QSize clientSize; ///< of the window, centred on the screen
    QVector<ui::FormBoxDef> upperBoxes;
    /// Boxes 3 and 5, kept with the items; their fields get the count edits.
    CountBoxes counts;
    /// Fields of the table with an edit that is never shown.
    QStringList hiddenFields;
    GoodsBox goods;
    QVector<ui::FormBoxDef> lowerBoxes;
    /// After Insert, Delete and Edit the boxes are put right where they differ
    /// from the stored items (an Edit or a declined Delete on a document whose
    /// boxes were left behind); Insert and Delete write them with the items.
    bool rewriteCounts = false;
    DocumentStore store = DocumentStore::AfterItemWindow;
};

/// The window of a DeclarationForm: one scroll box holding the form sheet,
/// each edit named after its field and as wide as it, the count edits red and
/// read-only, the goods as a grid with its item buttons over the item window.
/// A module subclasses it for what only its form has.
class DeclarationWindow : public module::EntryWindow {
    Q_OBJECT
public:
    DeclarationWindow(module::ModuleContext &context, DeclarationForm form, QWidget *parent = nullptr);

    module::PositionEditor &items() { return *m_items; }

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;
    /// The edits of boxes 3 and 5, by field.
    CountEdits countEdits;

protected:
    /// Boxes 3 and 5 as the row holds them, then the start at the form's first edit.
    void afterFormCreate() override;
    /// The form sheet, for the controls a module adds after the lower boxes.
    QWidget *sheet() const { return m_sheet; }
    /// Shows what the document's row holds in boxes 3 and 5.
    void showCountBoxes();

private:
    void buildForm();
    /// After an item button: the boxes put right, then the document stored,
    /// as the form says.
    void keepDocument(module::NavButton which);

    DeclarationForm m_form;
    QWidget *m_sheet = nullptr;
    QLineEdit *m_firstEdit = nullptr;
    module::PositionEditor *m_items = nullptr;
};

} // namespace dvl::declaration
