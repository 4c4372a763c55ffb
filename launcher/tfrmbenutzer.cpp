/*
 * Builds the user administration window and keeps three views of one record in step: the grid, the
 * edit boxes and the db::Table cursor. Edits go through fieldEdited into the table; leaving the
 * row or closing calls storePending, whose post() hashes a typed password and then rebuilds the
 * grid. Cursor moves come back through recordChanged to showRecord. m_updating marks changes the
 * window makes itself, so that selecting a grid row in code is not taken for a click, and
 * m_keepTyping protects typed text while a record is appended.
 */
#include "tfrmbenutzer.h"

#include "db/shareddb.h"
#include "db/table.h"
#include "passwords.h"
#include "ui/messages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace dvl;

namespace {

// These names serve as SQL columns, as grid titles and as labels beside the boxes, so a changed
// text changes the table access as well.
const QString kKurzname = QStringLiteral("Kurzname");
const QString kName = QStringLiteral("Name");
const QString kVorname = QStringLiteral("Vorname");
const QString kPasswort = QStringLiteral("Passwort");
const QString kFunktion = QStringLiteral("Funktion");

// Grid columns, in order.
const QString *gridFields[] = {&kKurzname, &kName, &kVorname, &kFunktion};

} // namespace

TfrmBenutzer::TfrmBenutzer(db::Database &sharedDb, QWidget *parent) : QDialog(parent), m_db(sharedDb) {
    setWindowTitle(QStringLiteral("Benutzerverwaltung"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *menu = new QMenuBar(this);
    actSchliessen = menu->addAction(QStringLiteral("Schließen"), this, &QDialog::close);
    layout->setMenuBar(menu);
    auto *client = new QWidget(this);
    client->setFixedSize(449, 372);
    layout->addWidget(client);

    DBGrid1 = new QTableView(client);
    DBGrid1->setGeometry(8, 8, 433, 161);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    QFont titleFont(QStringLiteral("Arial"), 8);
    DBGrid1->horizontalHeader()->setFont(titleFont);
    DBGrid1->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: red; }"));
    m_gridModel = new QStandardItemModel(0, 4, this);
    for (int c = 0; c < 4; ++c)
        m_gridModel->setHeaderData(c, Qt::Horizontal, *gridFields[c]);
    // setModel gives the view a new selection model, so the connection below has to come after it.
    DBGrid1->setModel(m_gridModel);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { gridRowChanged(current.row()); });

    struct NavDef {
        QStyle::StandardPixmap icon;
        const char *hint;
    };
    // The entries must stand in the order of NavButton, because the loop turns the index i
    // straight into a button: i = 4 is Insert and has the icon and hint for inserting.
    const NavDef navDefs[] = {{QStyle::SP_MediaSkipBackward, "Erster Datensatz"},
                              {QStyle::SP_MediaSeekBackward, "Vorheriger Datensatz"},
                              {QStyle::SP_MediaSeekForward, "Nächster Datensatz"},
                              {QStyle::SP_MediaSkipForward, "Letzter Datensatz"},
                              {QStyle::SP_FileDialogNewFolder, "Datensatz einfügen"},
                              {QStyle::SP_TrashIcon, "Datensatz löschen"},
                              {QStyle::SP_FileDialogDetailedView, "Datensatz bearbeiten"}};
    for (int i = 0; i < 7; ++i) {
        auto *button = new QToolButton(client);
        button->setGeometry(8 + i * 32, 174, 32, 25);
        button->setIcon(style()->standardIcon(navDefs[i].icon));
        button->setToolTip(QString::fromUtf8(navDefs[i].hint));
        connect(button, &QToolButton::clicked, this, [this, i] { DBNavigator1Click(NavButton(i)); });
        m_nav[i] = button;
    }

    const QFont editFont(QStringLiteral("Courier New"), 10);
    auto addEdit = [&](const QString &caption, int y, int maxLength) {
        auto *label = new QLabel(caption, client);
        label->setGeometry(8, y + 3, 80, 16);
        auto *edit = new QLineEdit(client);
        edit->setGeometry(96, y, 257, 21);
        edit->setFrame(false);
        edit->setFont(editFont);
        edit->setMaxLength(maxLength);
        label->setBuddy(edit);
        return edit;
    };
    edKurzname = addEdit(kKurzname, 210, 25);
    edName = addEdit(kName, 236, 25);
    edVorname = addEdit(kVorname, 262, 25);
    // At most as long as the login dialog's box takes, so that it can be typed there.
    edPasswort = addEdit(kPasswort, 288, MaxPlainPasswordLength);
    edPasswort->setEchoMode(QLineEdit::Password);
    edPasswort->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    rgFunktion = new QGroupBox(kFunktion, client);
    rgFunktion->setGeometry(8, 316, 345, 49);
    rbAnwender = new QRadioButton(QStringLiteral("Anwender"), rgFunktion);
    rbAnwender->setGeometry(16, 20, 120, 20);
    rbSystemverwalter = new QRadioButton(QStringLiteral("Systemverwalter"), rgFunktion);
    rbSystemverwalter->setGeometry(160, 20, 160, 20);
    // The ids are the numbers stored in Funktion: 0 for Anwender, 1 for Systemverwalter.
    // showRecord reads the same numbers back, and the main window looks for 1 when it asks whether
    // an administrator exists.
    m_funktion = new QButtonGroup(this);
    m_funktion->addButton(rbAnwender, 0);
    m_funktion->addButton(rbSystemverwalter, 1);

    // textEdited and idClicked answer to the user, not to setText or setChecked, so showing a
    // record does not write it back. The password box passes an empty field name: the record goes
    // into edit state without the plain text reaching the table.
    connect(edKurzname, &QLineEdit::textEdited, this,
            [this](const QString &t) { fieldEdited(kKurzname, t); });
    connect(edName, &QLineEdit::textEdited, this, [this](const QString &t) { fieldEdited(kName, t); });
    connect(edVorname, &QLineEdit::textEdited, this, [this](const QString &t) { fieldEdited(kVorname, t); });
    connect(edPasswort, &QLineEdit::textEdited, this, [this] { fieldEdited(QString(), QVariant()); });
    connect(m_funktion, &QButtonGroup::idClicked, this, [this](int id) { fieldEdited(kFunktion, id); });

    m_table = std::make_unique<db::Table>(m_db, db::sBearbTable());
    m_table->setOrder(db::Table::Order::Key);
    connect(m_table.get(), &db::Table::recordChanged, this, &TfrmBenutzer::showRecord);
    connect(m_table.get(), &db::Table::beforePost, this, &TfrmBenutzer::hashTypedPassword);
    // fillGrid selects by recNo(), so the table has to be refreshed first; otherwise the highlight
    // would go by the old order.
    connect(m_table.get(), &db::Table::afterPost, this, [this] {
        // A changed name moves the row in key order.
        m_table->refresh();
        fillGrid();
    });
    if (!m_table->open()) showMessage(MsgKind::Error, m_table->lastError(), MsgButton::Ok, this);
    fillGrid();
    showRecord();

    // The dialog is not on screen yet, so adjustSize has to settle its size before the rectangle
    // can be centred on the parent's window.
    if (parent) {
        adjustSize();
        QRect r = geometry();
        r.moveCenter(parent->window()->geometry().center());
        move(r.topLeft());
    }
}

// Defined here, where db::Table is a complete type; the header merely declares it, and the
// unique_ptr needs the full class to delete it.
TfrmBenutzer::~TfrmBenutzer() = default;

QToolButton *TfrmBenutzer::navButton(NavButton button) const {
    return m_nav[int(button)];
}

void TfrmBenutzer::fillGrid() {
    // The old value is put back at the end instead of false, so a call made while the guard is
    // already up does not drop it for the caller.
    const bool wasUpdating = m_updating;
    m_updating = true;
    m_gridModel->removeRows(0, m_gridModel->rowCount());
    const db::TableDef &def = db::sBearbTable();
    QStringList cols;
    for (const QString *f : gridFields)
        cols << db::quoteIdent(*f);
    QSqlQuery q;
    // The table's own key order, so that grid row i is the table's row i.
    if (m_db.isOpen() && m_db.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, rowid")
                                       .arg(cols.join(QLatin1String(", ")), db::quoteIdent(def.name),
                                            db::quoteIdent(kKurzname)),
                                   {}, &q)) {
        while (q.next()) {
            QList<QStandardItem *> items;
            for (int c = 0; c < 4; ++c) {
                auto *item = new QStandardItem(q.value(c).isNull() ? QString() : q.value(c).toString());
                item->setForeground(Qt::blue);
                items << item;
            }
            m_gridModel->appendRow(items);
        }
    }
    m_updating = wasUpdating;
    // A record still being inserted has no grid row, so the highlight is cleared with -1.
    selectGridRow(m_table && m_table->state() != db::Table::State::Insert ? m_table->recNo() : -1);
}

void TfrmBenutzer::selectGridRow(int row) {
    const bool wasUpdating = m_updating;
    m_updating = true;
    if (row < 0 || row >= m_gridModel->rowCount()) {
        DBGrid1->selectionModel()->clear();
    } else {
        const QModelIndex index = m_gridModel->index(row, 0);
        DBGrid1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
        DBGrid1->scrollTo(index);
    }
    m_updating = wasUpdating;
}

void TfrmBenutzer::showRecord() {
    if (m_keepTyping) return;
    const bool wasUpdating = m_updating;
    m_updating = true;
    edKurzname->setText(m_table->text(kKurzname));
    edName->setText(m_table->text(kName));
    edVorname->setText(m_table->text(kVorname));
    // A stored password is never shown: a typed one replaces it.
    edPasswort->clear();
    const QVariant funktion = m_table->value(kFunktion);
    // An exclusive group refuses to uncheck its checked button. With exclusivity off, a record
    // whose Funktion is null can show neither role.
    m_funktion->setExclusive(false);
    rbAnwender->setChecked(!funktion.isNull() && funktion.toInt() == 0);
    rbSystemverwalter->setChecked(!funktion.isNull() && funktion.toInt() == 1);
    m_funktion->setExclusive(true);
    m_updating = wasUpdating;
    selectGridRow(m_table->state() == db::Table::State::Insert ? -1 : m_table->recNo());
}

// Typing "A" as Kurzname into an empty table runs append() with showRecord held back by
// m_keepTyping, so the boxes keep their text. Their contents are then copied into the new record,
// with Funktion left out while no role is checked (checkedId() is -1). With records present,
// setValue or edit() works on the current one.
void TfrmBenutzer::fieldEdited(const QString &field, const QVariant &value) {
    if (m_updating || !m_table->isOpen()) return;
    // Typing into an empty table starts a new user with what the boxes hold.
    if (!m_table->isEditing() && m_table->isEmpty()) {
        m_keepTyping = true;
        m_table->append();
        m_keepTyping = false;
        m_table->setValue(kKurzname, edKurzname->text());
        m_table->setValue(kName, edName->text());
        m_table->setValue(kVorname, edVorname->text());
        if (m_funktion->checkedId() >= 0) m_table->setValue(kFunktion, m_funktion->checkedId());
    }
    if (field.isEmpty())
        m_table->edit();
    else
        m_table->setValue(field, value);
}

void TfrmBenutzer::hashTypedPassword() {
    const QString typed = edPasswort->text();
    // An empty box means that no new password was typed, since showRecord clears it for stored
    // users too.
    if (typed.isEmpty()) return;
    const QString hash = hashPassword(typed);
    // Never stored in the clear: without a hash the stored password stays.
    if (!hash.isEmpty()) m_table->setValue(kPasswort, hash);
}

bool TfrmBenutzer::storePending() {
    if (!m_table->isEditing()) return true;
    if (m_table->post()) return true;
    showMessage(MsgKind::Error, m_table->lastError(), MsgButton::Ok, this);
    return false;
}

// picked is read before storing because a post rebuilds the grid. With the users ab, cd and ef
// listed, ab current and just renamed xy, a click on cd is row 1; after the post cd is row 0, and
// findKey still finds it where moveTo(1) would land on ef. The row number is the fallback when the
// key is not found.
void TfrmBenutzer::gridRowChanged(int row) {
    if (m_updating || row < 0 || !m_table->isOpen()) return;
    if (row == m_table->recNo() && m_table->state() != db::Table::State::Insert) return;
    // The row the user picked, found again after a store moved the rows.
    const QString picked = m_gridModel->index(row, 0).data().toString();
    if (!storePending()) {
        // The highlight returns to the record whose changes were refused, while the boxes keep the
        // typing.
        selectGridRow(m_table->state() == db::Table::State::Insert ? -1 : m_table->recNo());
        return;
    }
    if (m_table->findKey({picked})) return;
    m_table->moveTo(row);
}

// Moving and inserting first store the pending record and do nothing more when that is refused.
// Delete and Edit skip this: Delete asks first, and also accepts a new record not yet stored; Edit
// on an empty table starts a new one.
void TfrmBenutzer::DBNavigator1Click(NavButton button) {
    if (m_table->isOpen()) {
        switch (button) {
        case NavButton::First:
            if (storePending()) m_table->first();
            break;
        case NavButton::Prior:
            if (storePending()) m_table->prior();
            break;
        case NavButton::Next:
            if (storePending()) m_table->next();
            break;
        case NavButton::Last:
            if (storePending()) m_table->last();
            break;
        case NavButton::Insert:
            if (storePending()) m_table->append();
            break;
        case NavButton::Delete:
            if ((m_table->recNo() >= 0 || m_table->state() == db::Table::State::Insert) &&
                showMessage(MsgKind::Confirmation, QStringLiteral("Datensatz löschen?"),
                            MsgButton::Yes | MsgButton::No, this) == MsgButton::Yes) {
                // The grid is refilled here because the refill set up in the constructor hangs on
                // afterPost alone.
                if (m_table->remove())
                    fillGrid();
                else
                    showMessage(MsgKind::Error, m_table->lastError(), MsgButton::Ok, this);
            }
            break;
        case NavButton::Edit:
            if (m_table->isEmpty())
                m_table->append();
            else
                m_table->edit();
            break;
        }
    }
    edKurzname->setFocus();
}

// close(), Esc and the menu entry end up here through reject(), so one check covers them together.
void TfrmBenutzer::done(int result) {
    // A pending change is stored on closing; a refused one keeps the window open.
    if (!storePending()) return;
    QDialog::done(result);
}
