/*
 * Turns a DeclarationForm into a working entry window and then keeps the document's row in step
 * with its goods items. The constructor sets up the scroll box and the sheet, which buildForm
 * fills from top to bottom while it wires the signals. Record changes flow back into the count
 * edits, and item buttons or a closing item window lead to a post of the master table, as the
 * form's settings choose.
 */
#include "declaration/declarationwindow.h"

#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QLineEdit>
#include <QScrollArea>

namespace dvl::declaration {

DeclarationWindow::DeclarationWindow(module::ModuleContext &context, DeclarationForm form, QWidget *parent)
    : EntryWindow(context, parent), m_form(std::move(form)) {
    setObjectName(m_form.objectName);
    ScrollBox1 = ui::addVerticalScrollBox(this);
    m_sheet = ui::addFormSheet(ScrollBox1, m_form.sheetSize);
    ui::keepFocusInView(ScrollBox1);
    buildForm();
    setClientSizeCentred(m_form.clientSize.width(), m_form.clientSize.height());
    // Has to follow buildForm, which hands out the address of m_firstEdit; before that the pointer
    // is still null.
    setStartControl(m_firstEdit);
}

void DeclarationWindow::afterFormCreate() {
    showCountBoxes();
    EntryWindow::afterFormCreate();
}

void DeclarationWindow::showCountBoxes() {
    countEdits.show(master());
}

void DeclarationWindow::buildForm() {
    QWidget *const sheet = m_sheet;
    const QFont titleFont = ui::formFont(QStringLiteral("Arial"), 11);
    QStringList counted;
    for (const CountBox &box : m_form.counts.boxes)
        counted << box.field;
    const ui::FormEdits edits = declarationEdits(
        master().def(), sheet, editFont(), counted, countEdits,
        [this, sheet](const QString &field, const QRect &geometry) {
            return addEdit(sheet, field, geometry);
        },
        &m_firstEdit);
    // The form is walked as the paper is read: Tab reaches the goods after the upper boxes.
    ui::addFormBoxes(sheet, m_form.upperBoxes, titleFont, edits);
    connect(&master(), &db::Table::recordChanged, this, &DeclarationWindow::showCountBoxes);
    for (const QString &field : m_form.hiddenFields)
        addEdit(sheet, field, {0, 0, 10, edits.lineHeight})->hide();

    const GoodsControls goods = addGoodsBox(this, sheet, *positions(), m_form.goods, titleFont);
    m_items = goods.items;
    DBGrid1 = goods.grid;
    DBNavigator1 = goods.navigator;
    keepCountBoxes(m_items->list(), master(), m_form.counts);
    // Either setting alone needs the slot, so keepDocument tests both again for itself.
    if (m_form.rewriteCounts || m_form.store == DocumentStore::AfterItemButtons)
        connect(m_items, &module::PositionEditor::navigatorClicked, this, &DeclarationWindow::keepDocument);
    if (m_form.store == DocumentStore::AfterItemWindow) {
        // Closing the item window stores the declaration's pending edits too.
        m_items->afterItemWindow = [this](module::NavButton) {
            // Without pending edits there is nothing to post; lastError is read right after the
            // failed post it describes.
            if (master().isEditing() && !master().post()) showPostError(master().lastError());
        };
    }

    ui::addFormBoxes(sheet, m_form.lowerBoxes, titleFont, edits);
}

void DeclarationWindow::keepDocument(module::NavButton which) {
    using module::NavButton;
    if (which != NavButton::Insert && which != NavButton::Delete && which != NavButton::Edit) return;
    if (m_form.rewriteCounts) {
        QString error;
        // A failed rewrite ends here, before the post below, so this call does not store a
        // document whose count boxes could not be put right.
        if (!rewriteCountBoxes(m_items->list(), master(), m_form.counts, &error)) {
            showPostError(error);
            return;
        }
    }
    if (m_form.store == DocumentStore::AfterItemButtons && master().isEditing() && !master().post())
        showPostError(master().lastError());
}

} // namespace dvl::declaration
