// The road a clerk takes: the launcher selects the certificate module and runs
// New, Edit, Copy, Print and Delete; each starts the real Ursprung program in
// its own process on a private X display, where xdotool types and closes as
// the clerk would. The launcher's windows run in this process (its own code,
// holding the launcher's sign), except in the last test, which starts the
// launcher program itself.
#include "db/database.h"
#include "db/table.h"
#include "launcherroad.h"
#include "ursprungtable.h"

#include <QProcess>
#include <QTest>

/// Readable failure output for Qt strings.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString entryTitle = QStringLiteral("^Ursprungszeugnis$");
const QString printTitle = QStringLiteral("^Ursprungszeugnis - DRUCK$");

class UrsprungRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("Ursprung"), QStringLiteral("Ursprung.png"));
        m_launcherProgram = dvltest::builtSuiteDir() + QStringLiteral("DovarisLight");
    }
    void TearDown() override {
        if (m_launcher.state() != QProcess::NotRunning) {
            m_launcher.kill();
            m_launcher.waitForFinished(5000);
        }
        LauncherRoadFixture::TearDown();
    }

    /// The clerk types into the entry window and closes it with "&Schließen".
    std::function<void()> typeAndClose(const QStringList &keys, const QString &text) {
        return LauncherRoadFixture::typeAndClose(entryTitle, keys, text);
    }

    QVariantMap document(int nr) { return storedDocument(QStringLiteral("Ursprung.abs"), dvl::ursprung::ursprungTable(), nr); }
    QProcess m_launcher;
    QString m_launcherProgram;
};

TEST_F(UrsprungRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    launcher();
    EXPECT_EQ(listColumn(0), QStringList());

    // New: the module makes its database; the clerk types the sender's first line.
    newDocument("5", typeAndClose({}, QStringLiteral("Muster GmbH")));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("We1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: Tab down box 1 and over the number into the consignee's first line.
    editListed("5", typeAndClose(QStringList(6, QStringLiteral("Tab")), QStringLiteral("Kunde Lyon")));
    five = document(5);
    EXPECT_EQ(five.value("We1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("We2_1").toString(), QStringLiteral("Kunde Lyon"));
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(2), QStringList{"Kunde Lyon"});

    // Copy 5 to 6: the module opens on the copy.
    copyListed("5", "6", typeAndClose({}, QString()));
    expectCopyOf(five, document(6), QStringLiteral("Belegnr"), 6);
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print: only the print window shows; closing it ends the module.
    printListed("6", printTitle);
    // Delete 6 after the launcher's question.
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    expectOnlyTheDeleteQuestion();
}

TEST_F(UrsprungRoadTest, theLauncherProgramsNewStartsTheModuleAndTheCertificateIsStored) {
    copyExecutable(m_launcherProgram, appPath() + QStringLiteral("DovarisLight"));
    m_launcher.setWorkingDirectory(appPath());
    m_launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    m_launcher.start(appPath() + QStringLiteral("DovarisLight"), {});
    ASSERT_TRUE(m_launcher.waitForStarted(10000));
    // No user yet: the empty password lets the clerk in.
    ASSERT_TRUE(m_display.pressKey(QStringLiteral("^Zugangsberechtigung$"), QStringLiteral("Return"), 20000));
    ASSERT_TRUE(m_display.waitForWindow(QStringLiteral("^Dovaris Light$"), 20000));
    // The module's button under "Export" (left 10, 23 below the heading in the
    // module list), then "Neu" and the proposed number 1.
    ASSERT_TRUE(
        m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Dovaris Light$", "windowfocus",
                           "--sync", "mousemove", "--window", "%1", "125", "98", "click", "1"}));
    ASSERT_TRUE(m_display.pressKey(QStringLiteral("^Dovaris Light$"), QStringLiteral("alt+n")));
    ASSERT_TRUE(m_display.xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "^Dovaris light$", "sleep", "0.3"}));
    ASSERT_TRUE(m_display.xdotool({"key", "--clearmodifiers", "Return"}));
    ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
    ASSERT_TRUE(m_display.typeText(entryTitle, QStringLiteral("Absender aus dem Launcher")));
    ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
    QVariantMap one;
    for (int i = 0; i < 100 && one.value("We1_1").toString().isEmpty(); ++i) {
        QTest::qWait(100);
        one = document(1);
    }
    EXPECT_EQ(one.value("We1_1").toString(), QStringLiteral("Absender aus dem Launcher"));
    EXPECT_EQ(one.value("Datum").toDate(), QDate::currentDate());
    m_launcher.terminate();
    m_launcher.waitForFinished(10000);
}

} // namespace
