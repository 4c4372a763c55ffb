#pragma once

#include <memory>
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QToolButton;
namespace dvl::db {
class Database;
class Table;
} // namespace dvl::db

/// The users window "Benutzerverwaltung": a grid over the users, a navigator,
/// edit boxes for the current user and the role. Changes are stored when the
/// user moves to another row and when the window closes.
class TfrmBenutzer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBenutzer(dvl::db::Database &sharedDb, QWidget *parent = nullptr);
    ~TfrmBenutzer() override;

    /// The navigator's buttons.
    enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit };
    void DBNavigator1Click(NavButton button);
    QToolButton *navButton(NavButton button) const;

    /// Stores a pending change; false (after the message) when it was refused,
    /// the typing then stays in the boxes.
    bool storePending();

    /// The users table (for the tests).
    dvl::db::Table *table() const { return m_table.get(); }

    QTableView *DBGrid1 = nullptr;
    QLineEdit *edKurzname = nullptr;
    QLineEdit *edName = nullptr;
    QLineEdit *edVorname = nullptr;
    QLineEdit *edPasswort = nullptr;
    QGroupBox *rgFunktion = nullptr;
    QRadioButton *rbAnwender = nullptr;
    QRadioButton *rbSystemverwalter = nullptr;
    QAction *actSchliessen = nullptr;

public Q_SLOTS:
    void done(int result) override;

private:
    void fillGrid();
    void showRecord();
    void selectGridRow(int row);
    void gridRowChanged(int row);
    void fieldEdited(const QString &field, const QVariant &value);
    void hashTypedPassword();

    dvl::db::Database &m_db;
    std::unique_ptr<dvl::db::Table> m_table;
    QStandardItemModel *m_gridModel = nullptr;
    QButtonGroup *m_funktion = nullptr;
    QToolButton *m_nav[7] = {};
    bool m_updating = false;
    bool m_keepTyping = false;
};
