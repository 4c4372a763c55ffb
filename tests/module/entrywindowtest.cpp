/*
 * Starts a module's entry window with command lines and follows it through opening, editing,
 * storing, printing and closing. start() builds a ModuleSession from a module definition, puts the
 * test module's window on its context and runs FormCreate(), which carries out the command and
 * returns whether to open the window, end, or end with an error. Results are then read from the
 * window, from the module's tables and from notedStates(), the shared list in which the test
 * module notes each opening and printing. The launcher's sign must be held for a start to be
 * accepted, and a window must go before the session it was built on.
 */
#include "module/entrywindow.h"
#include "module/modulesession.h"
#include "modulefixture.h"
#include "settings/registry.h"
#include "ui/activeform.h"
#include "ui/pagecontrol.h"
#include "ui/registryaccess.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace dvl;
using dvltest::MessageRecorder;
using module::EntryWindow;
using module::ModuleSession;
using Result = EntryWindow::StartResult;

namespace {

const QString nichtGefunden = QStringLiteral("Die BelegNr wurde nicht gefunden!");
// Asked after a failed store on closing; No keeps the window open and Yes gives up the changes.
const QString closeAnyway =
    QStringLiteral("Die Änderungen konnten nicht gespeichert werden.\rFenster trotzdem "
                   "schließen? Die Änderungen gehen dann verloren.");
// The standard refusal of a start without the launcher, compared to the letter, including its
// "\r\n" line ends.
const QString manualStart =
    QStringLiteral("Sie haben dieses Programm manuell gestartet. Aus technischen Gründen\r\n"
                   "funktioniert dies leider nicht. Starten Sie bitte das Grundprogramm um\r\n"
                   "einen Testbeleg zu erfassen.");

class EntryWindowTest : public ModuleFixture {
protected:
    // Holding the sign makes the module believe the launcher is running. Tests of a start by hand
    // release it again.
    void SetUp() override {
        ModuleFixture::SetUp();
        ASSERT_TRUE(m_sign.acquire());
    }
    // The window works on the session's context, so it is destroyed first, then the session; the
    // sign and the folders follow once nothing uses them.
    void TearDown() override {
        m_window.reset();
        m_session.reset();
        m_sign.release();
        ModuleFixture::TearDown();
    }
    // Can be called repeatedly in one test. The old window is reset before m_session is assigned,
    // because that assignment destroys the old session, whose context the window still refers to.
    // Pointers taken from the earlier window are invalid afterwards.
    Result start(const QStringList &arguments, const module::ModuleDef &def = testmodule::testModule()) {
        m_window.reset();
        m_session = std::make_unique<ModuleSession>(def);
        m_window = std::make_unique<testmodule::TfrmTestbeleg>(m_session->context());
        return m_window->FormCreate(arguments);
    }
    // Valid only after start(), which creates the window even when FormCreate() refuses.
    testmodule::TfrmTestbeleg &window() { return *m_window; }
    // Waits until the window is really active, since QApplication::focusWidget() reports nothing
    // for an inactive one. A failed ASSERT ends only this helper.
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Members are destroyed in reverse order, so the window again goes before the session and the
    // sign last.
    LauncherSign m_sign;
    std::unique_ptr<ModuleSession> m_session;
    std::unique_ptr<testmodule::TfrmTestbeleg> m_window;
};

TEST_F(EntryWindowTest, commandsOpenEndOrRefuseAsTheLineSays) {
    struct Case {
        QStringList arguments;
        Result result;
        QStringList messages;
        int belegNr;        // shown in the status bar
        int current;        // document the window stands on (0: none expected)
        QList<int> stored;  // documents afterwards
        QStringList states; // what the test module noted
    };
    // Command words count in any case. A number that is missing or no number reads as 0 and
    // matches no document, hence the same message for "EDIT x" and a bare "EDIT". Deleting the
    // unknown 99 is no error: the window opens on the first document, 5, with number 0, as it does
    // without a command.
    const Case cases[] = {
        {{}, Result::OpenWindow, {}, 0, 5, {5, 6}, {"open\tBeleg-Nr. : 0\t5"}},
        {{"New", "8"}, Result::OpenWindow, {}, 8, 8, {5, 6, 8}, {"open\tBeleg-Nr. : 8\t8"}},
        {{"New", "6"}, Result::OpenWindow, {}, 6, 6, {5, 6}, {"open\tBeleg-Nr. : 6\t6"}},
        {{"EDIT", "6"}, Result::OpenWindow, {}, 6, 6, {5, 6}, {"open\tBeleg-Nr. : 6\t6"}},
        {{"EDIT", "99"}, Result::EndWithError, {nichtGefunden}, 99, 0, {5, 6}, {}},
        {{"EDIT", "x"}, Result::EndWithError, {nichtGefunden}, 0, 0, {5, 6}, {}},
        {{"EDIT"}, Result::EndWithError, {nichtGefunden}, 0, 0, {5, 6}, {}},
        {{"Delete", "6"}, Result::EndModule, {}, 6, 0, {5}, {}},
        {{"Delete", "99"}, Result::OpenWindow, {}, 0, 5, {5, 6}, {"open\tBeleg-Nr. : 0\t5"}},
        {{"copy", "5", "7"}, Result::OpenWindow, {}, 7, 7, {5, 6, 7}, {"open\tBeleg-Nr. : 7\t7"}},
        {{"COPY", "9", "10"},
         Result::EndWithError,
         {"Die Quell-BelegNr wurde nicht gefunden!"},
         0,
         0,
         {5, 6},
         {}},
        {{"COPY", "5", "6"},
         Result::EndWithError,
         {"Die Ziel-BelegNr wurde bereits vergeben!"},
         0,
         0,
         {5, 6},
         {}},
        {{"COPY", "5"}, Result::EndWithError, {nichtGefunden}, 0, 0, {5, 6}, {}},
        {{"print", "6"}, Result::EndModule, {}, 6, 0, {5, 6}, {"print\t6"}},
        {{"PRINT", "99"}, Result::EndWithError, {nichtGefunden}, 0, 0, {5, 6}, {}},
        // A command that ends the module ends the scan: NEW 8 is not carried out.
        {{"EDIT", "NEW", "8"}, Result::EndWithError, {nichtGefunden}, 0, 0, {5, 6}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The previous case's window and session must be gone before their tables are emptied and
        // filled again.
        m_window.reset();
        m_session.reset();
        ASSERT_TRUE(moduleDb().exec(QStringLiteral("DELETE FROM \"Testbeleg\"")));
        ASSERT_TRUE(moduleDb().exec(QStringLiteral("DELETE FROM \"TestbelegPos\"")));
        addStandardDocuments();
        // The list outlives the windows, so the notes of the previous case and its print or open
        // entries are removed.
        testmodule::notedStates().clear();
        MessageRecorder messages;
        EXPECT_EQ(start(c.arguments), c.result);
        EXPECT_EQ(messages.texts(), c.messages);
        for (const dvltest::ShownMessage &m : messages.messages())
            EXPECT_EQ(m.kind, MsgKind::Error);
        EXPECT_EQ(window().BelegNr, c.belegNr);
        // After an error the window is not meant to be shown, so its status bar is left unchecked.
        if (c.result != Result::EndWithError)
            EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : %1").arg(c.belegNr));
        // 0 in the table stands for "no document expected", and the current record is then not
        // looked at.
        if (c.current) EXPECT_EQ(window().master().value("Belegnr").toInt(), c.current);
        EXPECT_EQ(documentNumbers(), c.stored);
        EXPECT_EQ(testmodule::notedStates(), c.states);
    }
}

TEST_F(EntryWindowTest, newDocumentIsDatedTodayAndAnExistingOneIsLeftAsItIs) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"NEW", "8"}), Result::OpenWindow);
    EXPECT_EQ(document(8).value("Datum").toDate(), QDate::currentDate());
    // Document 5 exists already. NEW must open it without dating it anew, so 1 March 2024 stays.
    ASSERT_EQ(start({"NEW", "5"}), Result::OpenWindow);
    EXPECT_EQ(document(5).value("Datum").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(window().Name->text(), QStringLiteral("Fünf"));
}

/// A form of two pages, each a sheet in its scroll box with "Name" at the top
/// and "Ort" at the foot. Built page by page, it is left on its last page,
/// scrolled down.
class TwoPageWindow : public EntryWindow {
public:
    /// Starts on the field, or (page 0 or 1) on that page's "Name".
    TwoPageWindow(module::ModuleContext &context, const QString &field, int page) : EntryWindow(context) {
        // The sheets are 2000 high in a window of 300, so both pages can scroll.
        pages = ui::addPageControl(this);
        for (int i = 0; i < 2; ++i) {
            const ui::SheetPage sheetPage =
                ui::addSheetPage(pages, QStringLiteral("Seite %1").arg(i + 1), {400, 2000});
            scrollBoxes[i] = sheetPage.scrollBox;
            names[i] = addEdit(sheetPage.sheet, QStringLiteral("Name"), {10, 10, 200, 21});
            addEdit(sheetPage.sheet, QStringLiteral("Ort"), {10, 1900, 200, 21});
        }
        setClientSizeCentred(500, 300);
        // Leaves the window in the worst state for a start: on the second page and scrolled to
        // 600. FormCreate() has to undo both.
        pages->setCurrentIndex(1);
        scrollBoxes[1]->verticalScrollBar()->setValue(600);
        // Both pages hold an editor for "Name", and the field name alone leads to the one on the
        // first page. To start on the second page, the control itself has to be given.
        if (field.isEmpty())
            setStartControl(names[page]);
        else
            setStartField(field);
    }
    QTabWidget *pages;
    QScrollArea *scrollBoxes[2];
    QLineEdit *names[2];
};

TEST_F(EntryWindowTest, theWindowOpensOnItsStartFieldsPageAtTheTopWithTheFocusThere) {
    addStandardDocuments();
    const struct {
        QStringList line;
        QString field;
        int page;
    } cases[] = {{{"NEW", "8"}, QStringLiteral("Name"), 0},
                 {{"EDIT", "5"}, QStringLiteral("Name"), 0},
                 {{"NEW", "9"}, QString(), 1},
                 {{"EDIT", "6"}, QString(), 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.join(' ').toStdString());
        MessageRecorder messages;
        m_session = std::make_unique<ModuleSession>(testmodule::testModule());
        // The window is local to the loop body and so is destroyed before the next round replaces
        // m_session.
        TwoPageWindow w(m_session->context(), c.field, c.page);
        // Makes sure the page was scrolled at all; otherwise the zeros expected below would prove
        // nothing.
        ASSERT_EQ(w.scrollBoxes[1]->verticalScrollBar()->value(), 600);
        ASSERT_EQ(w.FormCreate(c.line), Result::OpenWindow);
        EXPECT_EQ(w.pages->currentIndex(), c.page);
        for (QScrollArea *box : w.scrollBoxes) {
            EXPECT_EQ(box->verticalScrollBar()->value(), 0);
            EXPECT_EQ(box->horizontalScrollBar()->value(), 0);
        }
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(QApplication::focusWidget(), w.names[c.page]);
        // Checked once more, because showing the window and giving the focus happen after
        // FormCreate() and could scroll the page again.
        EXPECT_EQ(w.scrollBoxes[c.page]->verticalScrollBar()->value(), 0);
        EXPECT_EQ(w.names[c.page]->text(), w.master().text(QStringLiteral("Name")));
        EXPECT_TRUE(messages.texts().isEmpty());
    }
}

TEST_F(EntryWindowTest, startedByHandSaysSoCreatesTheRowsAndCarriesOutNoCommand) {
    // Without the sign the module has to take itself as started by hand.
    m_sign.release();
    addStandardDocuments();
    // This settings row exists before the start with the value 15. The start must keep it and only
    // add the row that is missing, the one for the reverse side.
    addSettingsRow("TESTBELEG", 15);
    for (const QStringList &line :
         {QStringList{"Delete", "5"}, QStringList{"New", "9"}, QStringList{"print", "5"}}) {
        SCOPED_TRACE(line.join(' ').toStdString());
        testmodule::notedStates().clear();
        MessageRecorder messages;
        EXPECT_EQ(start(line), Result::EndWithError);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
        EXPECT_EQ(messages.messages()[0].text, manualStart);
        EXPECT_FALSE(window().isVisible());
        // Neither the delete of 5 nor the new 9 was carried out, though both command lines are
        // valid under the launcher.
        EXPECT_EQ(documentNumbers(), (QList<int>{5, 6}));
        EXPECT_TRUE(testmodule::notedStates().isEmpty());
        EXPECT_EQ(settingsRow("TESTBELEG").value("zeile").toInt(), 15);
        EXPECT_FALSE(settingsRow("TESTBELEG RUECKSEITE").isEmpty());
    }
}

TEST_F(EntryWindowTest, aModuleMayWordTheManualStartMessageItself) {
    m_sign.release();
    // A copy of the test module's definition with one member changed; the other variants in these
    // tests are built the same way.
    static const module::ModuleDef def = [] {
        module::ModuleDef d = testmodule::testModule();
        d.manualStartMessage =
            QStringLiteral("Sie haben dieses Programm manuell gestartet. Aus technischen Gründen "
                           "funktioniert dies leider nicht. Starten Sie bitte das Grundprogramm um "
                           "eine EUR-MED zu erfassen.");
        return d;
    }();
    MessageRecorder messages;
    EXPECT_EQ(start({}, def), Result::EndWithError);
    EXPECT_EQ(messages.texts(), QStringList{def.manualStartMessage});
}

TEST_F(EntryWindowTest, missingDataFolderIsReportedAndNoDatabaseIsCreatedAnywhere) {
    QDir(dataPath()).removeRecursively();
    MessageRecorder messages;
    EXPECT_EQ(start({"NEW", "1"}), Result::EndWithError);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Der Datenordner \"%1\" wurde nicht gefunden.\r"
                                                           "Bitte starten Sie das Grundprogramm.")
                                                .arg(dataPath())});
    // The refused start must not make the folder either.
    EXPECT_FALSE(QFileInfo::exists(dataPath()));

    // Without any registry value the folder would be a relative "Data/": refused too.
    QFile::remove(configHome() + QStringLiteral("/Quelmar/DovarisLight.reg"));
    const QString cwd = QDir::currentPath();
    // A relative "Data/" is made to exist below the working folder. A module that accepted the
    // relative path would thus find a folder and could create its database there.
    QDir::setCurrent(plugInPath());
    QDir().mkpath(plugInPath() + QStringLiteral("Data"));
    messages.clear();
    EXPECT_EQ(start({"NEW", "1"}), Result::EndWithError);
    // The working folder belongs to the whole process, so it is put back right after the start,
    // before any check.
    QDir::setCurrent(cwd);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(plugInPath() + QStringLiteral("Data/Testbeleg.abs")));
}

TEST_F(EntryWindowTest, missingSharedDatabaseIsReportedAndTheModuleCreatesNothing) {
    QDir(dataPath()).removeRecursively();
    // The folder is made again but left empty, so this start gets past the folder check and fails
    // at the shared database.
    QDir().mkpath(dataPath());
    MessageRecorder messages;
    EXPECT_EQ(start({"NEW", "1"}), Result::EndWithError);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text,
              QStringLiteral("Die Datenbank \"%1DovarisLight.abs\" konnte nicht geöffnet werden.\r"
                             "Die Datenbank \"%1DovarisLight.abs\" wurde nicht gefunden.")
                  .arg(dataPath()));
    // No file at all may appear: neither a new shared database nor the module's own.
    EXPECT_TRUE(QDir(dataPath()).entryList(QDir::Files).isEmpty());
}

TEST_F(EntryWindowTest, firstStartFromAFreshDataFolderCreatesTheModuleDatabaseThere) {
    // Checks the starting point: no module database yet, so the one read below was made by this
    // start.
    ASSERT_FALSE(QFileInfo::exists(moduleFile()));
    MessageRecorder messages;
    ASSERT_EQ(start({"New", "1"}), Result::OpenWindow);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(documentNumbers(), QList<int>{1});
    EXPECT_EQ(window().AppPath, appPath());
    EXPECT_EQ(window().DBPath, dataPath());
}

TEST_F(EntryWindowTest, copyFailureSaysSoEndsAndLeavesNoHalfCopy) {
    addStandardDocuments();
    // The trigger refuses positions of document 7 only. The source stays readable, and the copy
    // fails when it comes to its positions.
    ASSERT_TRUE(
        moduleDb().exec(QStringLiteral("CREATE TRIGGER kaputt BEFORE INSERT ON \"TestbelegPos\" "
                                       "WHEN NEW.\"BelegNr\" = 7 BEGIN SELECT RAISE(ABORT, 'voll'); END")));
    MessageRecorder messages;
    EXPECT_EQ(start({"copy", "5", "7"}), Result::EndWithError);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
    // Only the beginning is compared; what follows it is left open.
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        QStringLiteral("Der Beleg 5 konnte nicht nach 7 kopiert werden; es wurde nichts gespeichert.")));
    // Document 7 is missing as well, so the copy is all or nothing and not just short of its
    // positions.
    EXPECT_EQ(documentNumbers(), (QList<int>{5, 6}));
    EXPECT_TRUE(testmodule::notedStates().isEmpty());
}

TEST_F(EntryWindowTest, copyWithPositionsKeepsAllThreeAndTheListFollowsTheCopy) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"copy", "5", "7"}), Result::OpenWindow);
    EXPECT_EQ(positionsOf(7), (QStringList{"1:A", "2:B", "3:C"}));
    ASSERT_NE(window().positions(), nullptr);
    // The list shows the three rows of the copy, not six for source and copy together: it is
    // limited to the current document.
    EXPECT_EQ(window().positions()->recordCount(), 3);
    EXPECT_EQ(window().positions()->value("BelegNr").toInt(), 7);
}

TEST_F(EntryWindowTest, positionTableFollowsTheDocumentAndNewRowsBelongToIt) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    db::Table &pos = *window().positions();
    EXPECT_EQ(pos.recordCount(), 3);
    // Moving the master from 5 to 6 must switch the position list from three rows to two without
    // any call on the list itself.
    ASSERT_TRUE(window().master().findKey({6}));
    EXPECT_EQ(pos.recordCount(), 2);
    ASSERT_TRUE(pos.append());
    // BelegNr is not set here. The new row still ends up under 6, so the link to the current
    // document fills it in.
    pos.setValue("Pos", 3);
    pos.setValue("Text", "Z");
    // Moving the document stores the pending position first.
    ASSERT_TRUE(window().master().findKey({5}));
    EXPECT_EQ(positionsOf(6), (QStringList{"1:X", "2:Y", "3:Z"}));
    // Back on document 5, the list holds its own three rows again; the row just added stays with
    // 6.
    EXPECT_EQ(pos.recordCount(), 3);
}

TEST_F(EntryWindowTest, closingStoresWhatWasTyped) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    window().Name->setFocus();
    window().Name->selectAll();
    QTest::keyClicks(window().Name, QStringLiteral("Neuer Name"));
    // Typing alone has put the record into editing; nothing is stored until close() does it.
    EXPECT_TRUE(window().master().isEditing());
    EXPECT_TRUE(window().close());
    EXPECT_EQ(document(5).value("Name").toString(), QStringLiteral("Neuer Name"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(EntryWindowTest, aFailedStoreOnCloseSaysSoAndNoKeepsTheWindowAndTheTypingForAnotherTry) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    // A trigger refusing the write stands for a full disk.
    ASSERT_TRUE(moduleDb().exec(QStringLiteral("CREATE TRIGGER kaputt BEFORE UPDATE ON \"Testbeleg\" "
                                               "BEGIN SELECT RAISE(ABORT, 'Speicher voll'); END")));
    window().Ort->setFocus();
    QTest::keyClicks(window().Ort, QStringLiteral("x"));
    // The answers are used up in the order of the boxes: Ok for the error message, then No for the
    // question whether to close anyway.
    messages.answerNext(MsgButton::Ok);
    messages.answerNext(MsgButton::No);
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("Speicher voll")));
    EXPECT_TRUE(
        messages.messages()[0].text.endsWith(QStringLiteral("\rDaten konnten nicht gespeichert werden!")));
    EXPECT_EQ(messages.messages()[1].text, closeAnyway);
    EXPECT_EQ(messages.messages()[1].buttons, MsgButton::Yes | MsgButton::No);
    // The stored value is the old one while the edit still shows the typed "x"; No must lose
    // neither.
    EXPECT_EQ(document(5).value("Ort").toString(), QStringLiteral("Ort Fünf"));
    EXPECT_EQ(window().Ort->text(), QStringLiteral("Ort Fünfx"));
    // Space freed: closing again stores the typing.
    ASSERT_TRUE(moduleDb().exec(QStringLiteral("DROP TRIGGER kaputt")));
    messages.clear();
    // The same pending change is stored now, without being typed again.
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(document(5).value("Ort").toString(), QStringLiteral("Ort Fünfx"));
}

TEST_F(EntryWindowTest, aDocumentDeletedMeanwhileClosesOnYesAndNothingIsWrittenToAnother) {
    addStandardDocuments();
    // No is the answer to every box that has none queued, so each try in the loop below keeps the
    // window.
    MessageRecorder messages(MsgButton::No);
    ASSERT_EQ(start({"EDIT", "6"}), Result::OpenWindow);
    showActive();
    // Another program deletes the document; the next new one takes its row id.
    ASSERT_TRUE(moduleDb().exec(QStringLiteral("DELETE FROM \"Testbeleg\" WHERE \"Belegnr\" = 6")));
    // 6 was the highest row, so SQLite gives its freed row id to the next insert. A store that
    // went by row id alone would now write into document 8.
    addDocument(8, QStringLiteral("Acht"), QDate(2024, 3, 3));
    window().Name->setFocus();
    QTest::keyClicks(window().Name, QStringLiteral("!"));
    const QString gone =
        QStringLiteral("Der Beleg 6 wurde inzwischen gelöscht oder geändert; die Änderungen wurden "
                       "nicht gespeichert.\rDaten konnten nicht gespeichert werden!");
    // Every try says why and asks; No keeps the window.
    for (int i = 0; i < 2; ++i) {
        messages.clear();
        // The second round must bring the same two messages, so a failed try does not drop the
        // pending change.
        EXPECT_FALSE(window().close());
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(messages.texts(), (QStringList{gone, closeAnyway}));
    }
    messages.clear();
    // Queued answers come before the recorder's default No, and so this try ends with Yes.
    messages.answerNext(MsgButton::Ok);
    messages.answerNext(MsgButton::Yes);
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(messages.texts(), (QStringList{gone, closeAnyway}));
    // Yes discards the edit. Had it stayed pending, a later step could still try to store it.
    EXPECT_FALSE(window().master().isEditing());
    EXPECT_EQ(documentNumbers(), (QList<int>{5, 8}));
    // The typed "!" reached neither the document that took over the row id nor the other one.
    EXPECT_EQ(document(8).value("Name").toString(), QStringLiteral("Acht"));
    EXPECT_EQ(document(5).value("Name").toString(), QStringLiteral("Fünf"));
}

TEST_F(EntryWindowTest, aReadOnlyDatabaseSaysSoAndClosesOnYesWithoutStoring) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    // The module's own connection refuses every write, as on a read-only file.
    ASSERT_TRUE(window().master().database().exec(QStringLiteral("PRAGMA query_only=1")));
    window().Name->setFocus();
    QTest::keyClicks(window().Name, QStringLiteral("!"));
    // No answers are queued: the recorder's default lets the closing go on after the question.
    EXPECT_TRUE(window().close());
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("ist schreibgeschützt")));
    EXPECT_EQ(messages.texts()[1], closeAnyway);
    EXPECT_FALSE(window().master().isEditing());
    EXPECT_EQ(document(5).value("Name").toString(), QStringLiteral("Fünf"));
}

TEST_F(EntryWindowTest, printStoresFirstAndShowsThePrintWindowOnlyForAStoredDocument) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    window().Name->setFocus();
    QTest::keyClicks(window().Name, QStringLiteral("!"));
    // Removes the note made at opening, so that only prints are counted from here.
    testmodule::notedStates().clear();
    // The menu action has to store the pending "!" before printing, otherwise the print would show
    // the old name.
    window().Drucken1->trigger();
    EXPECT_EQ(document(5).value("Name").toString(), QStringLiteral("Fünf!"));
    EXPECT_EQ(testmodule::notedStates(), QStringList{"print\t5"});
    // Document 99 does not exist. The list stays at its one entry, so nothing was printed for it.
    window().ExecutePrint(99);
    EXPECT_EQ(testmodule::notedStates(), QStringList{"print\t5"});
}

TEST_F(EntryWindowTest, menuAndStatusBarAreThoseOfEveryModule) {
    MessageRecorder messages;
    // No documents were added, so the menu and status bar are checked on an empty table.
    start({});
    const QList<QAction *> items = window().menuBar()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Schließen"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Drucken"));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Testbeleg"));
    const QList<QLabel *> panels = window().StatusBar1->findChildren<QLabel *>();
    ASSERT_EQ(panels.size(), 1);
    // The panel's width comes from the module definition and is seen in its size hint, as the
    // window is not shown here.
    EXPECT_EQ(panels[0]->sizeHint().width(), 600);

    static const module::ModuleDef other = [] {
        module::ModuleDef d = testmodule::testModule();
        d.printMenuFirst = true;
        d.statusPanels = {600, 50};
        return d;
    }();
    // This start destroys the first window, so the actions and labels collected above must not be
    // used any more.
    start({}, other);
    EXPECT_EQ(window().menuBar()->actions()[0]->text(), QStringLiteral("&Drucken"));
    EXPECT_EQ(window().StatusBar1->findChildren<QLabel *>().size(), 2);
}

TEST_F(EntryWindowTest, theLastStatusPanelReachesTheRightEdge) {
    static const module::ModuleDef narrow = [] {
        module::ModuleDef d = testmodule::testModule();
        // 50 pixels are too few for the document number text, so the panel is readable only if it
        // is stretched beyond its defined width.
        d.statusPanels = {50};
        return d;
    }();
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}, narrow), Result::OpenWindow);
    showActive();
    auto *panel = window().StatusBar1->findChild<QLabel *>();
    ASSERT_NE(panel, nullptr);
    // Compares with the width of the text in the panel's own font, which keeps the check
    // independent of the fonts installed.
    EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->text()));
    EXPECT_GT(panel->width(), 50);
}

TEST_F(EntryWindowTest, enterMovesTheFocusInAnEditAndMakesALineBreakInAMemo) {
    addStandardDocuments();
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    window().Name->setFocus();
    QTest::keyClick(window().Name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window().Ort);
    // The Enter key of the number pad has its own key code and must move the focus just as Return
    // does.
    QTest::keyClick(window().Ort, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), window().Notiz);
    window().Notiz->clear();
    QTest::keyClicks(window().Notiz, QStringLiteral("a"));
    QTest::keyClick(window().Notiz, Qt::Key_Return);
    QTest::keyClicks(window().Notiz, QStringLiteral("b"));
    // In the memo Return must not move on: the focus stays and the text becomes "a", a line break,
    // "b".
    EXPECT_EQ(QApplication::focusWidget(), window().Notiz);
    EXPECT_EQ(window().Notiz->toPlainText(), QStringLiteral("a\nb"));
    // The line break reaches the record's field too, not just the display.
    EXPECT_EQ(window().master().value("Notiz").toString(), QStringLiteral("a\nb"));
}

TEST_F(EntryWindowTest, maximiertAppliesWhenTheWindowBecomesTheActiveFormNotOnReturnFromAnotherProgram) {
    WriteValuestoRegistry(QStringLiteral("Maximiert"), true);
    MessageRecorder messages;
    ASSERT_EQ(start({}), Result::OpenWindow);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed away from the top and lower than the work area, so that a change of position and
    // height can be seen.
    window().setGeometry(40, 300, 500, 200);
    showActive();
    // Shown and active: the window takes the work area's top and height.
    EXPECT_EQ(window().frameGeometry().top(), work.top());
    EXPECT_EQ(window().frameGeometry().height(), work.height());
    // Only top and height follow the work area; the width of 500 is kept.
    EXPECT_EQ(window().width(), 500);

    // Back from another program: the active form did not change.
    window().setGeometry(40, 300, 500, 200);
    // The watcher is one shared object, and focus changes are fed to it by hand: nullptr stands
    // for the focus going to another program, then it returns to this window.
    auto &watcher = ui::ActiveFormWatcher::instance();
    watcher.focusWindowChanged(nullptr);
    watcher.focusWindowChanged(window().windowHandle());
    // The geometry set by hand stays, because the watcher still held this window as the active
    // form.
    EXPECT_EQ(window().geometry(), QRect(40, 300, 500, 200));

    // Back from a window of its own: an activation.
    {
        // Here another window of the same program becomes the active form in between, so the
        // return counts as a change and the work area's top is taken again.
        QDialog dialog(&window());
        dialog.show();
        watcher.focusWindowChanged(dialog.windowHandle());
        dialog.close();
        watcher.focusWindowChanged(window().windowHandle());
        EXPECT_EQ(window().frameGeometry().top(), work.top());
    }

    // A module without "Maximiert" leaves its place alone.
    static const module::ModuleDef other = [] {
        module::ModuleDef d = testmodule::testModule();
        d.applyMaximiert = false;
        return d;
    }();
    start({}, other);
    window().setGeometry(40, 300, 500, 200);
    // Called directly, so the result depends on the module's definition alone; the registry value
    // is still true.
    window().FormActivate();
    EXPECT_EQ(window().geometry(), QRect(40, 300, 500, 200));
}

} // namespace
