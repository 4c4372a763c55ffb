/*
 * Drives the position editor as a user would, with clicks on its navigator and grid and keys in
 * its item window, and compares the stored rows with the log of callbacks. The item window is
 * modal: a click that opens it returns only after it has closed, so what happens inside is queued
 * beforehand with `onNextModal`, and answers to message boxes with a recorder. The fixture's
 * `start` fills document 7 and builds the editor, and its callbacks append to `events`. Later
 * tests cover failed stores, rows deleted by others, focus and scrolling, and the editor's
 * options.
 */
#include "module/positioneditor.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"
#include "ui/scrollbox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using namespace dvl;
using namespace dvl::db;
using dvl::module::ItemWindow;
using dvl::module::NavButton;
using dvl::module::PositionEditor;
using dvltest::MessageRecorder;

namespace {

// The key is document and position together, so every document can count from 1. The grid shows
// these three columns, hence the selections of three cells expected below.
TableDef itemDef() {
    return TableDef{.name = QStringLiteral("BelegPos"),
                    .fields = {intField("BelegNr"), intField("Pos"), strField("Bezeichnung", 75)},
                    .indexes = {primaryKey({"BelegNr", "Pos"})}};
}

// The smallest item window that can edit a position. The tests find its edit by the object name
// Bezeichnung, the column it is bound to.
class TestItemWindow : public ItemWindow {
public:
    TestItemWindow(Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
        setWindowTitle(QStringLiteral("Position"));
        setClientSizeCentred(400, 40);
        addLabel(QStringLiteral("Bezeichnung"), {10, 10, 80, 20});
        addEdit(QStringLiteral("Bezeichnung"), {90, 10, 300, 21});
    }
};

/// Types into the open item window and closes it the way given.
enum class CloseBy { Menu, Escape };
// Queues the work and returns; call it before the click that opens the window. `text` and `how`
// are copied into the handler, but `seen` is a pointer and must live until the window has closed.
void typeAndClose(const QString &text, CloseBy how = CloseBy::Menu, QStringList *seen = nullptr) {
    dvltest::onNextModal([=](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>("Bezeichnung");
        ASSERT_NE(edit, nullptr);
        // Taken before typing, so it shows which row the window opened on.
        if (seen) seen->append(edit->text());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (how == CloseBy::Menu)
            static_cast<ItemWindow *>(modal)->Schlieen1->trigger();
        else
            QTest::keyClick(edit, Qt::Key_Escape);
    });
}

class PositionEditorTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + QStringLiteral("Pos.abs"), Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(itemDef()));
    }
    // Stores the rows directly by SQL, then builds the table, grid and navigator on document 7.
    // {1, 2} gives the rows `Ware 1` and `Ware 2`. Call it before touching `items`, `window` or
    // `editor`, which are empty until then.
    void start(QList<int> stored = {}, module::PositionEditorOptions options = {}) {
        for (int n : stored)
            ASSERT_TRUE(db.exec("INSERT INTO BelegPos (BelegNr, Pos, Bezeichnung) VALUES (7, ?, ?)",
                                {n, QStringLiteral("Ware %1").arg(n)}));
        items = std::make_unique<Table>(db, itemDef());
        window = std::make_unique<QWidget>();
        window->resize(500, 300);
        editor = new PositionEditor(*items, window.get(), {}, std::move(options));
        ASSERT_TRUE(editor->list().setDocument(7));
        editor->makeGrid(window.get(), {10, 10, 480, 200});
        editor->makeNavigator(window.get(), {10, 220, 240, 25});
        // Builds a new item window on request; the editor receives ownership through the returned
        // pointer.
        editor->setItemWindow(
            [](Table &t, QWidget *parent) { return std::make_unique<TestItemWindow>(t, parent); });
        // Together with the two hooks below this logs the order of calls. Editing row 2 must give
        // `before Edit 2`, `after Edit`, `Edit`: the click signal comes last, once the window is
        // closed.
        QObject::connect(editor, &PositionEditor::navigatorClicked,
                         [this](NavButton b) { events << name(b); });
        // Logs the position too, which proves that the table already stands on the right row
        // before the window appears.
        editor->beforeItemWindow = [this](ItemWindow &w, NavButton b) {
            events << "before " + name(b) + " " + QString::number(w.positions().value("Pos").toInt());
        };
        editor->afterItemWindow = [this](NavButton b) { events << "after " + name(b); };
        window->show();
    }
    // The names are picked by the enum's number, so their order must match that of `NavButton`.
    static QString name(NavButton b) {
        static const char *names[] = {"First", "Prior", "Next", "Last", "Insert", "Delete", "Edit"};
        return QString::fromLatin1(names[int(b)]);
    }
    // Returns only when the click is fully handled, including any item window it opened.
    void click(NavButton b) { QTest::mouseClick(editor->navigator()->button(b), Qt::LeftButton); }
    // Reads the database and not the table's buffer, so edits not yet posted do not show. An empty
    // text gives an entry such as `4:`.
    QStringList rows() {
        QStringList out;
        QSqlQuery q;
        EXPECT_TRUE(db.exec("SELECT Pos, Bezeichnung FROM BelegPos WHERE BelegNr = 7 ORDER BY Pos", {}, &q));
        while (q.next())
            out << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return out;
    }

    // The window is destroyed before the table its grid shows, and the table before the database.
    Database db;
    std::unique_ptr<Table> items;
    std::unique_ptr<QWidget> window;
    PositionEditor *editor = nullptr;
    QStringList events;
};

TEST_F(PositionEditorTest, insertAddsAtTheEndStoresAtOnceThenTheItemWindowStoresTheText) {
    start({1, 2, 3});
    // The cursor is put on the second row to show that the new row still goes to the end and not
    // beside the cursor.
    ASSERT_TRUE(items->moveTo(1));
    QStringList seen;
    // While the window is open, the new row is already stored with its key.
    QStringList storedWhileOpen;
    // `typeAndClose` does not fit here, because the database has to be read while the window is
    // open, before anything is typed.
    dvltest::onNextModal([&](QWidget *modal) {
        storedWhileOpen = rows();
        auto *edit = modal->findChild<QLineEdit *>("Bezeichnung");
        QTest::keyClicks(edit, QStringLiteral("Schrauben M8"));
        static_cast<ItemWindow *>(modal)->Schlieen1->trigger();
    });
    click(NavButton::Insert);
    // `value(3)` gives an empty string if the fourth row is missing, so the test then fails
    // without reading past the end.
    EXPECT_EQ(storedWhileOpen.value(3), QStringLiteral("4:"));
    EXPECT_EQ(rows(), (QStringList{"1:Ware 1", "2:Ware 2", "3:Ware 3", "4:Schrauben M8"}));
    EXPECT_EQ(events, (QStringList{"before Insert 4", "after Insert", "Insert"}));
    EXPECT_EQ(editor->grid()->model()->rowCount(), 4);
    // Record numbers count from 0, so 3 is the fourth row, the new one.
    EXPECT_EQ(items->recNo(), 3);
}

TEST_F(PositionEditorTest, editOnAnEmptyListActsAsInsert) {
    start();
    typeAndClose(QStringLiteral("Erste Ware"));
    click(NavButton::Edit);
    EXPECT_EQ(rows(), QStringList{"1:Erste Ware"});
    // The hooks and the signal all report Insert, although Edit was clicked. With
    // `editWithoutItemOpensNothing` set, the same click opens no window; the option cases further
    // down cover that.
    EXPECT_EQ(events, (QStringList{"before Insert 1", "after Insert", "Insert"}));
}

TEST_F(PositionEditorTest, doubleClickEditsTheRowUnderTheMouseAndEscapeStoresToo) {
    start({1, 2, 3});
    auto *grid = editor->grid();
    // Second row, third column: the Bezeichnung cell of position 2.
    const QRect cell = grid->visualRect(grid->model()->index(1, 2));
    // A single click only selects. It leaves nothing in `events`, as the exact list compared below
    // shows.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QStringList seen;
    typeAndClose(QStringLiteral("Muttern"), CloseBy::Escape, &seen);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(seen, QStringList{"Ware 2"});
    EXPECT_EQ(rows(), (QStringList{"1:Ware 1", "2:Muttern", "3:Ware 3"}));
    EXPECT_EQ(events, (QStringList{"before Edit 2", "after Edit", "Edit"}));
    // Browse means the row was posted on closing and no edit is left pending, even after Escape.
    EXPECT_EQ(items->state(), Table::State::Browse);
}

TEST_F(PositionEditorTest, gridSelectsWholeRowsAndNeverEdits) {
    start({1, 2});
    auto *grid = editor->grid();
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    const QRect cell = grid->visualRect(grid->model()->index(0, 2));
    // Gives the grid a current cell, so that the typing and F2 that follow would have something to
    // edit if editing were possible.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(grid, QStringLiteral("xyz"));
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 3) << "the whole row";
    EXPECT_EQ(rows(), (QStringList{"1:Ware 1", "2:Ware 2"}));
}

// One answer to the delete question and the rows expected after it. `name` becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct DeleteCase {
    const char *name;
    dvl::MsgButton answer;
    QStringList after;
};

class DeleteAnswer : public PositionEditorTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteAnswer, asksThenDeletesAndRenumbersOrLeavesAll) {
    start({1, 2, 3, 4});
    // Position 2 is current. After Yes its row goes, and 3 and 4 move down to 2 and 3 with their
    // texts.
    ASSERT_TRUE(items->moveTo(1));
    MessageRecorder recorder;
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    recorder.answerNext(GetParam().answer);
    click(NavButton::Delete);
    // Stops the test if no question was asked, since the next lines read the first message.
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Datensatz löschen?"));
    EXPECT_EQ(recorder.messages()[0].buttons, dvl::MsgButton::Yes | dvl::MsgButton::No);
    EXPECT_EQ(rows(), GetParam().after);
    EXPECT_EQ(events, QStringList{"Delete"}) << "no item window, the module's handler still runs";
    EXPECT_EQ(editor->grid()->model()->rowCount(), GetParam().after.size());
}

INSTANTIATE_TEST_SUITE_P(
    Navigator, DeleteAnswer,
    ::testing::Values(DeleteCase{"yes", dvl::MsgButton::Yes, {"1:Ware 1", "2:Ware 3", "3:Ware 4"}},
                      DeleteCase{"no", dvl::MsgButton::No, {"1:Ware 1", "2:Ware 2", "3:Ware 3", "4:Ware 4"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PositionEditorTest, movingButtonsMoveAndAreOffAtTheEnds) {
    start({1, 2, 3});
    auto *nav = editor->navigator();
    // The cursor starts on the first row, so nothing lies before it.
    EXPECT_FALSE(nav->button(NavButton::First)->isEnabled());
    EXPECT_FALSE(nav->button(NavButton::Prior)->isEnabled());
    click(NavButton::Last);
    EXPECT_EQ(items->value("Pos").toInt(), 3);
    EXPECT_FALSE(nav->button(NavButton::Next)->isEnabled());
    click(NavButton::Prior);
    EXPECT_EQ(items->value("Pos").toInt(), 2);
    // The cursor was moved by a button and not by the grid, which must take the new row over as
    // its own current row.
    EXPECT_EQ(editor->grid()->currentIndex().row(), 1) << "the grid follows";
    EXPECT_EQ(editor->grid()->selectionModel()->selectedRows().size(), 1) << "with the whole row selected";
    EXPECT_EQ(editor->grid()->selectionModel()->selectedIndexes().size(), 3);
    click(NavButton::First);
    EXPECT_EQ(items->value("Pos").toInt(), 1);
    EXPECT_EQ(events, (QStringList{"Last", "Prior", "First"}));
}

TEST_F(PositionEditorTest, withoutADocumentNothingCanBeAdded) {
    start();
    // A null document number means that no document is chosen.
    ASSERT_TRUE(editor->list().setDocument(QVariant()));
    EXPECT_FALSE(editor->navigator()->button(NavButton::Insert)->isEnabled());
    EXPECT_FALSE(editor->navigator()->button(NavButton::Delete)->isEnabled());
}

TEST_F(PositionEditorTest, enterInTheItemWindowMovesTheFocusOnlyAndTheWindowStaysOpen) {
    start({1});
    bool stillOpen = false;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>("Bezeichnung");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Both are checked inside the handler, while the window exists: it must be visible and
        // still be the active modal window.
        stillOpen = modal->isVisible() && QApplication::activeModalWidget() == modal;
        // Closes the window at last; without this the click below would never return.
        static_cast<ItemWindow *>(modal)->Schlieen1->trigger();
    });
    click(NavButton::Edit);
    EXPECT_TRUE(stillOpen);
}

// Compared as a whole by two tests, including the `\r` that breaks the line.
const QString closeAnyway =
    QStringLiteral("Die Änderungen konnten nicht gespeichert werden.\rFenster trotzdem "
                   "schließen? Die Änderungen gehen dann verloren.");

// The first attempt to close fails on the text `falsch` and brings two boxes: the error, answered
// Ok, and the question whether to close anyway, answered No. The window stays with the typed text.
// The second attempt stores `richtig` and asks nothing, so exactly two messages are recorded.
TEST_F(PositionEditorTest, aRowThatCannotBeStoredSaysSoAndNoKeepsTheItemWindowOpen) {
    start({1});
    // A trigger refusing the text stands for any failure to store the row.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON BelegPos WHEN NEW.Bezeichnung = 'falsch' "
                        "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"));
    MessageRecorder recorder;
    recorder.answerNext(MsgButton::Ok);
    recorder.answerNext(MsgButton::No);
    bool stayed = false;
    dvltest::onNextModal([&](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>("Bezeichnung");
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("falsch"));
        auto *w = static_cast<ItemWindow *>(modal);
        w->Schlieen1->trigger();
        // Staying open is not enough: the refused text must still be in the edit so that the user
        // can correct it.
        stayed = w->isVisible() && edit->text() == QStringLiteral("falsch");
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("richtig"));
        w->Schlieen1->trigger();
    });
    click(NavButton::Edit);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(recorder.texts().size(), 2);
    // Only the ending is compared; what stands before the line break is left open.
    EXPECT_TRUE(recorder.texts()[0].endsWith(QStringLiteral("\rDaten konnten nicht gespeichert werden!")));
    EXPECT_EQ(recorder.texts()[1], closeAnyway);
    EXPECT_EQ(recorder.messages()[1].buttons, MsgButton::Yes | MsgButton::No);
    EXPECT_EQ(rows(), QStringList{"1:richtig"});
}

// A form taller than its scroll box, with an edit at the top and the list
// far below: each press is made with the list scrolled into view.
struct ScrolledCase {
    const char *name;
    bool focusInGrid; // the grid had the focus before (a click into it), else the top edit
    bool doubleClick; // the window opened by a double click on the grid, else by Insert
};

class ScrolledForm : public PositionEditorTest, public ::testing::WithParamInterface<ScrolledCase> {};

// Closing the item window must leave the focus in the grid and the form where it was scrolled. If
// the focus went back to the top edit, `keepFocusInView` would scroll up to it. The test builds
// its own form in place of calling `start`, because the editor has to sit on a scrolled sheet.
TEST_P(ScrolledForm, keepsItsPositionAndTheGridTheFocusWhenTheItemWindowCloses) {
    const ScrolledCase &c = GetParam();
    ASSERT_TRUE(db.exec("INSERT INTO BelegPos (BelegNr, Pos, Bezeichnung) VALUES (7, 1, 'Ware 1')"));
    items = std::make_unique<Table>(db, itemDef());
    // Local to the test, so it is destroyed before the fixture's table, which its grid shows.
    QMainWindow form;
    QScrollArea *box = ui::addVerticalScrollBox(&form);
    ui::keepFocusInView(box);
    auto *sheet = new QWidget;
    // With 1500 pixels of sheet in a form 400 high, the scroll value 1000 is within reach. It
    // shows the sheet from 1000 to nearly 1400, which takes in the grid (1100 to 1300) and the
    // navigator (1310 to 1335).
    sheet->setFixedSize(500, 1500);
    auto *top = new QLineEdit(sheet);
    top->setGeometry(10, 10, 200, 21);
    editor = new PositionEditor(*items, &form);
    ASSERT_TRUE(editor->list().setDocument(7));
    editor->makeGrid(sheet, {10, 1100, 480, 200});
    editor->makeNavigator(sheet, {10, 1310, 240, 25});
    editor->setItemWindow(
        [](Table &t, QWidget *parent) { return std::make_unique<TestItemWindow>(t, parent); });
    box->setWidget(sheet);
    form.resize(520, 400);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The focus is set before scrolling; the other way round, focusing the top edit would scroll
    // the form back up.
    top->setFocus();
    QScrollBar *bar = box->verticalScrollBar();
    bar->setValue(1000);
    // Read back from the bar, which limits a value to its range, so the later comparison uses what
    // was really set.
    const int kept = bar->value();
    // The point is near the top left of the grid's cell area, so it hits the first row.
    if (c.focusInGrid) QTest::mouseClick(editor->grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    // The second round starts from the focus and position the first one left, so a slip that shows
    // only on reopening is caught too.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        typeAndClose(QStringLiteral("Kiste"));
        if (c.doubleClick)
            QTest::mouseDClick(editor->grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        else
            click(NavButton::Insert);
        // The form becomes the active window again, as the desktop makes it.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(QApplication::focusWidget(), editor->grid());
        EXPECT_EQ(bar->value(), kept);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScrolledForm,
                         ::testing::Values(ScrolledCase{"insertFromTheTopEdit", false, false},
                                           ScrolledCase{"insertFromTheGrid", true, false},
                                           ScrolledCase{"doubleClickOnTheGrid", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

class DeletedRow : public PositionEditorTest, public ::testing::WithParamInterface<CloseBy> {};

// The row being edited disappears under the open window. Storing then fails on both attempts, each
// with an error box and the question to close anyway: No keeps the window, Yes drops the edit and
// closes it. That makes four messages, with the question at index 1 and 3.
TEST_P(DeletedRow, closesOnYesAndNothingIsStoredInAnotherRow) {
    start({1, 2});
    ASSERT_TRUE(items->moveTo(1));
    // Every box not given its own answer gets No, which covers the first attempt to close.
    MessageRecorder recorder(MsgButton::No);
    bool stayed = false;
    dvltest::onNextModal([&](QWidget *modal) {
        // Another program deletes the row; a row of another document takes its row id.
        ASSERT_TRUE(db.exec("DELETE FROM BelegPos WHERE BelegNr = 7 AND Pos = 2"));
        // The deleted row held the highest row id, so SQLite gives that id out again. A store that
        // went by row id alone would overwrite `Fremd`.
        ASSERT_TRUE(db.exec("INSERT INTO BelegPos (BelegNr, Pos, Bezeichnung) VALUES (8, 1, 'Fremd')"));
        auto *edit = modal->findChild<QLineEdit *>("Bezeichnung");
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral(" neu"));
        const auto close = [&] {
            if (GetParam() == CloseBy::Menu)
                static_cast<ItemWindow *>(modal)->Schlieen1->trigger();
            else
                QTest::keyClick(edit, Qt::Key_Escape);
        };
        close();
        stayed = modal->isVisible();
        // Queued only after the first attempt, so that these answers go to the second one.
        recorder.answerNext(MsgButton::Ok);
        recorder.answerNext(MsgButton::Yes);
        close();
    });
    click(NavButton::Edit);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(recorder.texts().size(), 4);
    EXPECT_EQ(recorder.texts()[1], closeAnyway);
    EXPECT_EQ(recorder.texts()[3], closeAnyway);
    EXPECT_EQ(editor->openItemWindow(), nullptr);
    // The abandoned edit must not stay pending, or a later post could still write it.
    EXPECT_FALSE(items->isEditing());
    EXPECT_EQ(rows(), QStringList{"1:Ware 1"});
    QSqlQuery q;
    ASSERT_TRUE(db.exec("SELECT Bezeichnung FROM BelegPos WHERE BelegNr = 8", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Fremd"));
    // Leaves out the first entry, logged when the window opened. The after hook and the signal run
    // although nothing was stored.
    EXPECT_EQ(events.mid(1), (QStringList{"after Edit", "Edit"}));
}

INSTANTIATE_TEST_SUITE_P(Table, DeletedRow, ::testing::Values(CloseBy::Menu, CloseBy::Escape),
                         [](const auto &info) {
                             return std::string(info.param == CloseBy::Menu ? "byMenu" : "byEscape");
                         });

} // namespace

namespace {

// The options a module may ask for, each against the plain navigator.
enum class Act { Edit, Enter, InsertKey, DeleteOk, DeleteCancel };

// One action with all options on or all off, and what it must leave behind. The cases with the
// options off show that the key in question does nothing by default.
struct OptionCase {
    const char *name;
    bool options; // the options on (every one) or off
    QList<int> stored;
    int current; // row index made current first
    Act act;
    QStringList events;
    QStringList after;
    int currentPos; // pos of the current row afterwards, 0: none
};

class Options : public PositionEditorTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(Options, changeOnlyWhatTheyName) {
    const OptionCase &c = GetParam();
    // The hints follow the order of the buttons, so the fourth, `4`, belongs to Last; the check at
    // the end relies on that.
    module::PositionEditorOptions on{.hints = {"1", "2", "3", "4", "5", "6", "7"},
                                     .enterEdits = true,
                                     .insertKeyAdds = true,
                                     .deleteButtons = dvl::MsgButton::Ok | dvl::MsgButton::Cancel,
                                     .editWithoutItemOpensNothing = true,
                                     .firstAfterDelete = true};
    start(c.stored, c.options ? on : module::PositionEditorOptions{});
    // An empty list has no row to move to.
    if (!c.stored.isEmpty()) ASSERT_TRUE(items->moveTo(c.current));
    // A window that opens logs three events: before, after and the click itself. One event or none
    // means that no window is expected, and then no typing is queued, as it would wait for a
    // window that never comes.
    const bool opens = c.events.size() > 1;
    if (opens) typeAndClose(QStringLiteral("Neu"));
    MessageRecorder recorder(c.act == Act::DeleteCancel ? dvl::MsgButton::Cancel : dvl::MsgButton::Ok);
    switch (c.act) {
    case Act::Edit:
        click(NavButton::Edit);
        break;
    case Act::Enter:
        window->activateWindow();
        editor->grid()->setFocus();
        QTest::keyClick(editor->grid(), Qt::Key_Return);
        break;
    case Act::InsertKey:
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        editor->grid()->setFocus();
        QTest::keyClick(editor->grid(), Qt::Key_Insert);
        break;
    case Act::DeleteOk:
    case Act::DeleteCancel:
        click(NavButton::Delete);
        ASSERT_EQ(recorder.messages().size(), 1);
        EXPECT_EQ(recorder.messages()[0].buttons,
                  c.options ? on.deleteButtons : dvl::MsgButton::Yes | dvl::MsgButton::No);
        break;
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(rows(), c.after);
    // 0 stands for no current row. After deleting position 3 of three, `firstAfterDelete` makes
    // position 1 current and not the neighbouring 2.
    EXPECT_EQ(items->hasRecord() ? items->value("Pos").toInt() : 0, c.currentPos);
    EXPECT_EQ(editor->navigator()->button(NavButton::Last)->toolTip(),
              c.options ? QStringLiteral("4") : QStringLiteral("Letzter Datensatz"));
}

INSTANTIATE_TEST_SUITE_P(
    Navigator, Options,
    ::testing::Values(
        OptionCase{"editOnEmptyOpensNothing", true, {}, 0, Act::Edit, {"Edit"}, {}, 0},
        OptionCase{"enterEdits",
                   true,
                   {1, 2},
                   1,
                   Act::Enter,
                   {"before Edit 2", "after Edit", "Edit"},
                   {"1:Ware 1", "2:Neu"},
                   2},
        OptionCase{"enterWithoutTheOption", false, {1, 2}, 1, Act::Enter, {}, {"1:Ware 1", "2:Ware 2"}, 2},
        OptionCase{"insertKeyAdds",
                   true,
                   {1, 2},
                   0,
                   Act::InsertKey,
                   {"before Insert 3", "after Insert", "Insert"},
                   {"1:Ware 1", "2:Ware 2", "3:Neu"},
                   3},
        OptionCase{
            "insertKeyWithoutTheOption", false, {1, 2}, 0, Act::InsertKey, {}, {"1:Ware 1", "2:Ware 2"}, 1},
        OptionCase{"deleteOkThenTheFirstIsCurrent",
                   true,
                   {1, 2, 3},
                   2,
                   Act::DeleteOk,
                   {"Delete"},
                   {"1:Ware 1", "2:Ware 2"},
                   1},
        OptionCase{"deleteCancelKeepsAll",
                   true,
                   {1, 2, 3},
                   2,
                   Act::DeleteCancel,
                   {"Delete"},
                   {"1:Ware 1", "2:Ware 2", "3:Ware 3"},
                   3}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
