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

#include <functional>
#include <QProcess>
#include <QTest>
#include <QTimer>

using dvltest::MessageRecorder;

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
        setUpRoad(QStringLiteral("Ursprung"));
        m_launcherProgram = m_suite + QStringLiteral("DovarisLight");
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
        return [this, keys, text] {
            ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
            for (const QString &key : keys)
                ASSERT_TRUE(m_display.pressKey(entryTitle, key));
            if (!text.isEmpty()) ASSERT_TRUE(m_display.typeText(entryTitle, text));
            ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
        };
    }

    QVariantMap document(int nr) {
        dvl::db::Database db;
        if (!db.open(dataPath() + QStringLiteral("Ursprung.abs"), dvl::db::Database::Mode::OpenExisting))
            return {};
        dvl::db::Table t(db, dvl::ursprung::ursprungTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    QProcess m_launcher;
    QString m_launcherProgram;
};

TEST_F(UrsprungRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(listColumn(0), QStringList());

    // New: the module makes its database; the clerk types the sender's first line.
    m_answers = {QStringLiteral("5")};
    command([&] { main.BtnNewClick(); }, typeAndClose({}, QStringLiteral("Muster GmbH")));
    m_answers.clear();
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("We1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: Tab down box 1 and over the number into the consignee's first line.
    main.selectRow(rowOf("5"));
    command([&] { main.btnEditClick(); },
            typeAndClose(QStringList(6, QStringLiteral("Tab")), QStringLiteral("Kunde Lyon")));
    five = document(5);
    EXPECT_EQ(five.value("We1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("We2_1").toString(), QStringLiteral("Kunde Lyon"));
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(2), QStringList{"Kunde Lyon"});

    // Copy 5 to 6: the module opens on the copy.
    main.selectRow(rowOf("5"));
    m_answers = {QStringLiteral("6")};
    command([&] { main.btnCopyClick(); }, typeAndClose({}, QString()));
    m_answers.clear();
    QVariantMap six = document(6);
    ASSERT_FALSE(six.isEmpty());
    EXPECT_EQ(six.value("Belegnr").toInt(), 6);
    EXPECT_EQ(six.value("Datum").toDate(), QDate::currentDate());
    for (const char *field : {"Belegnr", "Datum"}) {
        five.remove(field);
        six.remove(field);
    }
    EXPECT_EQ(six, five);
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print: only the print window shows; closing it ends the module.
    main.selectRow(rowOf("6"));
    command([&] { main.btnPrintClick(); },
            [this] {
                ASSERT_TRUE(m_display.waitForWindow(printTitle, 20000));
                ASSERT_TRUE(m_display.pressKey(printTitle, QStringLiteral("Escape")));
            });

    // Delete 6 after the launcher's question.
    main.selectRow(rowOf("6"));
    {
        MessageRecorder messages(dvl::MsgButton::Yes);
        command([&] { main.btnDeleteClick(); }, [] {});
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Datensatz Löschen?")});
    }
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    // The module showed no message on the whole road; the launcher asked once.
    EXPECT_EQ(dvltest::readLines(m_trace), QStringList{QStringLiteral("information\tDatensatz Löschen?")});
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
