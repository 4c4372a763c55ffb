#pragma once

#include <memory>
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace dvl::db {
class Database;
class Table;
} // namespace dvl::db

/// The login dialog "Zugangsberechtigung": a user from the list and a
/// password; three wrong passwords refuse the access.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    /// The result after the third wrong password.
    static constexpr int mrAbort = 3;

    /// sharedDb: the open shared database with the users table.
    explicit TPasswordDlg(dvl::db::Database &sharedDb, QWidget *parent = nullptr);
    ~TPasswordDlg() override;

    /// Whether the users table could be opened; without it nobody logs in.
    bool isReady() const;
    /// Why the users table could not be opened.
    QString lastError() const { return m_error; }

    /// The attempt counter: 1 at first, one more per wrong password.
    int Versuch = 1;

    /// The user logged in (after OK): name and role.
    QString userName() const { return m_userName; }
    int userFunktion() const { return m_userFunktion; }

    QLabel *Label1 = nullptr;
    QComboBox *cbBenutzer = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Password = nullptr;
    QPushButton *OKBtn = nullptr;

    /// Checks the typed password against the chosen user.
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    /// Whether the typed password matches; a plain one is then replaced by its hash.
    bool checkPassword(const QString &name, const QString &typed);
    /// Enter and Escape, seen before the controls see them.
    bool handleKey(QKeyEvent *event);

    std::unique_ptr<dvl::db::Table> m_users;
    QString m_error;
    QString m_userName;
    int m_userFunktion = 0;
};
