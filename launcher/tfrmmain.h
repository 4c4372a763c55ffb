#pragma once

#include "app/launchersign.h"
#include "db/database.h"
#include "formulare.h"

#include <functional>
#include <memory>
#include <optional>
#include <QFont>
#include <QMainWindow>
#include <QVector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTableView;
class QWidget;
class TDocListModel;
class TPrivat_SpeedButton;
namespace dvl::db {
class Table;
}

/// A font of the launcher with its colour (the buttons' fonts carry one).
struct TColoredFont {
    QFont font;
    QColor color;
};

/// The launcher's main window: module list on the left, the selected module's
/// documents on the right, six tool buttons on top.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    /// appPath: the program folder (ending in "/"); the folder of the
    /// launcher's executable unless a test gives another.
    explicit TfrmMain(const QString &appPath = QString(), QWidget *parent = nullptr);
    ~TfrmMain() override;

    enum class CreateResult { Ok, AlreadyRunning };
    /// The start-up steps of the main window: single-instance test, conversion
    /// run, shared database, registry paths, fonts, module descriptors.
    CreateResult FormCreate();

    /// The program and arguments of the next start (never a shell line).
    struct CommandLine {
        QString program;
        QStringList arguments;
    };

    // State as the rest of the launcher and the tests see it.
    QString AppPath;
    QString DataBaseDir;
    CommandLine CmdLine;
    int ActiveModul = -1;
    int SelectedIndex = -1;
    int ColumnToSort = 0;
    bool SecondColumnClick = false;
    QVector<TFormulare> Formulare;
    int AnzahlFormulare = 0;
    TColoredFont hFont, hFont1, hFontFix;

    dvl::db::Database &ABSDatabase2() { return m_sharedDb; }
    /// The selected module's database; closed while no module is selected.
    dvl::db::Database &ABSDatabase1() { return m_moduleDb; }
    /// The selected module's master table; nullptr while none is open.
    dvl::db::Table *Table1() { return m_table1.get(); }
    QVector<TPrivat_SpeedButton *> toolButtons() const { return m_toolButtons; }
    TDocListModel *listModel() const { return m_listModel; }

    /// Runs the conversion program when a data file of an older release exists.
    void RunConversion();

    /// Reads every descriptor of PlugIn/ into Formulare.
    void LoadFormulare();
    /// One button under its group heading and one menu entry per module.
    void CreateModulButtons();

    /// Selects module Tag: opens its database and master table and fills the list.
    void ModulClick(int Tag);
    /// Rebuilds columns and rows from the module's table (natural order).
    void FillListView();
    /// Sorts by a column; the same column again flips the direction.
    void ListView1ColumnClick(int column);
    /// Compares two list rows by the remembered sort column and direction.
    int ListView1Compare(int rowA, int rowB) const;
    static int CompareInts(qint64 a, qint64 b);
    static int CompareDates(const QDate &a, const QDate &b);
    void ListView1DblClick();

    /// The five document commands.
    void BtnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnCopyClick();
    void btnPrintClick();
    /// Starts CmdLine in PlugIn/ and waits until it has ended; false (after the
    /// start failure message) when it cannot be started.
    bool StartModul();

    /// The input box for a document number: caption, prompt, pre-filled text;
    /// no value on Cancel. Replaceable (tests); the real box when empty.
    using InputQueryFn = std::function<std::optional<QString>(const QString &caption, const QString &prompt,
                                                              const QString &value)>;
    InputQueryFn InputQuery;

    /// The logged-in user, kept for the access rule of "&Benutzer".
    void setLoggedInUser(const QString &kurzname, int funktion);
    QString loggedInUser() const { return m_userKurzname; }
    /// "&Benutzer" is open to administrators, and to everyone while no user is one.
    static bool benutzerAllowed(int funktion, bool administratorExists);
    void updateBenutzerAccess();

    /// The selected list row, -1 for none.
    int selectedRow() const;
    void selectRow(int row);

public Q_SLOTS:
    void Beenden1Click();
    void Benutzer1Click();
    void Optionen1Click();
    void Info1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// "Maximiert": the window takes the desktop's work area.
    void FormActivate();
    bool FormCloseQuery();

private:
    void buildUi();
    TPrivat_SpeedButton *addToolButton(int x, int width, const QString &caption, const QIcon &icon);
    /// Opens the module's list table; false with the German reason in *why
    /// when the database exists but cannot be read.
    bool openTable1(const TFormulare &formular, QString *why = nullptr);
    /// Whether the file is the shared database, also through a link.
    bool isSharedDatabase(const QString &file) const;
    /// Whether the module has not made its database (file or table) yet: it is
    /// then selected with an empty list, so that New can start it.
    bool databasePending(const TFormulare &formular) const;
    /// The selected module cannot be shown: no list, no module.
    void closeModul();
    /// Re-reads the module's table after a command and rebuilds the list.
    void reReadTable();
    bool requireModul();
    std::optional<QString> askBelegNr(const QString &value);
    void startCommand(const QString &word, const QStringList &numbers);
    /// Edit and Print: the selected document, and the same list place afterwards.
    void reopenSelected(const QString &word);

    dvl::LauncherSign m_sign;
    dvl::db::Database m_sharedDb;
    dvl::db::Database m_moduleDb;
    std::unique_ptr<dvl::db::Table> m_table1;
    bool m_databasePending = false;
    QString m_userKurzname;
    int m_userFunktion = 0;

public:
    // Widgets of the window (public for the tests).
    QWidget *m_topPanel = nullptr;
    QScrollArea *m_scrollBox = nullptr;
    QWidget *m_scrollContent = nullptr;
    QLabel *m_headings[3] = {nullptr, nullptr, nullptr};
    QLabel *m_headerPanel = nullptr;
    QTableView *ListView1 = nullptr;
    TDocListModel *m_listModel = nullptr;
    QMenu *m_formulareMenu = nullptr;
    QMenu *m_groupMenus[3] = {nullptr, nullptr, nullptr};
    QVector<TPrivat_SpeedButton *> m_toolButtons;
    QVector<TPrivat_SpeedButton *> m_modulButtons;
    QVector<QAction *> m_modulActions;
    QAction *m_actNeu = nullptr;
    QAction *m_actBearbeitung = nullptr;
    QAction *m_actLoeschen = nullptr;
    QAction *m_actKopieren = nullptr;
    QAction *m_actDrucken = nullptr;
    QAction *m_actBenutzer = nullptr;
    QAction *m_actJustierung = nullptr;
    QAction *m_actStandarddrucker = nullptr;
};
