#include "tfrmmain.h"

#include "app/application.h"
#include "app/processrunner.h"
#include "db/shareddb.h"
#include "druckermenu.h"
#include "settings/registry.h"
#include "tfrminfo.h"
#include "tfrmoptionen.h"
#include "tprivat_speedbutton.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace dvl;

namespace {
const QString &messageAlreadyRunning() {
    static const QString text = QStringLiteral("Das Programm ist bereits gestartet!");
    return text;
}
} // namespace

TfrmMain::TfrmMain(const QString &appPath, QWidget *parent) : QMainWindow(parent) {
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
    struct ToolDef { const char *caption; QStyle::StandardPixmap icon; int width; };
    const ToolDef tools[] = {
        {"&Neu", QStyle::SP_FileIcon, 131},          {"&Bearbeiten", QStyle::SP_FileDialogDetailedView, 131},
        {"&Löschen", QStyle::SP_TrashIcon, 132},      {"&Kopieren", QStyle::SP_FileDialogNewFolder, 131},
        {"&Drucken", QStyle::SP_DialogSaveButton, 131}, {"B&eenden", QStyle::SP_DialogCloseButton, 131},
    };
    int x = 2;
    for (const ToolDef &t : tools) {
        addToolButton(x, t.width, QString::fromUtf8(t.caption), style()->standardIcon(t.icon));
        x += t.width;
    }
    connect(m_toolButtons[5], &QToolButton::clicked, this, &TfrmMain::Beenden1Click);

    auto *body = new QWidget(central);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    outer->addWidget(body, 1);

    m_scrollBox = new QScrollArea(body);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setFixedWidth(249);
    m_scrollBox->setBackgroundRole(QPalette::Base);
    m_scrollBox->setWidgetResizable(false);
    m_scrollContent = new QWidget();
    m_scrollContent->setObjectName(QStringLiteral("ScrollBoxContent"));
    m_scrollContent->setAutoFillBackground(true);
    m_scrollContent->setBackgroundRole(QPalette::Base);
    m_scrollContent->resize(249 - 4, 10);
    m_scrollBox->setWidget(m_scrollContent);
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
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->verticalHeader()->hide();
    rightLayout->addWidget(ListView1, 1);
    bodyLayout->addWidget(right, 1);

    // Menus.
    m_formulareMenu = menuBar()->addMenu(QStringLiteral("&Formulare"));
    for (int i = 0; i < 3; ++i)
        m_groupMenus[i] = m_formulareMenu->addMenu(QString::fromUtf8(headings[i]));
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    for (const char *caption : {"&Neu", "&Bearbeitung", "&Löschen", "&Kopieren", "&Drucken"})
        edit->addAction(QString::fromUtf8(caption));
    QMenu *services = menuBar()->addMenu(QStringLiteral("&Dienste"));
    m_actBenutzer = services->addAction(QStringLiteral("&Benutzer"));
    m_actJustierung = services->addAction(QStringLiteral("Drucker - &Justierung"));
    m_actStandarddrucker = services->addAction(QStringLiteral("Alle Formulare auf Standarddrucker setzen"));
    services->addAction(QStringLiteral("&Optionen"), this, &TfrmMain::Optionen1Click);
    menuBar()->addAction(QStringLiteral("&Info"), this, &TfrmMain::Info1Click);
    QMenu *end = menuBar()->addMenu(QStringLiteral("&Ende"));
    end->addAction(QStringLiteral("B&eenden"), this, &TfrmMain::Beenden1Click);
    // Their windows come with the user and printer administration.
    m_actBenutzer->setEnabled(false);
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

TfrmMain::CreateResult TfrmMain::FormCreate() {
    // A second launcher, or any program still holding the shared database, must
    // not touch the data or the registry paths: test before anything else.
    const QString sharedFile = DataBaseDir + db::sharedDatabaseName();
    if (!m_sign.acquire() || db::Database::connectionCount(sharedFile) >= 1) {
        m_sign.release();
        showMessage(MsgKind::Error, messageAlreadyRunning());
        return CreateResult::AlreadyRunning;
    }

    RunConversion();
    ActiveModul = -1;

    if (!QDir().mkpath(DataBaseDir) || !db::openSharedDatabase(m_sharedDb, DataBaseDir, db::Database::Mode::CreateIfMissing)) {
        showMessage(MsgKind::Error, QStringLiteral("Die Datenbank \"%1\" konnte nicht geöffnet werden.\r%2")
                                        .arg(sharedFile, m_sharedDb.lastError()));
    }

    WriteValuestoRegistry(QStringLiteral("Programm-Pfad"), AppPath);
    WriteValuestoRegistry(QStringLiteral("Datenbank-Pfad"), DataBaseDir);
    AnzahlFormulare = 0;
    hFont = QFont(QStringLiteral("MS Sans Serif"), 9);
    hFont.setUnderline(true);
    hFont1 = hFont;
    hFontFix = QFont(QStringLiteral("Arial"), 10);
    hFontFix.setUnderline(true);
    for (TPrivat_SpeedButton *button : m_toolButtons) {
        button->setHighlightFont(hFontFix);
        button->setShowHighLight(true);
    }
    return CreateResult::Ok;
}

void TfrmMain::RunConversion() {
    if (!QFile::exists(DataBaseDir + QLatin1String("S_bearb.db")))
        return;
    const QString program = AppPath + QLatin1String("Wandler");
    if (!runProgramAndWait(program, {}, AppPath + QLatin1String("PlugIn"))) {
        showMessage(MsgKind::Warning, QStringLiteral("Das Programm kann nicht gestartet werden!\rBitte starten Sie das "
                                                     "Programm manuell aus dem Startmenü!"));
        return;
    }
    QFile::remove(program);
}

void TfrmMain::Beenden1Click() { close(); }

void TfrmMain::Optionen1Click() {
    TfrmOptionen dialog(this);
    dialog.exec();
}

void TfrmMain::Info1Click() {
    TfrmInfo dialog(AppPath, this);
    dialog.exec();
}

bool TfrmMain::FormCloseQuery() {
    if (!ReadValuesfromRegistry(QStringLiteral("Beenden-Dialog"), false).toBool())
        return true;
    return showMessage(MsgKind::Confirmation, QStringLiteral("Möchten Sie das Programm beenden?"),
                       MsgButton::Yes | MsgButton::No, this) == MsgButton::Yes;
}

void TfrmMain::closeEvent(QCloseEvent *event) {
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::FormActivate() {
    if (!ReadValuesfromRegistry(QStringLiteral("Maximiert"), false).toBool())
        return;
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    setGeometry(screen->availableGeometry());
}

bool TfrmMain::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}
