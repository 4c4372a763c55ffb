/*
 * Runs the launcher's commands for new, edit, print, copy and delete against a small module
 * program that records how it was started. showModule() sets up the descriptor, the documents and
 * the program, starts the launcher and selects the module. A command may then ask for a number,
 * which InputQuery answers from a prepared list, or put a question to the MessageRecorder. After
 * that it starts the program with a command word and numbers, waits for it and reads the list
 * again. The tests compare the recorded starts, the messages, the list and the selected row.
 */
#include "app/application.h"
#include "db/database.h"
#include "db/table.h"
#include "launchertestutil.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"
#include "tprivat_speedbutton.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace dvl;
using dvltest::Beleg;
using dvltest::DescriptorText;
using dvltest::MessageRecorder;

namespace {

const QString noModul = QStringLiteral("Bitte wählen Sie zuerst ein Modul an!");
const QString invalidNumber = QStringLiteral("Sie haben keinen gültigen Wert eingegeben!");
const QString numberTaken = QStringLiteral("Die BelegNr wurde bereits vergeben!");
const QString deleteQuestion = QStringLiteral("Datensatz Löschen?");
const QString startFailure = QStringLiteral(
    "Das Programm kann nicht gestartet werden!\rBitte starten Sie das Programm manuell aus dem Startmenü!");

class CommandsTest : public dvltest::LauncherFixture {
protected:
    /// The module "Belege" over these documents, installed and selected; the
    /// input box answers from m_answers (no value: Cancel).
    TfrmMain &showModule(const QList<Beleg> &rows, bool install = true) {
        writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
        createModuleDb(QStringLiteral("Belege"), rows);
        if (install) installModule();
        TfrmMain &main = startLauncher();
        // Each question is logged before it is answered, so a test can check the proposed number
        // even when it cancels. Answers are used up in order, and once they run out every further
        // question counts as cancelled.
        main.InputQuery = [this](const QString &caption, const QString &prompt, const QString &value) {
            m_asked.append({caption, prompt, value});
            return m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
        };
        main.ModulClick(0);
        return main;
    }
    // The rows keep the order of the numbers given and are not sorted. The test of the proposed
    // number depends on that.
    static QList<Beleg> documents(std::initializer_list<int> numbers) {
        QList<Beleg> rows;
        for (int n : numbers)
            rows.append({n, QDate(2024, 1, 1), QStringLiteral("Kunde %1").arg(n), {}});
        return rows;
    }
    // Without a selected row the result is an empty string, as the row is then -1 and has no
    // caption.
    QString selectedCaption() const {
        const int row = m_main->selectedRow();
        return row < 0 ? QString() : m_main->listModel()->caption(row);
    }

    struct Asked {
        QString caption, prompt, value;
    };
    QList<Asked> m_asked;
    QList<std::optional<QString>> m_answers;
};

TEST_F(CommandsTest, everyCommandStartsTheModuleInPlugInWithItsWordAndNumbers) {
    TfrmMain &main = showModule(documents({4, 9}));
    main.selectRow(1);
    // Only New and Copy ask for a number, so New gets 12 and Copy gets 30.
    m_answers = {QStringLiteral("12"), QStringLiteral("30")};
    MessageRecorder messages(MsgButton::Yes);
    struct Step {
        std::function<void()> run;
        QStringList args;
    };
    // The command words are compared exactly, including their mixed upper and lower case. Each
    // step selects its row again, because the command before it rebuilt the list and may have
    // moved the selection. Document 9 stays at place 1 throughout, as 12 and 30 are added behind
    // it.
    const Step steps[] = {
        {[&] { main.BtnNewClick(); }, {QStringLiteral("New"), QStringLiteral("12")}},
        {[&] {
             main.selectRow(1);
             main.btnEditClick();
         },
         {QStringLiteral("EDIT"), QStringLiteral("9")}},
        {[&] {
             main.selectRow(1);
             main.btnPrintClick();
         },
         {QStringLiteral("print"), QStringLiteral("9")}},
        {[&] {
             main.selectRow(0);
             main.btnCopyClick();
         },
         {QStringLiteral("copy"), QStringLiteral("4"), QStringLiteral("30")}},
        {[&] {
             main.selectRow(1);
             main.btnDeleteClick();
         },
         {QStringLiteral("Delete"), QStringLiteral("9")}},
    };
    for (const Step &step : steps)
        step.run();
    const QList<QJsonObject> starts = moduleStarts();
    ASSERT_EQ(starts.size(), 5);
    const QList<QStringList> args = moduleArguments();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(args[i], steps[i].args) << i;
        // Both paths are made canonical, so a link in the path or a closing separator makes no
        // difference.
        EXPECT_EQ(QDir(starts[i].value(QStringLiteral("cwd")).toString()).canonicalPath(),
                  QDir(plugInPath()).canonicalPath());
    }
    EXPECT_EQ(main.CmdLine.program, plugInPath() + QStringLiteral("fakemodule"));
    EXPECT_EQ(messages.texts(), QStringList{deleteQuestion});
    // Each run was seen in the list afterwards.
    EXPECT_EQ(storedNumbers(QStringLiteral("Belege")),
              (QStringList{QStringLiteral("4"), QStringLiteral("12"), QStringLiteral("30")}));
    EXPECT_EQ(column(0), storedNumbers(QStringLiteral("Belege")));
}

TEST_F(CommandsTest, theToolButtonsTheMenuAndTheDoubleClickRunTheCommands) {
    TfrmMain &main = showModule(documents({4, 9}));
    main.show();
    MessageRecorder messages(MsgButton::No);
    // The three cancelled questions belong to the button for New, the menu entry for New and the
    // button for Copy.
    m_answers = {std::nullopt, std::nullopt, std::nullopt};
    QTest::mouseClick(main.toolButtons()[0], Qt::LeftButton); // Neu: asks
    main.m_actNeu->trigger();                                 // asks again
    EXPECT_EQ(m_asked.size(), 2);
    // One selection serves the edit and print commands that follow, because both select the same
    // place again after their run.
    main.selectRow(1);
    QTest::mouseClick(main.toolButtons()[1], Qt::LeftButton);
    main.m_actBearbeitung->trigger();
    main.m_actDrucken->trigger();
    QTest::mouseClick(main.toolButtons()[4], Qt::LeftButton);
    QTest::mouseClick(main.toolButtons()[2], Qt::LeftButton); // answered No
    main.m_actLoeschen->trigger();                            // answered No
    QTest::mouseClick(main.toolButtons()[3], Qt::LeftButton); // Kopieren: Cancel
    EXPECT_EQ(m_asked.size(), 3);
    // Row 0 is not the selected one, so the last start must carry document 4, which shows that the
    // double click acts on the row under the mouse.
    const QRect cell = main.ListView1->visualRect(main.listModel()->index(0, 0));
    // A double click as the mouse makes it: press and release, then the second press.
    QTest::mouseClick(main.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(main.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(moduleArguments(), (QList<QStringList>{{QStringLiteral("EDIT"), QStringLiteral("9")},
                                                     {QStringLiteral("EDIT"), QStringLiteral("9")},
                                                     {QStringLiteral("print"), QStringLiteral("9")},
                                                     {QStringLiteral("print"), QStringLiteral("9")},
                                                     {QStringLiteral("EDIT"), QStringLiteral("4")}}));
    EXPECT_EQ(messages.texts(), (QStringList{deleteQuestion, deleteQuestion}));
}

TEST_F(CommandsTest, newOnAnEmptyTableProposesOneAndSelectsTheNewRow) {
    TfrmMain &main = showModule({});
    // The module stores document 1 during its run, and the launcher must find it in the list it
    // reads afterwards and select it.
    m_answers = {QStringLiteral("1")};
    MessageRecorder messages;
    main.BtnNewClick();
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].prompt, QStringLiteral("Bitte geben Sie eine BelegNr ein."));
    EXPECT_EQ(m_asked[0].value, QStringLiteral("1"));
    EXPECT_EQ(moduleArguments(), (QList<QStringList>{{QStringLiteral("New"), QStringLiteral("1")}}));
    EXPECT_EQ(column(0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(selectedCaption(), QStringLiteral("1"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CommandsTest, newProposesTheLastDocumentInTableOrderPlusOne) {
    // The last row holds 8, so the proposal is 9. The highest number plus one would be 21.
    TfrmMain &main = showModule(documents({20, 5, 8}));
    main.BtnNewClick(); // Cancel
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].value, QStringLiteral("9"));
    EXPECT_TRUE(moduleStarts().isEmpty());
}

TEST_F(CommandsTest, newWithLeadingZerosStartsTheModuleWithThePlainNumberAndSelectsIt) {
    TfrmMain &main = showModule(documents({3, 5}));
    // New turns the text into a number first: "007" reaches the module as "7", which is also the
    // caption of the new row, so the row is found and selected.
    m_answers = {QStringLiteral("007")};
    main.BtnNewClick();
    EXPECT_EQ(moduleArguments(), (QList<QStringList>{{QStringLiteral("New"), QStringLiteral("7")}}));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")}));
    EXPECT_EQ(selectedCaption(), QStringLiteral("7"));
    EXPECT_EQ(main.focusWidget(), main.ListView1);
}

TEST_F(CommandsTest, copyWithLeadingZerosPassesTheTypedTextAndSelectsNoRow) {
    TfrmMain &main = showModule(documents({3, 5}));
    main.selectRow(1);
    // Copy hands on the text as typed. The module stores 7, but no row has the caption "007", so
    // nothing is selected afterwards.
    m_answers = {QStringLiteral("007")};
    main.btnCopyClick();
    ASSERT_EQ(m_asked.size(), 1);
    // Unlike New, Copy proposes no number.
    EXPECT_TRUE(m_asked[0].value.isEmpty());
    EXPECT_EQ(moduleArguments(),
              (QList<QStringList>{{QStringLiteral("copy"), QStringLiteral("5"), QStringLiteral("007")}}));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")}));
    EXPECT_EQ(main.selectedRow(), -1);
}

TEST_F(CommandsTest, aTakenNumberStartsNothingAndIsReported) {
    TfrmMain &main = showModule(documents({3, 5}));
    // "05" is compared as the number 5 and not as text, so it counts as taken. The launcher then
    // selects the document that already has the number.
    m_answers = {QStringLiteral("05")};
    MessageRecorder messages;
    main.BtnNewClick();
    EXPECT_TRUE(moduleStarts().isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.messages()[0].text, numberTaken);
    EXPECT_EQ(selectedCaption(), QStringLiteral("5"));
}

TEST_F(CommandsTest, typedTextThatIsNoIntegerStartsNothing) {
    for (const QString &typed :
         {QStringLiteral("abc"), QString(), QStringLiteral("12x"), QStringLiteral("99999999999")}) {
        SCOPED_TRACE(typed.toStdString());
        TfrmMain &main = showModule(documents({3}));
        MessageRecorder messages;
        // The first answer is for New and the second for Copy, as both check what was typed.
        m_answers = {typed, typed};
        main.BtnNewClick();
        main.selectRow(0);
        main.btnCopyClick();
        EXPECT_TRUE(moduleStarts().isEmpty());
        EXPECT_EQ(messages.texts(), (QStringList{invalidNumber, invalidNumber}));
        EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
        // The launcher has to let go of the module's database before the folder is deleted. The
        // next round then creates the same database from nothing.
        m_main.reset();
        QDir(dataPath()).removeRecursively();
        QDir().mkpath(dataPath());
    }
}

TEST_F(CommandsTest, deleteAnsweredNoStartsNothingAndYesSelectsTheFirstRowAfterwards) {
    TfrmMain &main = showModule(documents({3, 5, 8}));
    main.selectRow(2);
    // The recorder's standing answer is No, so the first attempt must leave both the documents and
    // the selection on 8 alone.
    MessageRecorder messages(MsgButton::No);
    main.btnDeleteClick();
    EXPECT_TRUE(moduleStarts().isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Information);
    EXPECT_EQ(messages.messages()[0].buttons, MsgButton::Yes | MsgButton::No);
    EXPECT_EQ(selectedCaption(), QStringLiteral("8"));

    messages.answerNext(MsgButton::Yes);
    main.btnDeleteClick();
    EXPECT_EQ(moduleArguments(), (QList<QStringList>{{QStringLiteral("Delete"), QStringLiteral("8")}}));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    // The deleted row's place no longer exists, and the selection goes to the first row.
    EXPECT_EQ(selectedCaption(), QStringLiteral("3"));
}

TEST_F(CommandsTest, editAndPrintSelectTheSamePlaceAgain) {
    TfrmMain &main = showModule(documents({3, 5, 8}));
    main.ListView1ColumnClick(0); // descending: 8 5 3
    // Place 1 is the middle one and holds 5 in either direction, so this step alone would not
    // reveal the order of the rebuilt list.
    main.selectRow(1);
    main.btnEditClick();
    EXPECT_EQ(moduleArguments().value(0), (QStringList{QStringLiteral("EDIT"), QStringLiteral("5")}));
    EXPECT_EQ(main.SelectedIndex, 1);
    // The rebuilt list is in table order again: the same place holds 5.
    EXPECT_EQ(main.selectedRow(), 1);
    // Here the order shows: place 2 holds 8 in table order, but would hold 3 if the list were
    // still descending.
    main.selectRow(2);
    main.btnPrintClick();
    EXPECT_EQ(moduleArguments().value(1), (QStringList{QStringLiteral("print"), QStringLiteral("8")}));
    EXPECT_EQ(main.selectedRow(), 2);
}

TEST_F(CommandsTest, withoutASelectedRowEditDeleteCopyAndPrintOnlyFocusTheList) {
    TfrmMain &main = showModule({});
    main.show();
    // The check for a selected row comes before everything else, so neither the delete question
    // nor the input box may appear.
    MessageRecorder messages;
    main.btnEditClick();
    main.btnDeleteClick();
    main.btnCopyClick();
    main.btnPrintClick();
    EXPECT_TRUE(moduleStarts().isEmpty());
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CommandsTest, withoutASelectedModuleEveryCommandAsksForOne) {
    writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
    TfrmMain &main = startLauncher();
    // This box would answer with a usable number. A command that went on without a module would
    // therefore show up in m_asked.
    main.InputQuery = [this](const QString &, const QString &, const QString &) {
        m_asked.append(Asked{});
        return std::optional<QString>(QStringLiteral("1"));
    };
    MessageRecorder messages;
    main.BtnNewClick();
    main.btnEditClick();
    main.btnDeleteClick();
    main.btnCopyClick();
    main.btnPrintClick();
    // Five commands give five messages, one for each.
    EXPECT_EQ(messages.texts(), QStringList(5, noModul));
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Information);
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_TRUE(moduleStarts().isEmpty());
}

TEST_F(CommandsTest, aModuleWithoutItsDatabaseYetIsSelectedAndNewStartsIt) {
    // A fresh data folder: the module has not made its database yet.
    writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
    installModule();
    TfrmMain &main = startLauncher();
    main.InputQuery = [this](const QString &caption, const QString &prompt, const QString &value) {
        m_asked.append({caption, prompt, value});
        return std::optional<QString>(QStringLiteral("1"));
    };
    MessageRecorder messages(MsgButton::Yes);
    // A missing database is no error here: the module becomes active, the list is empty and no
    // message appears.
    main.ModulClick(0);
    EXPECT_EQ(main.ActiveModul, 0);
    EXPECT_EQ(main.listModel()->rowCount(), 0);
    // With no row to select, these two commands start nothing. Only New can lead to a first
    // document, and it proposes 1 as it does for an empty table.
    main.btnEditClick();
    main.btnCopyClick();
    EXPECT_TRUE(moduleStarts().isEmpty());
    main.BtnNewClick();
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].value, QStringLiteral("1"));
    EXPECT_EQ(moduleArguments(), (QList<QStringList>{{QStringLiteral("New"), QStringLiteral("1")}}));
    EXPECT_TRUE(messages.messages().isEmpty());
    // The list now reads the database the module made.
    EXPECT_EQ(column(0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(selectedCaption(), QStringLiteral("1"));
}

TEST_F(CommandsTest, aMissingModuleProgramGivesTheStartFailureAndAnUnchangedList) {
    TfrmMain &main = showModule(documents({3, 5}), false);
    // 6 is a free number, so the command passes its own checks and fails only when the program is
    // to be started.
    m_answers = {QStringLiteral("6")};
    MessageRecorder messages;
    main.BtnNewClick();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages.messages()[0].text, startFailure);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    // The failed start does not deselect the module.
    EXPECT_EQ(main.ActiveModul, 0);
}

TEST_F(CommandsTest, theListIsReadAgainAfterTheModuleEnds) {
    TfrmMain &main = showModule(documents({3}));
    // Another program adds a document while the list is shown.
    {
        // The block closes this second connection before the launcher reads the database again.
        db::Database other;
        ASSERT_TRUE(other.open(dataPath() + QStringLiteral("Belege.abs")));
        ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO \"Belege\" (\"Belegnr\") VALUES (40)")));
    }
    // The list does not follow the table by itself: document 40 appears only after a command has
    // run.
    EXPECT_EQ(column(0), QStringList{QStringLiteral("3")});
    main.selectRow(0);
    main.btnEditClick();
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("3"), QStringLiteral("40")}));
    // New proposes from the table as it is now.
    main.BtnNewClick();
    // No answer is prepared, so this question is cancelled, but it is logged with its proposal of
    // 40 + 1.
    EXPECT_EQ(m_asked.last().value, QStringLiteral("41"));
}

TEST_F(CommandsTest, theLauncherTakesNoInputWhileTheModuleRuns) {
    TfrmMain &main = showModule(documents({3}));
    main.show();
    // The module runs for at least 600 ms, so the timer set for 250 ms fires during the wait. If
    // the module ended sooner, `clicked` would still be false and the test would fail.
    qputenv("FAKEMODULE_SLEEP_MS", "600");
    // The launcher's own events (timers, painting) go on meanwhile; the user's clicks do not.
    bool clicked = false;
    // Has to be set before btnEditClick(), which returns only after the module has ended.
    QTimer::singleShot(250, &main, [&] {
        clicked = true;
        QTest::mouseClick(main.toolButtons()[0], Qt::LeftButton);
        QTest::keyClick(main.ListView1, Qt::Key_Up);
    });
    main.selectRow(0);
    main.btnEditClick();
    // The timer fires only while an event loop runs, so the click fell
    // within the wait for the module.
    EXPECT_TRUE(clicked);
    // The click on "Neu" meanwhile did not ask for a number.
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_EQ(moduleStarts().size(), 1);
}

TEST_F(CommandsTest, takenNumbersAreFoundByOneLookUpInABigTable) {
    writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
    // Fills the table with the even numbers from 2 to 200000, so every odd number is free.
    createBigModuleDb(QStringLiteral("Belege"),
                      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                     "i < 100000) INSERT INTO \"Belege\" (\"Belegnr\") SELECT i * 2 FROM n"));
    {
        db::Database database;
        ASSERT_TRUE(database.open(dataPath() + QStringLiteral("Belege.abs")));
        QSqlQuery plan;
        ASSERT_TRUE(database.exec(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM \"Belege\" WHERE \"Belegnr\" = ? LIMIT 1"), {5},
            &plan));
        // Column 3 of SQLite's query plan is the readable detail. It names an index when the
        // search uses one, while a full scan of the table reads as SCAN.
        ASSERT_TRUE(plan.next());
        EXPECT_TRUE(plan.value(3).toString().contains(QStringLiteral("INDEX")))
            << plan.value(3).toString().toStdString();
    }
    TfrmMain &main = startLauncher();
    main.ModulClick(0);
    ASSERT_NE(main.Table1(), nullptr);
    // The look-up's time at 1,000 to 100,000 documents is in the benchmarks (BM_NumberTaken).
    for (int n = 1; n <= 200; ++n)
        EXPECT_EQ(main.Table1()->keyExists({n}), n % 2 == 0) << n;
    // 200000 is the last number stored (100000 * 2) and 200001 lies just beyond it, which covers
    // the upper end of the key range.
    EXPECT_TRUE(main.Table1()->keyExists({200000}));
    EXPECT_FALSE(main.Table1()->keyExists({200001}));
}

TEST_F(CommandsTest, theRealInputBoxCarriesTheApplicationTitleAndThePrompt) {
    TfrmMain &main = showModule(documents({3}));
    // Without a function in InputQuery the launcher opens its real input dialog.
    main.InputQuery = nullptr;
    setApplicationTitle(QStringLiteral("Dovaris light"));
    QString title, label, value;
    // The handler is registered first because the dialog blocks BtnNewClick(). It copies the texts
    // out, so they can be checked after the dialog has closed.
    dvltest::onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        label = dialog->labelText();
        value = dialog->textValue();
        auto *edit = dialog->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("0012"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    main.BtnNewClick();
    // The title applies to the whole program, so it is set to another value before the checks and
    // does not carry over into later tests.
    setApplicationTitle(QStringLiteral("Dovaris Test"));
    EXPECT_EQ(title, QStringLiteral("Dovaris light"));
    EXPECT_EQ(label, QStringLiteral("Bitte geben Sie eine BelegNr ein."));
    // The proposal is the last document, 3, plus one. The typed "0012" replaces it and reaches the
    // module as 12.
    EXPECT_EQ(value, QStringLiteral("4"));
    EXPECT_EQ(moduleArguments(), (QList<QStringList>{{QStringLiteral("New"), QStringLiteral("12")}}));
}

} // namespace

// The menu bar has the first claim on an Alt key that a tool button shares; a
// tool button whose letter no menu claims keeps its key.
TEST_F(CommandsTest, altKeysOpenTheMenusFirstAndTheToolButtonsKeepTheirOwn) {
    TfrmMain &main = showModule(documents({4}));
    main.show();
    main.activateWindow();
    // Qt delivers shortcuts only to the active window, so the keys must wait until the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    m_answers = {std::nullopt};
    // No menu title claims N, so Alt+N goes to the tool button, whose question is then cancelled.
    QTest::keyClick(&main, Qt::Key_N, Qt::AltModifier);
    // A button's key presses it visibly first.
    QTRY_COMPARE(m_asked.size(), 1);
    const struct {
        Qt::Key key;
        QString menu;
    } menus[] = {{Qt::Key_B, "&Bearbeiten"}, {Qt::Key_D, "&Dienste"}, {Qt::Key_E, "&Ende"}, {Qt::Key_F, "&Formulare"}};
    // D and E are also marked in the captions of tool buttons. One popup per key with the right
    // title shows that the menu wins and that the key is not ambiguous.
    for (const auto &m : menus) {
        QTest::keyClick(&main, m.key, Qt::AltModifier);
        QTest::qWait(20);
        auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(opened, nullptr) << m.menu.toStdString();
        EXPECT_EQ(opened->title(), m.menu);
        // Closes the menu and leaves the menu bar as a user's Escape would.
        QTest::keyClick(opened, Qt::Key_Escape);
        QTest::keyClick(main.menuBar(), Qt::Key_Escape);
        QTest::qWait(20);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // Hovering a tool button sets its caption again: it still leaves the key to the menu.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(main.toolButtons()[4], &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(main.toolButtons()[4], &leave);
    // QAbstractButton::setText() derives a shortcut from the "&" in the text, so each new caption
    // would bring Alt+D back unless the button clears it again.
    EXPECT_TRUE(main.toolButtons()[4]->shortcut().isEmpty()) << "\"&Drucken\" yields Alt+D to \"&Dienste\"";
    EXPECT_TRUE(main.toolButtons()[5]->shortcut().isEmpty()) << "\"B&eenden\" yields Alt+E to \"&Ende\"";
}
