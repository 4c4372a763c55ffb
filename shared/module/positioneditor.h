#pragma once

#include "grid/tdbgridplus.h"
#include "module/positions.h"
#include "ui/fieldbinder.h"
#include "ui/formbuilder.h"
#include "ui/messages.h"

#include <functional>
#include <memory>
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

namespace dvl::module {

/// The buttons of a position navigator, in their order on it.
enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit };

/// Seven buttons First, Prior, Next, Last, Insert, Delete, Edit. The
/// navigator itself only reports presses; a PositionEditor carries them out.
class PositionNavigator : public QWidget {
    Q_OBJECT
public:
    explicit PositionNavigator(QWidget *parent = nullptr);
    QToolButton *button(NavButton which) const;

Q_SIGNALS:
    void pressed(dvl::module::NavButton which);

private:
    QToolButton *m_buttons[7] = {};
};

/// Base of the modal window in which one position is edited: controls bound
/// to the current row of the entry window's position table, a menu
/// "&Schließen", Enter moving to the next control. Closing it in any way
/// stores the row; when that fails it says so and asks whether to close
/// without storing (Yes drops the typing, No keeps the window open).
class ItemWindow : public QDialog {
    Q_OBJECT
public:
    ItemWindow(db::Table &positions, QWidget *parent = nullptr);
    ~ItemWindow() override;

    db::Table &positions() { return m_positions; }
    ui::FieldBinder &binder() { return *m_binder; }
    QAction *Schlieen1 = nullptr; ///< "&Schließen"

    /// Stores the position row when it is being edited (through the position
    /// list where one is set, with its change hook); false with a message.
    bool FormCloseQuery();
    /// The list whose store() closing the window runs (set by PositionEditor).
    void setPositionList(PositionList *list) { m_list = list; }
    void done(int result) override;

protected:
    /// The area below the menu, where a subclass puts its controls.
    QWidget *form() const { return m_form; }
    /// Sizes the window so that the area below the menu is width x height, centred.
    void setClientSizeCentred(int width, int height);
    QLabel *addLabel(const QString &text, const QRect &geometry);
    /// A bound single-line edit in the edit font ("Courier New", 13 pixels),
    /// on the form or on another parent (a group box, a scrolled sheet).
    QLineEdit *addEdit(const QString &field, const QRect &geometry);
    QLineEdit *addEdit(QWidget *parent, const QString &field, const QRect &geometry);
    /// A builder of controls on `parent` (the form when not given) over the
    /// position binder, in the edit font unless the look gives one.
    ui::FormBuilder formBuilder(ui::FormBuilder::Look look = {}, QWidget *parent = nullptr);

private:
    db::Table &m_positions;
    PositionList *m_list = nullptr;
    std::unique_ptr<ui::FieldBinder> m_binder;
    QWidget *m_form = nullptr;
};

/// Creates a module's item window over the position table.
using ItemWindowFactory = std::function<std::unique_ptr<ItemWindow>(db::Table &positions, QWidget *parent)>;

/// How a PositionEditor behaves where modules differ. Every option is off by
/// default, which gives the navigator as it comes.
struct PositionEditorOptions {
    /// Hints of the seven buttons in their order; empty: the navigator's own.
    QStringList hints;
    /// Enter (Return) in the grid acts as Edit.
    bool enterEdits = false;
    /// The Insert key in the grid acts as Insert (the navigator's buttons take
    /// no focus, so this is the keyboard's way to a new position).
    bool insertKeyAdds = false;
    /// The buttons of "Datensatz löschen?"; OK deletes where they hold it, else Yes.
    MsgButtons deleteButtons = MsgButton::Yes | MsgButton::No;
    /// Edit with no position opens nothing (instead of acting as Insert); the
    /// press is still reported as Edit.
    bool editWithoutItemOpensNothing = false;
    /// After a deletion the first position is the current one.
    bool firstAfterDelete = false;
    /// Values a new position is stored with (PositionList::setStartValues).
    QVariantMap startValues;
};

/// The item buttons of the windows whose seven buttons carry hints of their
/// own ("Erste Position" ... "Position hinzufügen", then `current` followed by
/// "Position löschen" and "Position bearbeiten"): Enter in the grid as Edit,
/// OK and Cancel to the delete question, the first position current after a
/// deletion.
PositionEditorOptions itemButtonOptions(const QString &current);

/// The position list of an entry window: the grid over the current
/// document's positions (whole rows, no editing, double click = Edit), the
/// navigator, and the item window. A press runs the navigator's own action
/// first (moving; Insert: a new position at the end, stored at once; Delete:
/// "Datensatz löschen?" and the renumbering), then for Insert and Edit the
/// item window with the hooks around it, then navigatorClicked for the
/// module's own upkeep. Edit on an empty list acts as Insert (unless the
/// options say it opens nothing).
class PositionEditor : public QObject {
    Q_OBJECT
public:
    /// `window` parents the item window and the messages.
    PositionEditor(db::Table &positions, QWidget *window, PositionFields fields = {},
                   PositionEditorOptions options = {});
    ~PositionEditor() override;

    PositionList &list() { return m_list; }
    db::Table &table() { return m_list.table(); }

    /// Creates the grid at that place; no columns: every field of the table.
    grid::TDBGridPlus *makeGrid(QWidget *parent, const QRect &geometry,
                                const QVector<grid::TColumn> &columns = {});
    /// Creates the navigator at that place.
    PositionNavigator *makeNavigator(QWidget *parent, const QRect &geometry);
    grid::TDBGridPlus *grid() const { return m_grid; }
    PositionNavigator *navigator() const { return m_navigator; }

    void setItemWindow(ItemWindowFactory factory) { m_factory = std::move(factory); }
    /// Runs after the item window is created and before it shows (fill labels, carry amounts).
    std::function<void(ItemWindow &, NavButton)> beforeItemWindow;
    /// Runs after the item window closed and stored its row (totals, box values).
    std::function<void(NavButton)> afterItemWindow;

    /// A press of a navigator button, as the user makes it.
    void press(NavButton which);
    /// The item window while it is open (tests and hooks), else nullptr.
    ItemWindow *openItemWindow() const { return m_open; }
    const PositionEditorOptions &options() const { return m_options; }

Q_SIGNALS:
    /// After a press was carried out (the module's DBNavigator1Click); Delete
    /// reports also when the question was answered No. Edit on an empty list
    /// reports Insert.
    void navigatorClicked(dvl::module::NavButton which);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showItemWindow(NavButton which);
    void updateButtons();

    PositionList m_list;
    QPointer<QWidget> m_window;
    QPointer<grid::TDBGridPlus> m_grid;
    QPointer<PositionNavigator> m_navigator;
    ItemWindowFactory m_factory;
    ItemWindow *m_open = nullptr;
    PositionEditorOptions m_options;
};

} // namespace dvl::module
