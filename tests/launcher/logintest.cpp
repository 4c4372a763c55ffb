/*
 * Drives the launcher's login step through its real password dialog, against the "S_bearb" table
 * of the shared database. Each test starts from a launcher made in SetUp(), adds users with plain
 * or hashed passwords and mostly calls login(), which registers a handler for the modal dialog and
 * then runs launcherLogin(). The handler works the dialog by key presses and leaves the offered
 * users and the initial focus in m_users and m_focusOnPassword. The return value, the recorded
 * messages, the application title and the stored password are what the tests compare.
 */
#include "app/application.h"
#include "db/database.h"
#include "launcher.h"
#include "launchertestutil.h"
#include "passwords.h"
#include "tfrmmain.h"
#include "tpassworddlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

using namespace dvl;
using dvltest::MessageRecorder;

namespace {

const QString wrongPassword = QStringLiteral("Das Passwort ist falsch!");
const QString noAccess = QStringLiteral("Sie haben keine Zugangsberechtigung!");

class LoginTest : public dvltest::LauncherFixture {
protected:
    // The base set-up must come first, because it prepares the folders startLauncher() works on.
    // The title is set to a known text so that a test can tell whether the login changed it.
    void SetUp() override {
        LauncherFixture::SetUp();
        setApplicationTitle(QStringLiteral("Dovaris Test"));
        startLauncher();
    }
    // A successful login changes the application title, so it is put back before the next test.
    void TearDown() override {
        setApplicationTitle(QStringLiteral("Dovaris Test"));
        LauncherFixture::TearDown();
    }
    // Stores the password text exactly as given; the caller decides between a plain one and the
    // result of hashPassword(). A failing ASSERT leaves only this helper, not the calling test.
    void addUser(const QString &kurzname, const QString &storedPassword, int funktion = 0) {
        ASSERT_TRUE(m_main->ABSDatabase2().exec(
            QStringLiteral(
                "INSERT INTO \"S_bearb\" (\"Kurzname\", \"Passwort\", \"Funktion\") VALUES (?, ?, ?)"),
            {kurzname, storedPassword, funktion}));
    }
    // Returns a marker text when the query fails or finds no row, so that a missing user is not
    // mistaken for one with an empty password.
    QString storedPassword(const QString &kurzname) {
        QSqlQuery q;
        if (!m_main->ABSDatabase2().exec(
                QStringLiteral("SELECT \"Passwort\" FROM \"S_bearb\" WHERE \"Kurzname\" = ?"), {kurzname},
                &q) ||
            !q.next())
            return QStringLiteral("<keine Zeile>");
        return q.value(0).toString();
    }
    /// Runs the launcher's login step; the user picks the list entry `user`
    /// (-1: the first as offered) and types the passwords one after another.
    bool login(const QStringList &passwords, int user = -1) {
        // The handler is registered before launcherLogin() runs, because that call does not return
        // until the modal dialog has ended.
        dvltest::onNextModal([this, passwords, user](QWidget *modal) {
            auto *dialog = qobject_cast<TPasswordDlg *>(modal);
            ASSERT_NE(dialog, nullptr);
            // A test may log in more than once, so the names of the previous dialog are dropped.
            m_users.clear();
            for (int i = 0; i < dialog->cbBenutzer->count(); ++i)
                m_users << dialog->cbBenutzer->itemText(i);
            m_focusOnPassword = dialog->focusWidget() == dialog->Password;
            // Moves down from the first entry: 1 picks the second user, while 0 and -1 press no
            // key.
            for (int i = 0; i < user; ++i)
                QTest::keyClick(dialog->cbBenutzer, Qt::Key_Down);
            for (const QString &typed : passwords) {
                // The dialog closes on the right password or on the third wrong one; the remaining
                // passwords are then not typed.
                if (!dialog->isVisible()) break;
                dialog->Password->clear();
                QTest::keyClicks(dialog->Password, typed);
                QTest::keyClick(dialog->Password, Qt::Key_Return);
            }
            // If the passwords run out while the dialog is still open, Escape ends it; otherwise
            // the login call would wait for ever. An empty list of passwords thus tests Escape
            // alone.
            if (dialog->isVisible()) QTest::keyClick(dialog->Password, Qt::Key_Escape);
        });
        return launcherLogin(*m_main);
    }

    QStringList m_users;
    bool m_focusOnPassword = false;
};

TEST_F(LoginTest, aPlainPasswordMatchesOnlyWithTheSameLettersInTheSameCase) {
    addUser(QStringLiteral("MM"), QStringLiteral("Geheim"));
    MessageRecorder messages;
    EXPECT_TRUE(login({QStringLiteral("geheim"), QStringLiteral("GEHEIM"), QStringLiteral("Geheim")}));
    // Two wrong tries give two messages, and the third try still gets in.
    EXPECT_EQ(messages.texts(), QStringList(2, wrongPassword));
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Information);
    EXPECT_EQ(applicationTitle(), QStringLiteral("Dovaris light"));
    EXPECT_EQ(m_main->loggedInUser(), QStringLiteral("MM"));
    EXPECT_TRUE(m_focusOnPassword);
}

TEST_F(LoginTest, theThirdWrongPasswordEndsTheLauncherWithBothMessages) {
    addUser(QStringLiteral("MM"), QStringLiteral("Geheim"));
    MessageRecorder messages;
    // The fourth entry is the right password. It must not help, because the dialog is already gone
    // after "c".
    EXPECT_FALSE(
        login({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("Geheim")}));
    EXPECT_EQ(messages.texts(), (QStringList{wrongPassword, wrongPassword, wrongPassword, noAccess}));
    EXPECT_EQ(applicationTitle(), QStringLiteral("Dovaris Test"));
}

TEST_F(LoginTest, anEmptyUserTableLetsOnlyTheEmptyPasswordIn) {
    MessageRecorder messages;
    // With no users the list is empty and no name can be chosen; "x" is refused and the empty text
    // accepted.
    EXPECT_TRUE(login({QStringLiteral("x"), QString()}));
    EXPECT_TRUE(m_users.isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{wrongPassword});
}

TEST_F(LoginTest, escapeEndsTheLauncherWithoutAMessage) {
    addUser(QStringLiteral("MM"), QStringLiteral("Geheim"));
    MessageRecorder messages;
    EXPECT_FALSE(login({}));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(LoginTest, theListOffersEveryUserInKeyOrderAndChecksTheChosenOne) {
    addUser(QStringLiteral("ZZ"), QStringLiteral("zett"));
    addUser(QStringLiteral("AB"), QStringLiteral("abc"), 1);
    addUser(QStringLiteral("MM"), QStringLiteral("emm"));
    MessageRecorder messages;
    // One step down from AB selects MM. "abc" is right for AB but must fail for MM, which shows
    // that the chosen user's password is checked and not just any stored one.
    EXPECT_TRUE(login({QStringLiteral("abc"), QStringLiteral("emm")}, 1));
    EXPECT_EQ(m_users, (QStringList{QStringLiteral("AB"), QStringLiteral("MM"), QStringLiteral("ZZ")}));
    EXPECT_EQ(messages.texts(), QStringList{wrongPassword});
    EXPECT_EQ(m_main->loggedInUser(), QStringLiteral("MM"));
}

TEST_F(LoginTest, aHashedPasswordVerifiesAndAPlainOneIsReplacedByItsHashAtLogin) {
    addUser(QStringLiteral("AB"), hashPassword(QStringLiteral("Sommer 2024")));
    addUser(QStringLiteral("MM"), QStringLiteral("Geheim"));
    MessageRecorder messages;
    EXPECT_TRUE(login({QStringLiteral("sommer 2024"), QStringLiteral("Sommer 2024")}));
    EXPECT_EQ(messages.texts(), QStringList{wrongPassword});

    // The list is sorted by short name, so index 1 is MM behind AB. This login succeeds on the
    // plain text and must leave a hash in the row.
    EXPECT_TRUE(login({QStringLiteral("Geheim")}, 1));
    const QString stored = storedPassword(QStringLiteral("MM"));
    EXPECT_FALSE(stored.contains(QStringLiteral("Geheim")));
    EXPECT_GT(stored.size(), 20);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    // The hash serves the next login, and still in the same case only.
    messages.clear();
    EXPECT_TRUE(login({QStringLiteral("geheim"), QStringLiteral("Geheim")}, 1));
    EXPECT_EQ(messages.texts(), QStringList{wrongPassword});
}

TEST_F(LoginTest, theDialogShowsStarsAndTakesAtMostTwentyCharacters) {
    TPasswordDlg dialog(m_main->ABSDatabase2());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zugangsberechtigung"));
    EXPECT_EQ(dialog.Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.Password->maxLength(), 20);
    EXPECT_FALSE(dialog.cbBenutzer->isEditable());
    EXPECT_EQ(dialog.Versuch, 1);
}

TEST_F(LoginTest, nobodyLogsInWhenTheUsersTableCannotBeRead) {
    m_main->ABSDatabase2().close();
    MessageRecorder messages;
    // Calls the login step directly, with no handler for a dialog: it has to report the error and
    // return without waiting for input.
    EXPECT_FALSE(launcherLogin(*m_main));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
}

} // namespace
