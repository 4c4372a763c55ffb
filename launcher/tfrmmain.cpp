/*
 * Runs the launcher's main window: it reads the module descriptors, makes buttons and menu entries
 * for them, lists the chosen module's documents and starts the module's program for the actual
 * work. A command takes the number from the list or a prompt, runs through startCommand and
 * StartModul, and reReadTable then brings the list up to date. ActiveModul, m_table1, m_moduleDb
 * and m_databasePending together describe the selection and are reset as one by closeModul. The
 * constructor builds widgets; FormCreate must follow to claim the single instance, open the shared
 * database and load the modules.
 */
#include "tfrmmain.h"

#include "app/application.h"
#include "db/listread.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "druckermenu.h"
#include "processrunner.h"
#include "settings/registry.h"
#include "syserror.h"
#include "tdoclistmodel.h"
#include "tfrmbenutzer.h"
#include "tfrminfo.h"
#include "tfrmoptionen.h"
#include "tprivat_speedbutton.h"
#include "ui/messages.h"
#include "ui/mnemonics.h"
#include "ui/registryaccess.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace dvl;
using namespace dvl::launcher;

namespace {

const QString &messageAlreadyRunning() {
    static const QString text = QStringLiteral("Das Programm ist bereits gestartet!");
    return text;
}

const QString &messageStartFailure() {
    static const QString text = QStringLiteral("Das Programm kann nicht gestartet werden!\rBitte starten Sie "
                                               "das Programm manuell aus dem Startmenü!");
    return text;
}

const QString &messageNoModul() {
    static const QString text = QStringLiteral("Bitte wählen Sie zuerst ein Modul an!");
    return text;
}

const QString &messageInvalidNumber() {
    static const QString text = QStringLiteral("Sie haben keinen gültigen Wert eingegeben!");
    return text;
}

const QString &promptBelegNr() {
    static const QString text = QStringLiteral("Bitte geben Sie eine BelegNr ein.");
    return text;
}

// The descriptor's type of a list field, upper case.
QString fieldType(const TFelder &field) {
    return field.Typ.toUpper();
}

// Types are matched in upper case, so "Int" and "INT" both give an integer field; a type that is
// neither INT nor DATE becomes text. A negative size is raised to 0, which FillListView then shows
// at the width of ten letters.
db::Field tableField(const TFelder &field) {
    const QString type = fieldType(field);
    if (type == QLatin1String("INT")) return db::intField(field.Namen);
    if (type == QLatin1String("DATE")) return db::dateField(field.Namen);
    return db::strField(field.Namen, qMax(0, int(field.Size)));
}

// The module button and menu font: their colours come with them.
TColoredFont coloredFont(const QString &family, int points, const QColor &color, bool underline) {
    TColoredFont f{QFont(family, points), color};
    f.font.setUnderline(underline);
    return f;
}

} // namespace

TfrmMain::TfrmMain(const QString &appPath, QWidget *parent) : QMainWindow(parent) {
    // Later paths are built by plain concatenation, so the slash has to be there: "/opt/dl" gives
    // "/opt/dl/" and the data folder "/opt/dl/Data/".
    AppPath = withTrailingSlash(appPath.isEmpty() ? programFolder() : appPath);
    DataBaseDir = AppPath + QLatin1String("Data/");
    setWindowTitle(QStringLiteral("Dovaris Light"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    buildUi();
}

TfrmMain::~TfrmMain() = default;

TPrivat_SpeedButton *TfrmMain::addToolButton(int x, int width, const QString &caption, const QIcon &icon) {
    auto *button = new TPrivat_SpeedButton(m_topPanel);
    button->setGeometry(x, 2, width, 45);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setDefaultDrawing(true);
    // The position in this list counts: buildUi connects the commands by index 0 to 5, and
    // FormCreate walks the list to set the highlight font.
    m_toolButtons.append(button);
    return button;
}

void TfrmMain::buildUi() {
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_topPanel = new QWidget(central);
    m_topPanel->setObjectName(QStringLiteral("Panel1"));
    m_topPanel->setFixedHeight(49);
    outer->addWidget(m_topPanel);
    struct ToolDef {
        const char *caption;
        QStyle::StandardPixmap icon;
        int width;
    };
    // The order decides which command a button gets, see the connections by index below. Laid side
    // by side from x = 2, the buttons start at 2, 133, 264, 396, 527 and 658, and the last one
    // ends at 789.
    const ToolDef tools[] = {
        {"&Neu", QStyle::SP_FileIcon, 131},
        {"&Bearbeiten", QStyle::SP_FileDialogDetailedView, 131},
        {"&Löschen", QStyle::SP_TrashIcon, 132},
        {"&Kopieren", QStyle::SP_FileDialogNewFolder, 131},
        {"&Drucken", QStyle::SP_DialogSaveButton, 131},
        {"B&eenden", QStyle::SP_DialogCloseButton, 131},
    };
    int x = 2;
    for (const ToolDef &t : tools) {
        addToolButton(x, t.width, QString::fromUtf8(t.caption), style()->standardIcon(t.icon));
        x += t.width;
    }
    connect(m_toolButtons[0], &QToolButton::clicked, this, &TfrmMain::BtnNewClick);
    connect(m_toolButtons[1], &QToolButton::clicked, this, &TfrmMain::btnEditClick);
    connect(m_toolButtons[2], &QToolButton::clicked, this, &TfrmMain::btnDeleteClick);
    connect(m_toolButtons[3], &QToolButton::clicked, this, &TfrmMain::btnCopyClick);
    connect(m_toolButtons[4], &QToolButton::clicked, this, &TfrmMain::btnPrintClick);
    connect(m_toolButtons[5], &QToolButton::clicked, this, &TfrmMain::Beenden1Click);
    // The window turns white once it lists modules; the tool bar keeps its own colour.
    m_topPanel->setAutoFillBackground(true);
    QPalette panel = m_topPanel->palette();
    // Writing the colour back unchanged still has an effect: it marks the role as set on this
    // palette, so the white that CreateModulButtons gives the central widget is not inherited
    // here.
    panel.setColor(QPalette::Window, panel.color(QPalette::Window));
    m_topPanel->setPalette(panel);

    auto *body = new QWidget(central);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    outer->addWidget(body, 1);

    m_scrollBox = new QScrollArea(body);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setFixedWidth(249);
    m_scrollBox->setBackgroundRole(QPalette::Base);
    // The content keeps the size it is given, which is why CreateModulButtons resizes it at the
    // end; otherwise the scroll range would not reach the lower buttons.
    m_scrollBox->setWidgetResizable(false);
    m_scrollContent = new QWidget();
    m_scrollContent->setObjectName(QStringLiteral("ScrollBoxContent"));
    m_scrollContent->setAutoFillBackground(true);
    m_scrollContent->setBackgroundRole(QPalette::Base);
    m_scrollContent->resize(249 - 4, 10);
    m_scrollBox->setWidget(m_scrollContent);
    // Labels and submenus share this order, and CreateModulButtons picks both by the number of the
    // ModulGroup, so the three must stay in step.
    const char *headings[] = {"Versand", "Export", "Import"};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromUtf8(headings[i]), m_scrollContent);
        QFont f = label->font();
        f.setBold(true);
        f.setUnderline(true);
        label->setFont(f);
        label->setStyleSheet(QStringLiteral("color: blue;"));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, 0, m_scrollContent->width(), 16);
        label->hide();
        m_headings[i] = label;
    }
    bodyLayout->addWidget(m_scrollBox);

    auto *right = new QWidget(body);
    right->setAutoFillBackground(true);
    QPalette rp = right->palette();
    rp.setColor(QPalette::Window, QColor(0xEB, 0xEB, 0xEB));
    right->setPalette(rp);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    m_headerPanel = new QLabel(right);
    m_headerPanel->setObjectName(QStringLiteral("Panel2"));
    m_headerPanel->setFixedHeight(48);
    m_headerPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_headerPanel->setAlignment(Qt::AlignCenter);
    QFont hf = m_headerPanel->font();
    hf.setBold(true);
    hf.setUnderline(true);
    hf.setPixelSize(16);
    m_headerPanel->setFont(hf);
    m_headerPanel->setStyleSheet(QStringLiteral("color: blue;"));
    rightLayout->addWidget(m_headerPanel);
    ListView1 = new QTableView(right);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    m_listModel = new TDocListModel(this);
    ListView1->setModel(m_listModel);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setShowGrid(false);
    ListView1->setWordWrap(false);
    // TDocListModel has no sort() of its own, so the view's built-in sorting stays off and header
    // clicks go to ListView1ColumnClick.
    ListView1->setSortingEnabled(false);
    ListView1->verticalHeader()->hide();
    // Fixed row heights: the view need not measure 100,000 rows.
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    ListView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ListView1->horizontalHeader()->setStretchLastSection(false);
    ListView1->horizontalHeader()->setSectionsClickable(true);
    ListView1->horizontalHeader()->setHighlightSections(false);
    // Hot tracking: hand cursor, the row under the mouse underlined.
    m_listModel->setListFont(ListView1->font());
    ListView1->setMouseTracking(true);
    ListView1->viewport()->setCursor(Qt::PointingHandCursor);
    connect(ListView1, &QAbstractItemView::entered, this,
            [this](const QModelIndex &index) { m_listModel->setHotRow(index.row()); });
    // The entered signal speaks of cells alone, so the filter watches for the mouse leaving the
    // viewport and clears the hot row then.
    ListView1->viewport()->installEventFilter(this);
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmMain::ListView1ColumnClick);
    connect(ListView1, &QAbstractItemView::doubleClicked, this, &TfrmMain::ListView1DblClick);
    rightLayout->addWidget(ListView1, 1);
    bodyLayout->addWidget(right, 1);

    // Menus.
    m_formulareMenu = menuBar()->addMenu(QStringLiteral("&Formulare"));
    for (int i = 0; i < 3; ++i)
        m_groupMenus[i] = m_formulareMenu->addMenu(QString::fromUtf8(headings[i]));
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    m_actNeu = edit->addAction(QStringLiteral("&Neu"), this, &TfrmMain::BtnNewClick);
    m_actBearbeitung = edit->addAction(QStringLiteral("&Bearbeitung"), this, &TfrmMain::btnEditClick);
    m_actLoeschen = edit->addAction(QStringLiteral("&Löschen"), this, &TfrmMain::btnDeleteClick);
    m_actKopieren = edit->addAction(QStringLiteral("&Kopieren"), this, &TfrmMain::btnCopyClick);
    m_actDrucken = edit->addAction(QStringLiteral("&Drucken"), this, &TfrmMain::btnPrintClick);
    QMenu *services = menuBar()->addMenu(QStringLiteral("&Dienste"));
    m_actBenutzer = services->addAction(QStringLiteral("&Benutzer"), this, &TfrmMain::Benutzer1Click);
    m_actJustierung = services->addAction(QStringLiteral("Drucker - &Justierung"));
    m_actStandarddrucker = services->addAction(QStringLiteral("Alle Formulare auf Standarddrucker setzen"));
    services->addAction(QStringLiteral("&Optionen"), this, &TfrmMain::Optionen1Click);
    menuBar()->addAction(QStringLiteral("&Info"), this, &TfrmMain::Info1Click);
    QMenu *end = menuBar()->addMenu(QStringLiteral("&Ende"));
    end->addAction(QStringLiteral("B&eenden"), this, &TfrmMain::Beenden1Click);
    // Open to the logged-in user by the access rule (setLoggedInUser).
    m_actBenutzer->setEnabled(false);
    // Their windows come with the printer administration.
    m_actJustierung->setEnabled(false);
    m_actStandarddrucker->setEnabled(false);

    resize(793, 502 + menuBar()->sizeHint().height());
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    connectPrinterMenus(*this);
}

// Order matters: the instance test, the settings file, the conversion, the shared database, then
// the modules. A failed folder or database gives a message but still ends in Ok: the modules are
// listed, and updateBenutzerAccess keeps the users window shut while m_sharedDb is not open.
TfrmMain::CreateResult TfrmMain::FormCreate() {
    // A second launcher, or any program still holding the shared database, must
    // not touch the data or the registry paths: test before anything else.
    const QString sharedFile = DataBaseDir + db::sharedDatabaseName();
    // Either test can stop the start: the sign is taken elsewhere, or it is free but the database
    // file already has a connection. release() matters in the second case, where this launcher has
    // just taken the sign.
    if (!m_sign.acquire() || db::Database::connectionCount(sharedFile) >= 1) {
        m_sign.release();
        showMessage(MsgKind::Error, messageAlreadyRunning());
        return CreateResult::AlreadyRunning;
    }

    // A damaged settings file would block every module: kept aside, a fresh one
    // takes its place. Only the launcher does this, once, at its start.
    if (const std::optional<QString> kept = Registry::keepDamagedFile())
        showMessage(
            MsgKind::Warning,
            QStringLiteral("Die Einstellungsdatei \"%1\" war beschädigt und wurde als \"%2\" aufbewahrt. "
                           "Das Programm beginnt mit neuen Einstellungen.")
                .arg(QDir::toNativeSeparators(Registry::filePath()), QDir::toNativeSeparators(*kept)));

    RunConversion();
    ActiveModul = -1;

    const QString folderProblem = makeFolder(DataBaseDir);
    // With a folder problem the database is not tried at all, and the folder's reason is shown
    // instead of lastError().
    if (!folderProblem.isEmpty() ||
        !db::openSharedDatabase(m_sharedDb, DataBaseDir, db::Database::Mode::CreateIfMissing)) {
        const QString reason = folderProblem.isEmpty()
                                   ? m_sharedDb.lastError()
                                   : QStringLiteral("Der Datenordner \"%1\" kann nicht angelegt werden: %2")
                                         .arg(QDir::toNativeSeparators(DataBaseDir), folderProblem);
        showMessage(
            MsgKind::Error,
            QStringLiteral("Die Datenbank \"%1\" konnte nicht geöffnet werden.\r%2").arg(sharedFile, reason));
    }

    WriteValuestoRegistry(QStringLiteral("Programm-Pfad"), AppPath);
    WriteValuestoRegistry(QStringLiteral("Datenbank-Pfad"), DataBaseDir);
    AnzahlFormulare = 0;
    hFont = coloredFont(QStringLiteral("MS Sans Serif"), 9, Qt::gray, true);
    hFont1 = coloredFont(QStringLiteral("MS Sans Serif"), 9, Qt::black, true);
    hFontFix = coloredFont(QStringLiteral("Arial"), 10, Qt::blue, true);
    for (TPrivat_SpeedButton *button : m_toolButtons) {
        button->setHighlightFont(hFontFix.font, hFontFix.color);
        button->setShowHighLight(true);
    }
    LoadFormulare();
    CreateModulButtons();
    ui::settleMnemonics(this);
    return CreateResult::Ok;
}

// Does nothing unless S_bearb.db lies in the data folder. StartModul takes its program from
// CmdLine, so that is filled first; the converter's file is removed when StartModul reports
// success and kept when it reports failure.
void TfrmMain::RunConversion() {
    if (!QFile::exists(DataBaseDir + QLatin1String("S_bearb.db"))) return;
    const QString program = AppPath + QLatin1String("Wandler");
    CmdLine = {program, {}};
    if (StartModul()) QFile::remove(program);
}

void TfrmMain::LoadFormulare() {
    // A module is known by its index in this list: Tag, ActiveModul and the menu entries hold that
    // number, so the list must not change while they are in use.
    Formulare = loadDescriptors(plugInDir(AppPath));
    AnzahlFormulare = int(Formulare.size());
}

// Places the buttons from top to bottom, with y just below the last one. The first module of a
// group puts its heading at 5 and its button at 23, leaving y = 43; the next lands at 48 with y =
// 68; a new group then gets its heading at 73 and its button at 91. A heading is placed at the
// first module of its group, so Formulare has to come grouped.
void TfrmMain::CreateModulButtons() {
    const TColoredFont normal = coloredFont(QStringLiteral("MS Sans Serif"), 8, Qt::black, false);
    const TColoredFont hover = coloredFont(QStringLiteral("MS Sans Serif"), 9, Qt::red, true);
    const int buttonWidth = m_scrollBox->width() - 20;
    int y = 0;
    for (int i = 0; i < Formulare.size(); ++i) {
        const TFormulare &f = Formulare[i];
        auto *button = new TPrivat_SpeedButton(m_scrollContent);
        button->setGeometry(10, 0, buttonWidth, 15);
        button->setText(f.Anzeige);
        button->setToolTip(f.Hint);
        button->setProperty("Tag", i);
        const ModulGroup group = groupOf(f.GroupIndex);
        if (group != ModulGroup::None) {
            QLabel *heading = m_headings[int(group)];
            // isHidden() and not !isVisible(): the window itself may not be shown yet, and then
            // isVisible() would be false for a heading already placed, which would be moved again
            // for the next module.
            if (heading->isHidden()) {
                heading->move(heading->x(), y + 5);
                heading->show();
                button->move(10, y + 23);
            } else {
                button->move(10, y + 5);
            }
            y = button->y() + 20;
        }
        button->setObjectName(f.Namen);
        button->setShowHighLight(true);
        button->setShowHighLightCaption(true);
        button->setHighLightCaption(f.Anzeige);
        button->setHighlightFont(hover.font, hover.color);
        button->setFont(normal.font);
        button->setFontColor(normal.color);
        button->setTransparent(true);
        button->show();
        connect(button, &QToolButton::clicked, this,
                [this, button] { ModulClick(button->property("Tag").toInt()); });
        m_modulButtons.append(button);

        QPalette white = centralWidget()->palette();
        white.setColor(QPalette::Window, Qt::white);
        centralWidget()->setPalette(white);
        centralWidget()->setAutoFillBackground(true);

        if (group != ModulGroup::None) {
            auto *action = new QAction(f.Anzeige, m_groupMenus[int(group)]);
            action->setToolTip(f.Hint);
            action->setStatusTip(f.Hint);
            action->setObjectName(QStringLiteral("mnu") + f.Namen);
            action->setProperty("Tag", i);
            action->setData(i);
            connect(action, &QAction::triggered, this,
                    [this, action] { ModulClick(action->property("Tag").toInt()); });
            m_groupMenus[int(group)]->addAction(action);
            m_modulActions.append(action);
        }
    }
    m_scrollContent->resize(m_scrollContent->width(), qMax(y + 5, 10));
}

// Opens m_moduleDb and m_table1 for a module, or returns false with the reason in why, which may
// be nullptr. why stays empty when the descriptor has no list fields; ModulClick then puts in its
// own text. After a failure the database may still be open and m_table1 set, so callers must reset
// both.
bool TfrmMain::openTable1(const TFormulare &formular, QString *why) {
    const auto fail = [why](const QString &text) {
        if (why) *why = text;
        return false;
    };
    const QVector<TFelder> fields = listFields(formular);
    if (fields.isEmpty()) return false;
    db::TableDef def;
    def.name = formular.TableName;
    for (const TFelder &field : fields)
        def.fields.append(tableField(field));
    // The document number is the key: "is this number taken" is one look-up.
    def.indexes.append(db::primaryKey({fields.first().Namen}));
    // The launcher only reads module databases: a missing one is not created.
    const QString file = DataBaseDir + formular.DBFileName + QLatin1String(".abs");
    if (isSharedDatabase(file))
        return fail(QStringLiteral("Die Datei ist die gemeinsame Datenbank des Programms."));
    if (!m_moduleDb.open(file, db::Database::Mode::OpenExisting)) return fail(m_moduleDb.lastError());
    // Every list field must be a column of the table: SQLite would read a
    // quoted name it does not know as a text constant.
    const QStringList columns = m_moduleDb.columns(def.name);
    // Compared without regard to case, as SQLite treats column names. With a list field Betrag and
    // a table that has just Nr and Datum, the reason names the table and Betrag; an empty column
    // list with an error set passes that error on instead.
    for (const db::Field &field : def.fields)
        if (!columns.contains(field.name, Qt::CaseInsensitive))
            return fail(
                columns.isEmpty() && !m_moduleDb.lastError().isEmpty()
                    ? m_moduleDb.lastError()
                    : QStringLiteral("Der Tabelle \"%1\" fehlt das Feld \"%2\".").arg(def.name, field.name));
    m_table1 = std::make_unique<db::Table>(m_moduleDb, def);
    m_table1->setOrder(db::Table::Order::Natural);
    if (!m_table1->open()) return fail(m_table1->lastError());
    return true;
}

// canonicalFilePath() resolves links and is empty for a missing file. The empty test keeps two
// missing files from counting as the same one; a missing module database is then left to open() to
// refuse.
bool TfrmMain::isSharedDatabase(const QString &file) const {
    // Not even through a link: the shared database holds the password hashes.
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return !canonical.isEmpty() &&
           canonical == QFileInfo(DataBaseDir + db::sharedDatabaseName()).canonicalFilePath();
}

// Tells a database not made yet from a damaged one. Pending means the file is missing, or opens
// but lacks the module's table; a file that cannot be opened, or the shared database, gives false.
// The probe is a connection of its own, so m_moduleDb is left alone.
bool TfrmMain::databasePending(const TFormulare &formular) const {
    const QString file = DataBaseDir + formular.DBFileName + QLatin1String(".abs");
    if (!QFile::exists(file)) return true;
    if (isSharedDatabase(file)) return false;
    db::Database probe;
    return probe.open(file, db::Database::Mode::OpenExisting) && !probe.tableExists(formular.TableName);
}

void TfrmMain::closeModul() {
    m_databasePending = false;
    // The table goes before the database, because it was built on m_moduleDb.
    m_table1.reset();
    m_moduleDb.close();
    ActiveModul = -1;
    m_listModel->clear();
    m_headerPanel->clear();
}

// Selecting a module has three ends. With a readable table the list is filled and row 0 selected;
// with a database not made yet the module stays selected over an empty list; otherwise closeModul
// undoes the selection and a message names the file. The old module is closed first, so its table
// cannot answer for the new one.
void TfrmMain::ModulClick(int Tag) {
    m_table1.reset();
    m_moduleDb.close();
    if (Tag < 0 || Tag >= Formulare.size()) {
        closeModul();
        return;
    }
    const TFormulare &f = Formulare[Tag];
    ActiveModul = Tag;
    m_databasePending = false;
    m_headerPanel->setText(f.Anzeige);
    QString why;
    if (!openTable1(f, &why)) {
        m_table1.reset();
        m_moduleDb.close();
        if (databasePending(f)) {
            // A fresh data folder has no module databases yet: the module is
            // selected with nothing to list, and New starts it, which makes
            // its database.
            m_databasePending = true;
            FillListView();
            return;
        }
        // A damaged database: no command may reach it or the module selected before.
        closeModul();
        showMessage(MsgKind::Error,
                    QStringLiteral("Die Datenbank \"%1\" kann nicht gelesen werden.\r%2")
                        .arg(QDir::toNativeSeparators(DataBaseDir + f.DBFileName + QLatin1String(".abs")),
                             why.isEmpty() ? QStringLiteral("Sie enthält die Liste des Moduls nicht.") : why),
                    MsgButton::Ok, this);
        return;
    }
    FillListView();
    if (m_listModel->rowCount() > 0) {
        selectRow(0);
        SelectedIndex = 0;
    }
}

// Shows the active module's rows, or headings without rows while its database is pending. A failed
// read closes the module, and requireModul then turns commands away until a module is selected
// again.
void TfrmMain::FillListView() {
    const bool readable = m_table1 && m_table1->isOpen();
    if (ActiveModul < 0 || ActiveModul >= Formulare.size() || (!readable && !m_databasePending)) {
        m_listModel->clear();
        return;
    }
    // A module that has not made its database yet has no documents: its
    // columns come from its descriptor, as for an empty table.
    db::ListRows rows;
    if (readable && !db::readList(m_moduleDb, m_table1->def().name, m_table1->def().fields, &rows)) {
        closeModul();
        return;
    }
    const int letterWidth = ListView1->fontMetrics().horizontalAdvance(QLatin1Char('A'));
    QVector<TDocListModel::Column> cols;
    // Walks the same listFields that openTable1 used for the table definition, so caption i
    // belongs to column i of rows. At 7 pixels a letter, a text of size 25 gets 175 pixels and a
    // number or date 70; the cap of 1 << 20 keeps the result within int.
    for (const TFelder &felder : listFields(Formulare[ActiveModul])) {
        const db::Field field = tableField(felder);
        const int size = field.type == db::FieldType::String && field.size > 0 ? field.size : 10;
        // Field sizes are bounded by the descriptor check; the product still in 64 bits.
        cols.append({felder.Display, int(qMin<qint64>(qint64(size) * letterWidth, 1 << 20))});
    }
    m_listModel->reset(cols, std::move(rows));
    for (int i = 0; i < cols.size(); ++i)
        ListView1->setColumnWidth(i, cols[i].width);
}

// Changing to another column sorts ascending, a second click on it descending, a third ascending
// again. SecondColumnClick is the descending flag handed to sortByColumn.
void TfrmMain::ListView1ColumnClick(int column) {
    if (column != ColumnToSort || SecondColumnClick)
        SecondColumnClick = false;
    else
        SecondColumnClick = true;
    ColumnToSort = column;
    m_listModel->sortByColumn(ColumnToSort, SecondColumnClick);
}

int TfrmMain::ListView1Compare(int rowA, int rowB) const {
    return m_listModel->compareRows(rowA, rowB, ColumnToSort, SecondColumnClick);
}

int TfrmMain::CompareInts(qint64 a, qint64 b) {
    return TDocListModel::CompareInts(a, b);
}

int TfrmMain::CompareDates(const QDate &a, const QDate &b) {
    return TDocListModel::CompareDates(a, b);
}

void TfrmMain::ListView1DblClick() {
    btnEditClick();
}

// Gives the place in the list as sorted at the moment, -1 without a selection;
// m_listModel->caption() takes the same place.
int TfrmMain::selectedRow() const {
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TfrmMain::selectRow(int row) {
    // Callers pass findCaption's -1 straight in: a document not found leaves the selection as it
    // is.
    if (row < 0 || row >= m_listModel->rowCount()) return;
    const QModelIndex index = m_listModel->index(row, 0);
    ListView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    ListView1->scrollTo(index);
}

bool TfrmMain::requireModul() {
    // A pending module passes without m_table1, so code after this check must still test the
    // pointer before using it.
    if (ActiveModul >= 0 && ActiveModul < Formulare.size() && (m_table1 || m_databasePending)) return true;
    showMessage(MsgKind::Information, messageNoModul(), MsgButton::Ok, this);
    return false;
}

// Cancel gives nullopt, while OK on an empty box gives an empty text, which the callers then
// reject as an invalid number. InputQuery, when set, stands in for the dialog.
std::optional<QString> TfrmMain::askBelegNr(const QString &value) {
    if (InputQuery) return InputQuery(applicationTitle(), promptBelegNr(), value);
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, applicationTitle(), promptBelegNr(), QLineEdit::Normal, value, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

// Runs after a command. A pending module is tried again: once openTable1 succeeds the list is
// filled as usual, and if it still fails, the module stays selected only while databasePending
// holds. For an open table a failed refresh closes the module.
void TfrmMain::reReadTable() {
    if (!m_table1 && m_databasePending && ActiveModul >= 0) {
        // The module may have made its database meanwhile.
        if (openTable1(Formulare[ActiveModul])) {
            m_databasePending = false;
        } else {
            m_table1.reset();
            m_moduleDb.close();
            if (!databasePending(Formulare[ActiveModul])) closeModul();
            return;
        }
    }
    if (m_table1 && !m_table1->refresh()) {
        closeModul();
        return;
    }
    FillListView();
}

// ActiveModul is used as an index unchecked, so requireModul must have passed. For the copy of
// document 12 to 15 the arguments are copy, 12 and 15.
void TfrmMain::startCommand(const QString &word, const QStringList &numbers) {
    CmdLine = {plugInDir(AppPath) + Formulare[ActiveModul].ExeName, QStringList{word} + numbers};
    StartModul();
}

// Runs what stands in CmdLine. The return value tells RunConversion whether to remove the
// converter, while startCommand ignores it, so the list is read again after a failed start too.
bool TfrmMain::StartModul() {
    if (!runProgramAndWait(CmdLine.program, CmdLine.arguments, plugInDir(AppPath))) {
        showMessage(MsgKind::Warning, messageStartFailure(), MsgButton::Ok, this);
        return false;
    }
    return true;
}

// Proposes one more than the number in the table's last record, 42 after 41, and 1 for an empty or
// pending table. A typed " 007 " becomes 7, and a number beyond int is refused as invalid.
void TfrmMain::BtnNewClick() {
    if (!requireModul()) return;
    qint64 proposal = 1;
    if (m_table1) {
        const QString numberField = m_table1->def().fields.first().name;
        m_table1->refresh();
        if (m_table1->last()) proposal = m_table1->value(numberField).toLongLong() + 1;
    }
    const std::optional<QString> answer = askBelegNr(QString::number(proposal));
    if (!answer) {
        if (m_table1) m_table1->first();
        return;
    }
    bool ok = false;
    const int number = answer->trimmed().toInt(&ok);
    if (!ok) {
        showMessage(MsgKind::Error, messageInvalidNumber(), MsgButton::Ok, this);
        return;
    }
    if (m_table1 && m_table1->keyExists({number}))
        showMessage(MsgKind::Error, QStringLiteral("Die BelegNr wurde bereits vergeben!"), MsgButton::Ok,
                    this);
    else
        startCommand(QStringLiteral("New"), {QString::number(number)});
    // Reached after the duplicate message as well, where the lookup below goes to the document
    // that already has the number.
    reReadTable();
    selectRow(m_listModel->findCaption(QString::number(number)));
    ListView1->setFocus();
}

// Shared by Edit and Print. SelectedIndex keeps the place because reading again resets the model
// and with it the selection: place 8 in a list that has shrunk to 8 rows becomes place 7.
void TfrmMain::reopenSelected(const QString &word) {
    if (!requireModul()) return;
    const int row = selectedRow();
    if (row >= 0) {
        SelectedIndex = row;
        startCommand(word, {m_listModel->caption(row)});
        reReadTable();
        // The row at the same place again; the last one when the list got shorter.
        if (m_listModel->rowCount() > 0) selectRow(qMin(SelectedIndex, m_listModel->rowCount() - 1));
    }
    ListView1->setFocus();
}

void TfrmMain::btnEditClick() {
    reopenSelected(QStringLiteral("EDIT"));
}

void TfrmMain::btnPrintClick() {
    reopenSelected(QStringLiteral("print"));
}

void TfrmMain::btnDeleteClick() {
    if (!requireModul()) return;
    const int row = selectedRow();
    if (row >= 0 && showMessage(MsgKind::Information, QStringLiteral("Datensatz Löschen?"),
                                MsgButton::Yes | MsgButton::No, this) == MsgButton::Yes) {
        startCommand(QStringLiteral("Delete"), {m_listModel->caption(row)});
        reReadTable();
        if (m_listModel->rowCount() > 0) selectRow(0);
    }
    ListView1->setFocus();
}

void TfrmMain::btnCopyClick() {
    if (!requireModul()) return;
    const int row = selectedRow();
    if (row < 0) {
        ListView1->setFocus();
        return;
    }
    const QString source = m_listModel->caption(row);
    const std::optional<QString> answer = askBelegNr(QString());
    if (!answer) {
        if (m_table1) m_table1->first();
        return;
    }
    // The typed text goes to the module as typed (leading zeros kept); the
    // module reports a taken number itself.
    const QString target = answer->trimmed();
    bool ok = false;
    // Called for ok alone: the number is thrown away, and target goes on as text.
    target.toInt(&ok);
    if (!ok) {
        showMessage(MsgKind::Error, messageInvalidNumber(), MsgButton::Ok, this);
        return;
    }
    startCommand(QStringLiteral("copy"), {source, target});
    reReadTable();
    selectRow(m_listModel->findCaption(target));
    ListView1->setFocus();
}

void TfrmMain::setLoggedInUser(const QString &kurzname, int funktion) {
    m_userKurzname = kurzname;
    m_userFunktion = funktion;
    updateBenutzerAccess();
}

// While there is no administrator any role may open the users window, so that one can be
// appointed; from then on Funktion must be 1.
bool TfrmMain::benutzerAllowed(int funktion, bool administratorExists) {
    return funktion == 1 || !administratorExists;
}

// The role given at login is the fallback for a user without a row in the table; a row that exists
// decides by its current Funktion, null counting as 0. With the shared database closed the menu
// entry is disabled whatever the role.
void TfrmMain::updateBenutzerAccess() {
    bool adminExists = false;
    int funktion = m_userFunktion;
    if (m_sharedDb.isOpen()) {
        const db::TableDef &users = db::sBearbTable();
        QSqlQuery q;
        if (m_sharedDb.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                .arg(db::quoteIdent(users.name), db::quoteIdent(QStringLiteral("Funktion"))),
                            {1}, &q))
            adminExists = q.next();
        // The user's role as it stands now (it may have been changed in the users window).
        if (m_sharedDb.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                .arg(db::quoteIdent(QStringLiteral("Funktion")), db::quoteIdent(users.name),
                                     db::quoteIdent(QStringLiteral("Kurzname"))),
                            {m_userKurzname}, &q) &&
            q.next())
            funktion = q.value(0).toInt();
    }
    m_actBenutzer->setEnabled(m_sharedDb.isOpen() && benutzerAllowed(funktion, adminExists));
}

void TfrmMain::Benutzer1Click() {
    if (!m_actBenutzer->isEnabled()) return;
    {
        TfrmBenutzer dialog(m_sharedDb, this);
        dialog.exec();
    }
    // The inner block has destroyed the dialog by now. Roles may have changed in it, so the menu
    // entry is judged afresh for the user logged in.
    updateBenutzerAccess();
}

void TfrmMain::Beenden1Click() {
    close();
}

void TfrmMain::Optionen1Click() {
    TfrmOptionen dialog(this);
    dialog.exec();
}

void TfrmMain::Info1Click() {
    TfrmInfo dialog(AppPath, this);
    dialog.exec();
}

// Without the Beenden-Dialog setting the default false lets the window close unasked; with it, an
// answer other than Yes keeps it open.
bool TfrmMain::FormCloseQuery() {
    if (!ReadValuesfromRegistry(QStringLiteral("Beenden-Dialog"), false).toBool()) return true;
    return showMessage(MsgKind::Confirmation, QStringLiteral("Möchten Sie das Programm beenden?"),
                       MsgButton::Yes | MsgButton::No, this) == MsgButton::Yes;
}

void TfrmMain::closeEvent(QCloseEvent *event) {
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Fills the screen's free area by geometry, not by window state. The state flags are cleared
// first, so that the rectangle applies to a normal window. event() calls this at each activation,
// so with the setting on, a window moved by hand is filled out again the next time.
void TfrmMain::FormActivate() {
    if (!ReadValuesfromRegistry(QStringLiteral("Maximiert"), false).toBool()) return;
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    setGeometry(screen->availableGeometry());
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ListView1->viewport() && event->type() == QEvent::Leave) m_listModel->setHotRow(-1);
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QMainWindow::event(event);
}
