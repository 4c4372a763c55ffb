#pragma once

#include "db/tabledef.h"
#include "module/entrywindow.h"
#include "module/moduledef.h"
#include "module/printwindowbase.h"
#include "print/canvas.h"
#include "print/pagefields.h"
#include "print/placedfields.h"
#include "ui/clickbox.h"
#include "ui/formbuilder.h"

#include <functional>
#include <map>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QScrollArea;

/// One-sheet forms of customs procedures without items: one table, one
/// scrolling copy of the paper form with click boxes on one-character text
/// fields, a print window without prompt and one page of items at their sheet
/// positions. A program declares its differences in a SheetForm.
namespace dvl::sheetform {

/// The items of the page in drawing order; after a group the progress bar
/// moves to `progress` (0: not moved).
struct SheetGroup {
    print::PlacedFields items;
    int progress = 0;
};

class SheetWindow;
class SheetBuilder;

/// What one program of the pattern is made of.
struct SheetForm {
    QString appTitle;
    QString caption; ///< of the entry window; the print jobs' title too
    QString manualStartLine;
    QString database;
    QString alias;
    QString settingsRow; ///< the one settings row
    std::function<const db::TableDef &()> table;
    QString objectName; ///< of the entry window
    QSize clientSize;   ///< of the entry window
    QSize sheetSize;    ///< of the form sheet in its scroll box
    QString firstField; ///< has the focus when the window opens
    std::function<void(SheetBuilder &)> build;
    QString printCaption;
    QString printObjectName;
    QSize printClientSize;
    std::function<const QVector<SheetGroup> &()> page;
};

/// The program of a form: constants, table, settings row; windows to be set.
module::ModuleDef moduleBase(const SheetForm &form);
/// The program of a form with its entry and print window classes.
template <class Entry, class Print> module::ModuleDef moduleOf(const SheetForm &form) {
    module::ModuleDef def = moduleBase(form);
    def.makeEntryWindow = [](module::ModuleContext &c) -> std::unique_ptr<module::EntryWindow> {
        return std::make_unique<Entry>(c);
    };
    def.makePrintWindow = [](module::ModuleContext &c,
                             QWidget *parent) -> std::unique_ptr<print::PrintWindowBase> {
        return std::make_unique<Print>(c, parent);
    };
    return def;
}

/// The page: every item its field's text; progress after each group as the
/// form says.
void drawSheet(print::Canvas &canvas, const db::Table &doc, const QVector<SheetGroup> &groups,
               const print::Progress &progress = {});

/// Entry window of a form: the menu, the status bar and one scroll box with
/// the form sheet. Check boxes are click boxes that write "X" and the empty
/// text; on entering they and their caption labels turn navy with white text,
/// on leaving button face with blue text.
class SheetWindow : public module::EntryWindow {
    Q_OBJECT
public:
    SheetWindow(module::ModuleContext &context, const SheetForm &form, QWidget *parent = nullptr);

    const SheetForm &form() const { return m_form; }
    QScrollArea *ScrollBox1 = nullptr;
    /// `DBCheckBox<n>` by n.
    std::map<int, ui::ClickBox *> DBCheckBox;
    /// Labels with a name of their own (`Label20` ...) by name.
    std::map<QString, QLabel *> labels;

    ui::ClickBox *checkBox(int number) const;
    QLabel *label(const QString &name) const;

private:
    friend class SheetBuilder;
    const SheetForm &m_form;
    QWidget *m_sheet = nullptr;
};

/// Places texts and bound controls on the form sheet of a SheetWindow.
class SheetBuilder {
public:
    SheetBuilder(SheetWindow &window, QWidget *sheet);

    /// A printed text of the form, black (bold for headings).
    QLabel *text(const QString &text, const QRect &geometry, int pixels = 11, bool bold = false);
    /// A caption of a field: blue.
    QLabel *caption(const QString &text, const QRect &geometry, int pixels = 11);
    /// A caption label of a check box, named: a click on it clicks the box.
    QLabel *namedCaption(const QString &name, const QString &text, const QRect &geometry);
    /// An edit of a field, as wide as the field is long (at most maxWidth).
    QLineEdit *edit(const QString &field, int x, int y, int maxWidth = 0);
    /// Edits of the fields one under another, `step` apart.
    void lines(const QStringList &fields, int x, int y, int step = 22, int maxWidth = 0);
    /// Check box `DBCheckBox<number>` on a field, with its caption or with a
    /// caption label beside it (`label`, made by namedCaption).
    ui::ClickBox *check(int number, const QString &field, const QString &caption, const QRect &geometry,
                        QLabel *label = nullptr, const ui::ClickValues &values = {});
    /// A frame of the form.
    void frame(const QRect &geometry);

private:
    SheetWindow &m_window;
    QWidget *m_sheet;
    ui::FormBuilder m_form;
};

/// The print window of a form: "BelegNr. :", "Anzahl Kopien : ", OK and
/// Abbrechen; OK prints the page `Anzahl_Kopien` times, each copy a job of
/// its own, without prompt, and closes the window.
class SheetPrintWindow : public print::PrintWindowBase {
    Q_OBJECT
public:
    SheetPrintWindow(module::ModuleContext &context, const SheetForm &form, QWidget *parent = nullptr);

    static print::PrintWindowDef printDef(const SheetForm &form);
};

} // namespace dvl::sheetform
