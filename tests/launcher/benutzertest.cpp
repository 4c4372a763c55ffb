/*
 * Operates the user administration window with mouse and keys over the launcher's own database and
 * reads the results back with separate queries, so that what counts is the stored row and not what
 * the window shows. The launcher has to be started first, since it owns the database that the
 * helpers and the windows share. Rows that a test needs are inserted by SQL before its window is
 * built. The last two tests turn to the menu entry that opens the window and to the rule that
 * decides who may use it.
 */
#include "db/database.h"
#include "db/table.h"
#include "launchertestutil.h"
#include "passwords.h"
#include "tfrmbenutzer.h"
#include "tfrmmain.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace dvl;
using dvltest::MessageRecorder;
using Nav = TfrmBenutzer::NavButton;

namespace {

class BenutzerTest : public dvltest::LauncherFixture {
protected:
    // db() reaches through m_main, so the launcher must be running before a test body adds its
    // first user.
    void SetUp() override {
        LauncherFixture::SetUp();
        startLauncher();
    }
    db::Database &db() { return m_main->ABSDatabase2(); }
    // The password goes into the table exactly as given, without hashing, so a test can tell a
    // value the window left alone from one it wrote.
    void addUser(const QString &kurzname, const QString &name, int funktion = 0,
                 const QString &password = QStringLiteral("alt")) {
        ASSERT_TRUE(db().exec(QStringLiteral("INSERT INTO \"S_bearb\" (\"Kurzname\", \"Name\", \"Vorname\", "
                                             "\"Passwort\", \"Funktion\") VALUES (?, ?, ?, ?, ?)"),
                              {kurzname, name, QStringLiteral("Vor ") + name, password, funktion}));
    }
    /// One stored user's field, or "<keine Zeile>".
    QString stored(const QString &kurzname, const QString &field) {
        // A column name cannot be bound as a parameter, so it is quoted into the text, while the
        // key is bound. A failing query gives the same answer as a missing row, and a NULL field
        // gives an empty string.
        QSqlQuery q;
        if (!db().exec(QStringLiteral("SELECT %1 FROM \"S_bearb\" WHERE \"Kurzname\" = ?")
                           .arg(db::quoteIdent(field)),
                       {kurzname}, &q) ||
            !q.next())
            return QStringLiteral("<keine Zeile>");
        return q.value(0).toString();
    }
    // A failing query gives -1, so it cannot pass for an empty table.
    int userCount() {
        QSqlQuery q;
        return db().exec(QStringLiteral("SELECT COUNT(*) FROM \"S_bearb\""), {}, &q) && q.next()
                   ? q.value(0).toInt()
                   : -1;
    }
    // The click goes to the viewport because visualRect() is in the viewport's coordinates.
    void clickGridRow(TfrmBenutzer &w, int row) {
        const QRect cell = w.DBGrid1->visualRect(w.DBGrid1->model()->index(row, 0));
        QTest::mouseClick(w.DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Uses key events as a user would. QLineEdit emits textEdited for them but not for setText(),
    // so code that waits for an edit by the user would miss the latter.
    void retype(QLineEdit *edit, const QString &text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

TEST_F(BenutzerTest, aChangedRowIsStoredWhenTheWindowClosesAtOnce) {
    addUser(QStringLiteral("AB"), QStringLiteral("Albers"));
    addUser(QStringLiteral("MM"), QStringLiteral("Meier"));
    TfrmBenutzer window(db(), m_main.get());
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Benutzerverwaltung"));
    EXPECT_EQ(window.edKurzname->text(), QStringLiteral("AB"));
    retype(window.edName, QStringLiteral("Albrecht"));
    // The focus is still in the name box and no other row was visited, so closing itself has to
    // store the pending change.
    window.actSchliessen->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(stored(QStringLiteral("AB"), QStringLiteral("Name")), QStringLiteral("Albrecht"));
    EXPECT_EQ(stored(QStringLiteral("MM"), QStringLiteral("Name")), QStringLiteral("Meier"));
}

// Changing the key of the row being left reorders the grid during the very click that leaves it.
// AB, MM, ZZ becomes AA, AB, ZZ: the renamed row goes from place 1 to place 0, and ZZ keeps place
// 2.
TEST_F(BenutzerTest, movingToAnotherRowStoresTheChangeAndShowsThatRow) {
    addUser(QStringLiteral("AB"), QStringLiteral("Albers"));
    addUser(QStringLiteral("MM"), QStringLiteral("Meier"));
    addUser(QStringLiteral("ZZ"), QStringLiteral("Zander"));
    TfrmBenutzer window(db());
    window.show();
    ASSERT_EQ(window.DBGrid1->model()->rowCount(), 3);
    clickGridRow(window, 1);
    EXPECT_EQ(window.edKurzname->text(), QStringLiteral("MM"));
    // Renamed so that it moves in key order; the row clicked next is still the one meant.
    retype(window.edKurzname, QStringLiteral("AA"));
    window.rbSystemverwalter->click();
    clickGridRow(window, 2);
    EXPECT_EQ(window.edKurzname->text(), QStringLiteral("ZZ"));
    EXPECT_EQ(stored(QStringLiteral("AA"), QStringLiteral("Name")), QStringLiteral("Meier"));
    EXPECT_EQ(stored(QStringLiteral("AA"), QStringLiteral("Funktion")), QStringLiteral("1"));
    // The old key is gone, so the rename changed the row and did not add a second one.
    EXPECT_EQ(stored(QStringLiteral("MM"), QStringLiteral("Name")), QStringLiteral("<keine Zeile>"));
    EXPECT_EQ(window.DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("AA"));
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 2);
}

TEST_F(BenutzerTest, aTypedPasswordIsStoredOnlyAsAHashAndAnEmptyBoxKeepsTheStoredOne) {
    addUser(QStringLiteral("AB"), QStringLiteral("Albers"), 0, QStringLiteral("Geheim"));
    addUser(QStringLiteral("MM"), QStringLiteral("Meier"), 0, QStringLiteral("Passwort"));
    TfrmBenutzer window(db());
    window.show();
    EXPECT_TRUE(window.edPasswort->text().isEmpty());
    EXPECT_EQ(window.edPasswort->echoMode(), QLineEdit::Password);
    // Leaving the row stores this password. The box is empty again for the next user, whose row is
    // then stored with a new name and no typed password.
    QTest::keyClicks(window.edPasswort, QStringLiteral("Winter!2025"));
    clickGridRow(window, 1);
    EXPECT_TRUE(window.edPasswort->text().isEmpty());
    retype(window.edName, QStringLiteral("Meyer"));
    window.actSchliessen->trigger();

    const QString hash = stored(QStringLiteral("AB"), QStringLiteral("Passwort"));
    // The encoded hash contains a random salt and differs from run to run, so the test checks its
    // prefix and verifies the password against it instead of comparing the whole text.
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(hash.contains(QStringLiteral("Winter")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("Winter!2025"), hash));
    // MM's row was written for its new name, yet the empty box did not overwrite the password in
    // it.
    EXPECT_EQ(stored(QStringLiteral("MM"), QStringLiteral("Passwort")), QStringLiteral("Passwort"));
    EXPECT_EQ(stored(QStringLiteral("MM"), QStringLiteral("Name")), QStringLiteral("Meyer"));
}

TEST_F(BenutzerTest, aDuplicateKurznameIsRefusedAndTheTypingStays) {
    addUser(QStringLiteral("AB"), QStringLiteral("Albers"));
    TfrmBenutzer window(db());
    window.show();
    MessageRecorder messages;
    QTest::mouseClick(window.navButton(Nav::Insert), Qt::LeftButton);
    EXPECT_EQ(window.focusWidget(), window.edKurzname);
    EXPECT_TRUE(window.edKurzname->text().isEmpty());
    QTest::keyClicks(window.edKurzname, QStringLiteral("AB"));
    QTest::keyClicks(window.edName, QStringLiteral("Zweiter"));
    // The first attempt fails on the key. The window must stay open with both texts in place, and
    // the table must still hold its one row.
    window.actSchliessen->trigger();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("Schlüssel")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.edKurzname->text(), QStringLiteral("AB"));
    EXPECT_EQ(window.edName->text(), QStringLiteral("Zweiter"));
    EXPECT_EQ(userCount(), 1);

    // The key is typed at the end of the text that stayed, so "AB" becomes "ABC" and the same new
    // row can now be stored.
    QTest::keyClicks(window.edKurzname, QStringLiteral("C"));
    window.actSchliessen->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(stored(QStringLiteral("ABC"), QStringLiteral("Name")), QStringLiteral("Zweiter"));
    EXPECT_EQ(stored(QStringLiteral("AB"), QStringLiteral("Name")), QStringLiteral("Albers"));
}

TEST_F(BenutzerTest, theNavigatorMovesInsertsAndDeletesAndHandsTheFocusToKurzname) {
    addUser(QStringLiteral("AB"), QStringLiteral("Albers"));
    addUser(QStringLiteral("MM"), QStringLiteral("Meier"));
    addUser(QStringLiteral("ZZ"), QStringLiteral("Zander"));
    TfrmBenutzer window(db());
    window.show();
    struct Step {
        Nav button;
        const char *kurzname;
    };
    // Starting on AB, the steps visit places 2, 1, 0 and 1, so each button has to move the row for
    // its check to pass.
    const Step steps[] = {{Nav::Last, "ZZ"}, {Nav::Prior, "MM"}, {Nav::First, "AB"}, {Nav::Next, "MM"}};
    for (const Step &s : steps) {
        // Puts the focus elsewhere before each click. Otherwise the check for edKurzname would
        // hold without the navigator doing anything.
        window.rbAnwender->setFocus();
        QTest::mouseClick(window.navButton(s.button), Qt::LeftButton);
        EXPECT_EQ(window.edKurzname->text(), QString::fromUtf8(s.kurzname));
        EXPECT_EQ(window.DBGrid1->currentIndex().row(), window.table()->recNo());
        EXPECT_EQ(window.focusWidget(), window.edKurzname);
    }
    // No is the standing answer, so the first click on Delete asks and keeps all three rows. The
    // Yes set below is for the second click.
    MessageRecorder messages(MsgButton::No);
    QTest::mouseClick(window.navButton(Nav::Delete), Qt::LeftButton);
    EXPECT_EQ(userCount(), 3);
    messages.answerNext(MsgButton::Yes);
    QTest::mouseClick(window.navButton(Nav::Delete), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Datensatz löschen?")));
    EXPECT_EQ(stored(QStringLiteral("MM"), QStringLiteral("Name")), QStringLiteral("<keine Zeile>"));
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 2);

    QTest::mouseClick(window.navButton(Nav::Insert), Qt::LeftButton);
    QTest::keyClicks(window.edKurzname, QStringLiteral("NN"));
    window.rbSystemverwalter->click();
    // Moving away stores the inserted row, which brings the two rows left after the deletion back
    // to three.
    QTest::mouseClick(window.navButton(Nav::First), Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("NN"), QStringLiteral("Funktion")), QStringLiteral("1"));
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 3);
}

// No Insert is pressed: on an empty table the first key typed already begins a new row.
TEST_F(BenutzerTest, typingIntoAnEmptyTableCreatesTheFirstUser) {
    TfrmBenutzer window(db());
    window.show();
    QTest::keyClicks(window.edKurzname, QStringLiteral("Chef"));
    QTest::keyClicks(window.edPasswort, QStringLiteral("start"));
    window.rbSystemverwalter->click();
    window.actSchliessen->trigger();
    EXPECT_EQ(userCount(), 1);
    EXPECT_EQ(stored(QStringLiteral("Chef"), QStringLiteral("Funktion")), QStringLiteral("1"));
    EXPECT_TRUE(
        verifyPassword(QStringLiteral("start"), stored(QStringLiteral("Chef"), QStringLiteral("Passwort"))));
}

TEST_F(BenutzerTest, theMenuEntryIsOpenToAdministratorsAndToEveryoneWhileThereIsNone) {
    struct Case {
        int userFunktion;
        bool administratorRow;
        bool enabled;
    };
    // An administrator, Funktion 1, may always open the window. Anyone else may do so only while
    // no row has Funktion 1, since otherwise nobody could create the first administrator.
    const Case cases[] = {{1, true, true}, {0, true, false}, {0, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.userFunktion << " " << c.administratorRow);
        ASSERT_TRUE(db().exec(QStringLiteral("DELETE FROM \"S_bearb\"")));
        addUser(QStringLiteral("ICH"), QStringLiteral("Ich"), c.userFunktion);
        // When the user logged in is the administrator, that row already counts, so ANDERE stays
        // an ordinary user. ANDERE becomes one only in the case {0, true}.
        addUser(QStringLiteral("ANDERE"), QStringLiteral("Andere"),
                c.administratorRow && c.userFunktion != 1 ? 1 : 0);
        // Comes after the rows are in place, because the entry's state depends on the table's
        // content as well as on the user.
        m_main->setLoggedInUser(QStringLiteral("ICH"), c.userFunktion);
        EXPECT_EQ(m_main->m_actBenutzer->isEnabled(), c.enabled);
        EXPECT_EQ(TfrmMain::benutzerAllowed(c.userFunktion, c.administratorRow), c.enabled);
    }
    // Before anyone logged in the entry is closed.
    TfrmMain fresh(appPath());
    EXPECT_FALSE(fresh.m_actBenutzer->isEnabled());
}

TEST_F(BenutzerTest, theMenuEntryOpensTheWindowAndTheRuleIsCheckedAgainAfterwards) {
    m_main->setLoggedInUser(QString(), 0); // logged in on an empty user table
    ASSERT_TRUE(m_main->m_actBenutzer->isEnabled());
    bool opened = false;
    // Registered before the trigger, which does not return until the modal window has closed.
    dvltest::onNextModal([&](QWidget *modal) {
        auto *window = qobject_cast<TfrmBenutzer *>(modal);
        // A failed ASSERT leaves only this lambda, and a window that never opens would not run it
        // at all. The flag `opened` is therefore checked outside.
        ASSERT_NE(window, nullptr);
        opened = true;
        QTest::keyClicks(window->edKurzname, QStringLiteral("Chef"));
        window->rbSystemverwalter->click();
        window->actSchliessen->trigger();
    });
    m_main->m_actBenutzer->trigger();
    EXPECT_TRUE(opened);
    // Now an administrator exists, and the one logged in is none.
    EXPECT_FALSE(m_main->m_actBenutzer->isEnabled());
}

} // namespace
