/*
 * Asks for a user and a password and closes with accepted, rejected or mrAbort. The constructor
 * opens the users table once; each showing refills the list from it and restarts the attempt
 * count. OK and Enter both end in OKBtnClick(), which leaves the decision to checkPassword() and
 * only counts and reports failures. The name and role are set inside checkPassword(), so they are
 * meaningful only after an accepted dialog.
 */
#include "tpassworddlg.h"

#include "db/shareddb.h"
#include "db/table.h"
#include "passwords.h"
#include "ui/messages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dvl;

TPasswordDlg::TPasswordDlg(db::Database &sharedDb, QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Zugangsberechtigung"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f(QStringLiteral("MS Sans Serif"), 8);
    f.setBold(true);
    setFont(f);
    setFixedSize(233, 128);

    Label1 = new QLabel(QStringLiteral("&Benutzer:"), this);
    Label1->setGeometry(8, 12, 80, 16);
    cbBenutzer = new QComboBox(this);
    cbBenutzer->setEditable(false);
    cbBenutzer->setGeometry(96, 8, 129, 22);
    Label1->setBuddy(cbBenutzer);

    Label2 = new QLabel(QStringLiteral("&Passwort:"), this);
    Label2->setGeometry(8, 48, 80, 16);
    Password = new QLineEdit(this);
    Password->setEchoMode(QLineEdit::Password);
    Password->setMaxLength(20);
    // Every typed character shows as "*".
    Password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    Password->setGeometry(96, 44, 129, 22);
    Label2->setBuddy(Password);

    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setFlat(true);
    OKBtn->setGeometry(80, 88, 75, 25);
    OKBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &TPasswordDlg::OKBtnClick);

    // The dialog sees Enter and Escape before its controls do.
    cbBenutzer->installEventFilter(this);
    Password->installEventFilter(this);
    OKBtn->installEventFilter(this);

    m_users = std::make_unique<db::Table>(sharedDb, db::sBearbTable());
    m_users->setOrder(db::Table::Order::Key);
    // A failed open still leaves a complete dialog: the reason is kept for lastError(), the list
    // stays empty and checkPassword() refuses every attempt.
    if (!m_users->open()) m_error = m_users->lastError();
    Password->setFocus();
}

TPasswordDlg::~TPasswordDlg() = default;

bool TPasswordDlg::isReady() const {
    return m_users->isOpen();
}

void TPasswordDlg::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not reach FormShow(), which would reset the attempt count and the chosen
    // user.
    if (!event->spontaneous()) FormShow();
}

void TPasswordDlg::FormShow() {
    cbBenutzer->clear();
    if (m_users->isOpen() && m_users->first()) {
        do
            cbBenutzer->addItem(m_users->text(QStringLiteral("Kurzname")));
        while (m_users->next());
    }
    if (cbBenutzer->count() > 0) cbBenutzer->setCurrentIndex(0);
    Versuch = 1;
    Password->setFocus();
}

bool TPasswordDlg::checkPassword(const QString &name, const QString &typed) {
    if (!m_users->isOpen()) return false;
    // Reads the table anew, since its rows may have changed after the list was filled.
    m_users->refresh();
    // No users at all: only the empty password opens the suite (to create the first user).
    if (m_users->isEmpty()) {
        m_userName.clear();
        m_userFunktion = 0;
        return typed.isEmpty();
    }
    // findKey() also moves the table to the user's row, and the reads and the write below all work
    // on that current row. An empty selection is refused here, because the table can have gained
    // rows since the list was filled.
    if (cbBenutzer->currentIndex() < 0 || !m_users->findKey({name})) return false;
    const QString stored = m_users->text(QStringLiteral("Passwort"));
    if (!verifyPassword(typed, stored)) return false;
    m_userName = m_users->text(QStringLiteral("Kurzname"));
    m_userFunktion = m_users->value(QStringLiteral("Funktion")).toInt();
    if (passwordNeedsRehash(stored)) {
        // A plain password of an earlier row is kept as a hash from now on;
        // should that fail, the login still counts and the row stays as it was.
        const QString hash = hashPassword(typed);
        // post() is reached only with a hash in hand and the field set; if it fails, cancel()
        // drops the pending edit so the table is not left in editing.
        if (!hash.isEmpty() && m_users->setValue(QStringLiteral("Passwort"), hash) && !m_users->post())
            m_users->cancel();
    }
    return true;
}

void TPasswordDlg::OKBtnClick() {
    if (checkPassword(cbBenutzer->currentText(), Password->text())) {
        accept();
        return;
    }
    // Counted before the test below: the count starts at 1, so wrong passwords make it 2, 3 and 4.
    // The first two return to the field with the text selected, the third fails "< 4" and ends the
    // dialog.
    ++Versuch;
    showMessage(MsgKind::Information, QStringLiteral("Das Passwort ist falsch!"), MsgButton::Ok, this);
    if (Versuch < 4) {
        Password->setFocus();
        Password->selectAll();
        return;
    }
    showMessage(MsgKind::Information, QStringLiteral("Sie haben keine Zugangsberechtigung!"), MsgButton::Ok,
                this);
    done(mrAbort);
}

bool TPasswordDlg::handleKey(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OKBtnClick();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

bool TPasswordDlg::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        // An open drop-down list keeps Enter and Escape for itself.
        auto *combo = qobject_cast<QComboBox *>(watched);
        // For the other watched controls the cast gives null, so their keys go straight to
        // handleKey(). Returning true stops the event there, so the control does not act on the
        // same key a second time.
        if (!(combo && combo->view() && combo->view()->isVisible()) &&
            handleKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPasswordDlg::keyPressEvent(QKeyEvent *event) {
    // Catches keys that arrive at the dialog itself and not through a watched control.
    if (!handleKey(event)) QDialog::keyPressEvent(event);
}
