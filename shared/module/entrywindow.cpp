/*
 * Takes one module window from start to close: FormCreate opens the session, makes the settings
 * rows, carries out the command words through runCommands and tells by its StartResult whether the
 * window should open. The data live in the session's tables, reached through the shared context,
 * and the controls made by the add helpers are tied to them by one field binder. The constructor
 * only wires menu, status bar and signals, so FormCreate has to run before the tables are used.
 * Printing, closing and terminating all store pending edits first and differ on failure: printing
 * stops, closing asks, terminating drops the edits.
 */
#include "module/entrywindow.h"

#include "app/launchersign.h"
#include "module/commandline.h"
#include "module/modulesession.h"
#include "module/printwindowbase.h"
#include "settings/registry.h"
#include "ui/activeform.h"
#include "ui/clickbox.h"
#include "ui/enterkey.h"
#include "ui/messages.h"
#include "ui/placement.h"
#include "ui/registryaccess.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>

namespace dvl::module {
namespace {

// A status bar panel of a fixed width that still lets the window be narrower.
class StatusPanel : public QLabel {
public:
    // The Maximum policy makes the size hint an upper bound, so the layout may shrink the panel
    // but not widen it beyond m_width.
    StatusPanel(int width, QWidget *parent) : QLabel(parent), m_width(width) {
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }
    // Without the zero width the label's text would set a minimum width for the whole window.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    int m_width;
};

// Shared by incomplete commands, EDIT and PRINT; COPY words a missing source differently.
const QString belegNichtGefunden = QStringLiteral("Die BelegNr wurde nicht gefunden!");

} // namespace

// The context is kept by reference and must outlive the window. Definition, session and master
// table have to be set, since the accessors dereference them; the assertion tests this in debug
// builds only. The position table may be null.
EntryWindow::EntryWindow(ModuleContext &context, QWidget *parent) : QMainWindow(parent), m_context(context) {
    Q_ASSERT(context.def && context.session && context.master);
    m_binder = std::make_unique<ui::FieldBinder>(master());
    // addEdit and addMemo take the font at the moment of the call, so setEditFont has to come
    // before the controls it is meant for.
    m_editFont = ui::formEditFont();
    if (!def().caption.isEmpty()) setWindowTitle(def().caption);

    Schlieen1 = new QAction(QStringLiteral("&Schließen"), this);
    Drucken1 = new QAction(QStringLiteral("&Drucken"), this);
    connect(Schlieen1, &QAction::triggered, this, &EntryWindow::Schlieen1Click);
    connect(Drucken1, &QAction::triggered, this, &EntryWindow::Drucken1Click);
    if (def().printMenuFirst)
        menuBar()->addActions({Drucken1, Schlieen1});
    else
        menuBar()->addActions({Schlieen1, Drucken1});

    StatusBar1 = statusBar();
    const QVector<int> &widths = def().statusPanels;
    for (int i = 0; i < widths.size(); ++i) {
        auto *panel = new StatusPanel(widths[i], StatusBar1);
        // As on the platform's status bar, the last panel reaches the right edge.
        const bool last = i == widths.size() - 1;
        // With the default widths {600} the single panel is also the last one, so 600 is only its
        // preferred width and it stretches with the window.
        if (last) panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        StatusBar1->addWidget(panel, last ? 1 : 0);
        m_panels << panel;
    }

    ui::installEnterNavigation(this, def().enterSwallowed);
    // windowHandle() is null until the window has its native handle; without the test of `window`,
    // a null report would match it and run FormActivate too early.
    connect(&ui::ActiveFormWatcher::instance(), &ui::ActiveFormWatcher::formActivated, this,
            [this](QWindow *window) {
                if (window && window == windowHandle()) FormActivate();
            });
    // The virtual call inside the lambda reaches the subclass's override. With `this` as receiver
    // the connection ends with the window, while the table belongs to the session.
    connect(&master(), &db::Table::recordChanged, this, [this] { documentChanged(); });
}

EntryWindow::~EntryWindow() = default;

QLineEdit *EntryWindow::edit(const QString &field) const {
    // A field bound to a memo or a check box gives nullptr as well, because the cast accepts only
    // a QLineEdit.
    return qobject_cast<QLineEdit *>(m_binder->control(field));
}

// The binder is made on the first call and kept, so later callers share it. The window owns it;
// callers must not delete it.
ui::FieldBinder *EntryWindow::positionBinder() {
    if (!positions()) return nullptr;
    if (!m_positionBinder) m_positionBinder = std::make_unique<ui::FieldBinder>(*positions());
    return m_positionBinder.get();
}

void EntryWindow::setStatusText(int panel, const QString &text) {
    // Numbers outside the panels are ignored, so FormCreate can write panel 0 even for a module
    // whose statusPanels is empty.
    if (panel >= 0 && panel < m_panels.size()) m_panels[panel]->setText(text);
}

QString EntryWindow::statusText(int panel) const {
    return panel >= 0 && panel < m_panels.size() ? m_panels[panel]->text() : QString();
}

// The order counts: open() provides the folders and tables that the later steps use. Failing
// settings rows are only reported and the start goes on, whereas a failed open() ends it at once.
EntryWindow::StartResult EntryWindow::FormCreate(const QStringList &arguments) {
    const bool launcherRuns = LauncherSign::isRunning();
    if (!launcherRuns) {
        hide();
        showMessage(MsgKind::Error, manualStartText(def()), MsgButton::Ok, this);
    }
    if (!session().open()) {
        showMessage(MsgKind::Error, session().lastError(), MsgButton::Ok, this);
        return StartResult::EndWithError;
    }
    // Copied only now because open() is what reads both folders into the session's context.
    AppPath = m_context.appPath;
    DBPath = m_context.dbPath;
    // The rows are made also on a start by hand, so that the launcher's
    // calibration window lists them afterwards.
    if (!session().ensureSettingsRows())
        showMessage(MsgKind::Error, session().lastError(), MsgButton::Ok, this);
    // Started by hand the module only says why it cannot work: it carries out
    // no command of its line.
    if (!launcherRuns) return StartResult::EndWithError;

    const StartResult result = runCommands(scanCommandLine(arguments));
    // Written after the commands, which set BelegNr: "new 12" shows "Beleg-Nr. : 12", and a line
    // without command words shows 0.
    setStatusText(0, QStringLiteral("Beleg-Nr. : ") + QString::number(BelegNr));
    if (result == StartResult::OpenWindow) afterFormCreate();
    return result;
}

void EntryWindow::afterFormCreate() {
    // The control wins over the field. The QPointer turns null when the control has been deleted,
    // and the field is then used.
    QWidget *start = m_startControl ? m_startControl.data() : m_binder->control(m_startField);
    // The search is recursive, so with nested page controls each one on the way down to the start
    // control turns to the right page; the others keep theirs.
    if (start)
        for (QTabWidget *pages : findChildren<QTabWidget *>())
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(start)) pages->setCurrentIndex(i);
    for (QScrollArea *area : findChildren<QScrollArea *>()) {
        // findChildren also returns scroll areas in child dialogs; their window() is the dialog,
        // and they keep their position.
        if (area->window() != this) continue;
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }
    if (start) start->setFocus(Qt::OtherFocusReason);
}

// COPY, NEW and EDIT let the loop go on after success, while PRINT and a DELETE that found its
// document end it. With no document 5 yet, "new 5 print 5" creates it, prints it and returns
// EndModule. An empty list opens the window.
EntryWindow::StartResult EntryWindow::runCommands(const QVector<ModuleCommand> &commands) {
    // A command that ends the module also ends the scan: nothing after it is
    // carried out in a module that is closing.
    for (const ModuleCommand &command : commands) {
        // Past this test the optionals hold values and may be dereferenced; "edit abc" or a lone
        // "copy 5" stops here. A command is tested only on its turn, so earlier ones on the line
        // have already taken effect.
        if (!command.complete()) {
            showMessage(MsgKind::Error, belegNichtGefunden, MsgButton::Ok, this);
            return StartResult::EndWithError;
        }
        const int n = *command.numbers[0];
        switch (command.word) {
        case CommandWord::Copy: {
            const int m = *command.numbers[1];
            if (!session().findDocument(n)) {
                showMessage(MsgKind::Error, QStringLiteral("Die Quell-BelegNr wurde nicht gefunden!"),
                            MsgButton::Ok, this);
                return StartResult::EndWithError;
            }
            // "copy 5 5" ends here too, since the source's own number is taken.
            if (session().documentExists(m)) {
                showMessage(MsgKind::Error, def().copyTargetTaken, MsgButton::Ok, this);
                return StartResult::EndWithError;
            }
            // Set before the call, so an override of CopySatz can already read the target number,
            // and the status text names it even after a failed copy.
            BelegNr = m;
            if (!CopySatz(n, m)) return StartResult::EndWithError;
            break;
        }
        case CommandWord::Delete:
            // A number that is not found is no error: the loop goes on and BelegNr keeps its
            // value.
            if (session().findDocument(n)) {
                BelegNr = n;
                if (!session().deleteDocument(n)) {
                    showMessage(MsgKind::Error, session().lastError(), MsgButton::Ok, this);
                    return StartResult::EndWithError;
                }
                return StartResult::EndModule;
            }
            break;
        case CommandWord::New:
            // An existing number opens that document, and the status names it.
            BelegNr = n;
            if (!session().findDocument(n) && !session().createDocument(n)) {
                showMessage(MsgKind::Error, session().lastError(), MsgButton::Ok, this);
                return StartResult::EndWithError;
            }
            break;
        case CommandWord::Edit:
            BelegNr = n;
            if (!session().findDocument(n)) {
                showMessage(MsgKind::Error, belegNichtGefunden, MsgButton::Ok, this);
                return StartResult::EndWithError;
            }
            break;
        case CommandWord::Print:
            if (!session().findDocument(n)) {
                showMessage(MsgKind::Error, belegNichtGefunden, MsgButton::Ok, this);
                return StartResult::EndWithError;
            }
            BelegNr = n;
            // ExecutePrint gives no result, so the module ends here whether or not a print window
            // was shown.
            ExecutePrint(n);
            return StartResult::EndModule;
        }
    }
    return StartResult::OpenWindow;
}

// An override must keep what runCommands relies on: it shows the message itself, because the
// caller ends on false without one.
bool EntryWindow::CopySatz(int Source, int Dest) {
    if (session().copyDocument(Source, Dest)) return true;
    showMessage(MsgKind::Error, session().lastError(), MsgButton::Ok, this);
    return false;
}

void EntryWindow::FormActivate() {
    if (!def().applyMaximiert || !ReadValuesfromRegistry(QStringLiteral("Maximiert"), false).toBool()) return;
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    // The geometry set below is meant for a normal window, so these states are cleared first;
    // other state flags stay.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    // Top and height are those of the whole window, frame included.
    const int frameHeight = frameGeometry().height() - geometry().height();
    move(frameGeometry().x(), work.top());
    // move() places the frame but resize() sizes the area inside it. With a work area 1040 high
    // and 31 pixels of frame, the inner height becomes 1009 and the whole window fills 1040.
    resize(width(), work.height() - frameHeight);
}

void EntryWindow::showPostError(const QString &error) {
    showStoreError(error, this);
}

bool EntryWindow::FormCloseQuery() {
    if (session().postPending()) return true;
    showPostError(session().lastError());
    return false;
}

void EntryWindow::closeEvent(QCloseEvent *event) {
    // A store that can never succeed (the document deleted meanwhile, a
    // read-only file) must not hold the window open for good; No keeps the
    // typing for another try (a full disk freed).
    if (FormCloseQuery()) {
        event->accept();
    } else if (askCloseWithoutStoring(this)) {
        // Takes both tables out of editing, so nothing later tries to store what the user gave up.
        session().cancelPending();
        event->accept();
    } else {
        event->ignore();
    }
}

void EntryWindow::terminate() {
    // exit() sends this window no close event, so closeEvent does not run and the storing has to
    // happen here. Edits that cannot be stored are dropped without a message.
    if (!session().postPending()) session().cancelPending();
    QCoreApplication::exit(0);
}

void EntryWindow::Schlieen1Click() {
    close();
}

void EntryWindow::Drucken1Click() {
    if (!master().hasRecord() && !master().isEditing()) return;
    // The number comes from the current record, not from BelegNr, which names the document of the
    // command line.
    const int number = master().value(session().numberField()).toInt();
    // The number is appended directly, so a caption needs its own trailing blank: "Beleg " and 12
    // give "Beleg 12".
    ExecutePrint(number, def().menuPrintCaption.isEmpty() ? QString()
                                                          : def().menuPrintCaption + QString::number(number));
}

void EntryWindow::ExecutePrint(int Beleg) {
    ExecutePrint(Beleg, QString());
}

void EntryWindow::ExecutePrint(int Beleg, const QString &caption) {
    // The print window reads the stored document: what was typed is stored first.
    if (!session().postPending()) {
        showPostError(session().lastError());
        return;
    }
    if (!def().makePrintWindow) return;
    // The unique_ptr destroys the window when this call returns; the window then leaves its
    // parent's child list, so it is not deleted twice.
    std::unique_ptr<print::PrintWindowBase> window = def().makePrintWindow(m_context, this);
    if (!window) return;
    if (!caption.isEmpty()) window->setWindowTitle(caption);
    // When the document is not found, no window opens and nothing is reported here.
    if (window->findDocument(Beleg)) window->exec();
}

QLineEdit *EntryWindow::addEdit(QWidget *parent, const QString &field, const QRect &geometry) {
    return ui::addBoundEdit(*m_binder, parent, field, geometry, m_editFont);
}

ui::FormBuilder EntryWindow::formBuilder(QWidget *parent, ui::FormBuilder::Look look) {
    // A resolve mask of zero means that no font attribute was set, which is how a look without its
    // own font is told apart.
    if (!look.editFont.resolveMask()) look.editFont = m_editFont;
    return ui::FormBuilder(*m_binder, parent, std::move(look));
}

QPlainTextEdit *EntryWindow::addMemo(QWidget *parent, const QString &field, const QRect &geometry) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(field);
    memo->setFont(m_editFont);
    memo->setGeometry(geometry);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the memo instead of inserting a tab character.
    memo->setTabChangesFocus(true);
    return bind(memo, field);
}

QCheckBox *EntryWindow::addCheckBox(QWidget *parent, const QString &field, const QString &caption,
                                    const QRect &geometry, const ui::CheckValues &values) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(field);
    box->setGeometry(geometry);
    return bind(box, field, values);
}

ui::ClickBox *EntryWindow::addClickBox(QWidget *parent, const QString &field, const QString &caption,
                                       const QRect &geometry, const ui::ClickValues &values) {
    // The box itself gets the values here, whereas addCheckBox hands them to the binder.
    auto *box = new ui::ClickBox(caption, parent, values);
    box->setObjectName(field);
    box->setGeometry(geometry);
    return m_binder->bind(box, field);
}

ui::ClickBox *EntryWindow::addClickBox(QWidget *parent, const QString &field, const QString &caption,
                                       const QRect &geometry) {
    // The header only forward-declares ClickValues, and a default argument there would need the
    // full type; this overload supplies the empty value instead.
    return addClickBox(parent, field, caption, geometry, ui::ClickValues{});
}

void EntryWindow::setClientSizeCentred(int width, int height) {
    // The menu bar lies inside the window's own height: 800 x 600 with a menu 22 high gives 800 x
    // 622. The size hint serves because the bar may not be laid out yet. The status bar is not
    // added and takes its height from the given one.
    resize(width, height + menuBar()->sizeHint().height());
    ui::centreOnScreen(this);
}

QLabel *EntryWindow::addLabel(QWidget *parent, const QString &text, const QRect &geometry) {
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

} // namespace dvl::module
