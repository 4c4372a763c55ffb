#include "module/positioneditor.h"

#include "ui/enterkey.h"
#include "ui/messages.h"
#include "ui/placement.h"
#include "ui/scrollbox.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace dvl::module {
namespace {

struct ButtonLook {
    NavButton which;
    const char *name;
    const char *glyph;
    const char *hint;
};

// The order here is the order on screen, from left to right. Lookup does not depend on it, because
// the constructor files each button under its own NavButton value.
const ButtonLook looks[] = {
    {NavButton::First, "First", "|◄", "Erster Datensatz"},
    {NavButton::Prior, "Prior", "◄", "Vorheriger Datensatz"},
    {NavButton::Next, "Next", "►", "Nächster Datensatz"},
    {NavButton::Last, "Last", "►|", "Letzter Datensatz"},
    {NavButton::Insert, "Insert", "+", "Datensatz einfügen"},
    {NavButton::Delete, "Delete", "–", "Datensatz löschen"},
    {NavButton::Edit, "Edit", "▲", "Datensatz bearbeiten"},
};

} // namespace

// --- Navigator ---------------------------------------------------------------

PositionNavigator::PositionNavigator(QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const ButtonLook &look : looks) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(look.name));
        button->setText(QString::fromUtf8(look.glyph));
        button->setToolTip(QString::fromUtf8(look.hint));
        button->setAutoRaise(true);
        // As the platform's navigator: the buttons are no stops of the Tab key.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(button);
        m_buttons[int(look.which)] = button;
        // The button's value is copied into the handler, since the loop's reference is gone when
        // the click comes.
        connect(button, &QToolButton::clicked, this, [this, which = look.which] { Q_EMIT pressed(which); });
    }
}

QToolButton *PositionNavigator::button(NavButton which) const {
    return m_buttons[int(which)];
}

// --- Item window -------------------------------------------------------------

ItemWindow::ItemWindow(db::Table &positions, QWidget *parent)
    : QDialog(parent), m_positions(positions), m_binder(std::make_unique<ui::FieldBinder>(positions)) {
    setModal(true);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The dialog always takes the size its layout asks for, so the fixed size of the form decides
    // the window's size and the user cannot drag it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto *menu = new QMenuBar(this);
    Schlieen1 = menu->addAction(QStringLiteral("&Schließen"));
    Schlieen1->setObjectName(QStringLiteral("Schlieen1"));
    connect(Schlieen1, &QAction::triggered, this, &QDialog::close);
    root->setMenuBar(menu);
    m_form = new QWidget(this);
    root->addWidget(m_form);
    ui::installEnterNavigation(this);
}

ItemWindow::~ItemWindow() = default;

// The form is sized first and the dialog adjusted to it, because centring needs the final outer
// size.
void ItemWindow::setClientSizeCentred(int width, int height) {
    m_form->setFixedSize(width, height);
    adjustSize();
    ui::centreOnScreen(this);
}

QLabel *ItemWindow::addLabel(const QString &text, const QRect &geometry) {
    auto *label = new QLabel(text, m_form);
    label->setGeometry(geometry);
    return label;
}

QLineEdit *ItemWindow::addEdit(const QString &field, const QRect &geometry) {
    return addEdit(m_form, field, geometry);
}

QLineEdit *ItemWindow::addEdit(QWidget *parent, const QString &field, const QRect &geometry) {
    return ui::addBoundEdit(*m_binder, parent, field, geometry, ui::formEditFont());
}

ui::FormBuilder ItemWindow::formBuilder(ui::FormBuilder::Look look, QWidget *parent) {
    if (!look.editFont.resolveMask()) look.editFont = ui::formEditFont();
    return ui::FormBuilder(*m_binder, parent ? parent : m_form, std::move(look));
}

// True means the window may close: either nothing is being edited or the row was stored. With a
// position list the row is stored through it, otherwise directly by the table; the error is read
// from whichever of the two was used.
bool ItemWindow::FormCloseQuery() {
    if (!m_positions.isEditing()) return true;
    if (m_list ? m_list->store() : m_positions.post()) return true;
    showStoreError(m_list ? m_list->lastError() : m_positions.lastError(), this);
    return false;
}

void ItemWindow::done(int result) {
    // Escape, the close box and the menu all end here: the row is stored first.
    // When it cannot be, the user may still close and drop the typing.
    if (!FormCloseQuery()) {
        if (!askCloseWithoutStoring(this)) return;
        m_positions.cancel();
    }
    QDialog::done(result);
}

// --- Position editor ---------------------------------------------------------

PositionEditorOptions itemButtonOptions(const QString &current) {
    return {.hints = {QStringLiteral("Erste Position"), QStringLiteral("Vorherige Position"),
                      QStringLiteral("Nächste Position"), QStringLiteral("Letzte Position"),
                      QStringLiteral("Position hinzufügen"), current + QStringLiteral(" Position löschen"),
                      current + QStringLiteral(" Position bearbeiten")},
            .enterEdits = true,
            .deleteButtons = MsgButton::Ok | MsgButton::Cancel,
            .firstAfterDelete = true};
}

PositionEditor::PositionEditor(db::Table &positions, QWidget *window, PositionFields fields,
                               PositionEditorOptions options)
    : QObject(window), m_list(positions, std::move(fields)), m_window(window), m_options(std::move(options)) {
    m_list.setStartValues(m_options.startValues);
    connect(&positions, &db::Table::recordChanged, this, &PositionEditor::updateButtons);
    connect(&positions, &db::Table::stateChanged, this, &PositionEditor::updateButtons);
}

PositionEditor::~PositionEditor() = default;

grid::TDBGridPlus *PositionEditor::makeGrid(QWidget *parent, const QRect &geometry,
                                            const QVector<grid::TColumn> &columns) {
    auto *grid = new grid::TDBGridPlus(parent);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setGeometry(geometry);
    grid->setDataSource(&table());
    if (!columns.isEmpty()) grid->setColumns(columns);
    grid->setDefaultRowHeight(18);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole rows, no cells to visit: Tab goes on to the next control of the form.
    grid->setTabKeyNavigation(false);
    // A double click acts as Edit anywhere in the grid, on an empty list too.
    grid->viewport()->installEventFilter(this);
    // Enter stays with the grid instead of moving on to the next control.
    if (m_options.enterEdits) ui::setKeepsEnter(grid, true);
    if (m_options.enterEdits || m_options.insertKeyAdds) grid->installEventFilter(this);
    m_grid = grid;
    return grid;
}

bool PositionEditor::eventFilter(QObject *watched, QEvent *event) {
    // The event's type first: the grid's own pointer is looked at only for
    // the two events handled here, never while the grid is being destroyed.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonDblClick && m_grid && watched == m_grid->viewport() &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        press(NavButton::Edit);
        return true;
    }
    if (type == QEvent::KeyPress && m_options.insertKeyAdds && m_grid && watched == m_grid.data()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Insert && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            press(NavButton::Insert);
            return true;
        }
    }
    if (type == QEvent::KeyPress && m_options.enterEdits && m_grid && watched == m_grid.data()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            press(NavButton::Edit);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

PositionNavigator *PositionEditor::makeNavigator(QWidget *parent, const QRect &geometry) {
    auto *navigator = new PositionNavigator(parent);
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    navigator->setGeometry(geometry);
    connect(navigator, &PositionNavigator::pressed, this, &PositionEditor::press);
    // Hints are matched by position to the NavButton values. A list of three replaces the first
    // three tool tips and leaves the other four; entries past the seventh are ignored.
    for (int i = 0; i < m_options.hints.size() && i < 7; ++i)
        navigator->button(NavButton(i))->setToolTip(m_options.hints.at(i));
    m_navigator = navigator;
    // The table may already stand on a row, so the buttons are set now instead of waiting for its
    // next signal.
    updateButtons();
    return navigator;
}

void PositionEditor::updateButtons() {
    if (!m_navigator) return;
    db::Table &t = table();
    const bool rows = t.isOpen() && !t.isEmpty();
    const bool document = !m_list.document().isNull();
    // Record numbers count from 0. With three rows, row 0 turns off First and Prior, and row 2
    // turns off Next and Last; a single row turns off all four.
    m_navigator->button(NavButton::First)->setEnabled(rows && t.recNo() > 0);
    m_navigator->button(NavButton::Prior)->setEnabled(rows && t.recNo() > 0);
    m_navigator->button(NavButton::Next)->setEnabled(rows && t.recNo() < t.recordCount() - 1);
    m_navigator->button(NavButton::Last)->setEnabled(rows && t.recNo() < t.recordCount() - 1);
    m_navigator->button(NavButton::Insert)->setEnabled(document);
    m_navigator->button(NavButton::Delete)->setEnabled(rows);
    // Edit needs a document but no row, because press() can turn it into an insertion on an empty
    // list.
    m_navigator->button(NavButton::Edit)->setEnabled(document);
}

void PositionEditor::press(NavButton which) {
    db::Table &t = table();
    // While an item window is open, further presses are dropped, so a second window cannot start
    // on the same table.
    if (m_open || !t.isOpen()) return;
    // Edit without a position would leave a row without its number: it adds
    // one, or opens nothing where the module says so.
    const bool nothingToEdit = which == NavButton::Edit && t.isEmpty();
    // From here on the press counts as Insert, also for the item window hooks and the signal at
    // the end.
    if (nothingToEdit && !m_options.editWithoutItemOpensNothing) which = NavButton::Insert;
    switch (which) {
    case NavButton::First:
        t.first();
        break;
    case NavButton::Prior:
        t.prior();
        break;
    case NavButton::Next:
        t.next();
        break;
    case NavButton::Last:
        t.last();
        break;
    case NavButton::Insert:
        // A refused insertion leaves at once: no item window opens and navigatorClicked is not
        // sent.
        if (!m_list.insert()) {
            showMessage(MsgKind::Error, m_list.lastError(), MsgButton::Ok, m_window);
            return;
        }
        showItemWindow(which);
        break;
    case NavButton::Delete:
        if (t.isEmpty()) return;
        // OK deletes where the question offers it, else Yes.
        if (const MsgButton yes =
                m_options.deleteButtons.testFlag(MsgButton::Ok) ? MsgButton::Ok : MsgButton::Yes;
            showMessage(MsgKind::Confirmation, QStringLiteral("Datensatz löschen?"), m_options.deleteButtons,
                        m_window) == yes) {
            if (!m_list.removeCurrent())
                showMessage(MsgKind::Error, m_list.lastError(), MsgButton::Ok, m_window);
            else if (m_options.firstAfterDelete)
                t.first();
        }
        break;
    case NavButton::Edit:
        if (!nothingToEdit) showItemWindow(which);
        break;
    }
    updateButtons();
    // Sent after the work is done, also when the user declined the deletion or Edit had nothing to
    // open.
    Q_EMIT navigatorClicked(which);
}

void PositionEditor::showItemWindow(NavButton which) {
    if (!m_factory) return;
    std::unique_ptr<ItemWindow> window = m_factory(table(), m_window);
    if (!window) return;
    window->setPositionList(&m_list);
    if (beforeItemWindow) beforeItemWindow(*window, which);
    m_open = window.get();
    window->exec();
    m_open = nullptr;
    window.reset();
    // A window that stored nothing of its own still leaves no pending edit behind.
    if (table().isEditing() && !m_list.store()) showStoreError(m_list.lastError(), m_window);
    if (afterItemWindow) afterItemWindow(which);
    // The clerk goes on in the list: the form stays where it was scrolled to,
    // whatever control had the focus before the window opened.
    if (m_grid && m_grid->isVisible()) ui::focusKeepingScroll(m_grid);
}

} // namespace dvl::module
