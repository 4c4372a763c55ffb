#pragma once

#include "app/launchersign.h"
#include "db/database.h"

#include <QFont>
#include <QMainWindow>
#include <QVector>
#include <memory>

class QLabel;
class QMenu;
class QScrollArea;
class QTableView;
class QWidget;
class TPrivat_SpeedButton;

/// One list field of a module descriptor.
struct TFelder {
    QString Namen;
    QString Typ;
    QString Display;
    qint32 Size = 0;
};

/// One module descriptor as read from its file in PlugIn/.
struct TFormulare {
    QString ExeName;
    QString Namen;
    QString Anzeige;
    QString Hint;
    QString DBFileName;
    QString TableName;
    qint32 AnzahlFelder = 0;
    qint32 GroupIndex = 0;
    qint32 lfdNr = 0;
    QVector<TFelder> Felder;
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

    // State as the rest of the launcher and the tests see it.
    QString AppPath;
    QString DataBaseDir;
    int ActiveModul = -1;
    int SelectedIndex = -1;
    int ColumnToSort = 0;
    bool SecondColumnClick = false;
    QVector<TFormulare> Formulare;
    int AnzahlFormulare = 0;
    QFont hFont, hFont1, hFontFix;

    dvl::db::Database &ABSDatabase2() { return m_sharedDb; }
    QVector<TPrivat_SpeedButton *> toolButtons() const { return m_toolButtons; }

    /// Runs the conversion program when a data file of an older release exists.
    void RunConversion();

public Q_SLOTS:
    void Beenden1Click();
    void Optionen1Click();
    void Info1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

    /// "Maximiert": the window takes the desktop's work area.
    void FormActivate();
    bool FormCloseQuery();

private:
    void buildUi();
    TPrivat_SpeedButton *addToolButton(int x, int width, const QString &caption, const QIcon &icon);

    dvl::LauncherSign m_sign;
    dvl::db::Database m_sharedDb;

public:
    // Widgets of the window (public for the tests).
    QWidget *m_topPanel = nullptr;
    QScrollArea *m_scrollBox = nullptr;
    QWidget *m_scrollContent = nullptr;
    QLabel *m_headings[3] = {nullptr, nullptr, nullptr};
    QLabel *m_headerPanel = nullptr;
    QTableView *ListView1 = nullptr;
    QMenu *m_formulareMenu = nullptr;
    QMenu *m_groupMenus[3] = {nullptr, nullptr, nullptr};
    QVector<TPrivat_SpeedButton *> m_toolButtons;
    QAction *m_actBenutzer = nullptr;
    QAction *m_actJustierung = nullptr;
    QAction *m_actStandarddrucker = nullptr;
};
