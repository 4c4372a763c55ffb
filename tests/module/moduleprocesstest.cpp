// The test module run as the launcher runs a module: its own process, the
// plug-in folder as working folder, the registry paths of the program folder,
// the launcher's sign held by the test. Message boxes are answered on a private
// X display with xdotool; open entry windows are ended with SIGTERM, which the
// module takes as a request to store and end.
#include "moduleprocess.h"
#include "modulefixture.h"

using namespace dvl;

namespace {

// Both patterns are anchored at their ends: the box title ends in "Testbeleg" too, so an open
// pattern for the window would also match the message box.
const QString boxTitle = QStringLiteral("^Dovaris Light - Testbeleg$");
const QString windowTitle = QStringLiteral("^Testbeleg$");

class ModuleProcessTest : public dvltest::ModuleProcessFixture<ModuleFixture> {
protected:
    void SetUp() override {
        ModuleProcessFixture::SetUp();
        addStandardDocuments();
        // The module runs in another process, where its list in memory is out of reach.
        // startModule hands it this path, and every noted line is appended there for states() to
        // read.
        m_state = m_temp.path() + QStringLiteral("/state.txt");
    }
    bool startModule(const QStringList &arguments) {
        QProcessEnvironment state;
        state.insert(QStringLiteral("DVL_TEST_STATE"), m_state);
        return startProgram(QStringLiteral(TESTMODULE_PATH), arguments, state);
    }
    /// Waits for the module to end; its exit code, -1 when it did not end in time.
    int waitForEnd(int timeoutMs = 15000) { return m_process.waitForEnd(timeoutMs); }
    /// Ends an open entry window as the session would.
    int terminate() { return m_process.terminate(); }
    QStringList states() const { return dvltest::readLines(m_state); }

    QString m_state;
};

// One command line with everything it should leave behind: box, window, noted line, stored
// documents and exit code. The exit code is compared only when no window opens; a case with a
// window is ended by terminate(), which must give 0.
struct CommandCase {
    const char *name;
    QStringList arguments;
    QString message;   // error box shown (empty: none)
    bool opensWindow;  // the entry window opens (else the module ends by itself)
    QString state;     // what the module noted, if anything
    QList<int> stored; // documents afterwards
    int exitCode;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure output
// instead of the raw bytes of the struct.
void PrintTo(const CommandCase &c, std::ostream *os) {
    *os << c.name;
}

class CommandLineProcessTest : public ModuleProcessTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLineProcessTest, moduleCarriesOutTheLineAsTheLauncherWritesIt) {
    const CommandCase &c = GetParam();
    // Held until the end of the test. Without the sign the module only reports a manual start and
    // carries out no command.
    dvl::LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    // Taken before the module starts, so that whole records can be compared afterwards, not just
    // single fields.
    const QVariantMap before5 = document(5), before6 = document(6);
    ASSERT_TRUE(startModule(c.arguments));
    // The box has to be answered first: the module waits in it and neither opens its window nor
    // ends before that.
    if (!c.message.isEmpty()) ASSERT_TRUE(m_display.pressKey(boxTitle));
    if (c.opensWindow) {
        ASSERT_TRUE(m_display.waitForWindow(windowTitle));
        EXPECT_EQ(terminate(), 0);
    } else {
        EXPECT_EQ(waitForEnd(), c.exitCode);
    }
    // A recorded message is its kind, a tab and the text, for example "error", tab, "Die BelegNr
    // wurde nicht gefunden!".
    EXPECT_EQ(messages(),
              c.message.isEmpty() ? QStringList() : QStringList{QStringLiteral("error\t") + c.message});
    EXPECT_EQ(states(), c.state.isEmpty() ? QStringList() : QStringList{c.state});
    EXPECT_EQ(documentNumbers(), c.stored);
    // Documents that were there are left as they were (but a deleted one).
    if (c.stored.contains(5)) EXPECT_EQ(document(5), before5);
    // No case changes or deletes document 6, so this holds without a condition.
    EXPECT_EQ(document(6), before6);
}

const QString nichtGefunden = QStringLiteral("Die BelegNr wurde nicht gefunden!");

// The command words appear in upper, lower and mixed case because the module must accept each. Two
// outcomes are easy to misjudge: Delete of the missing 99 shows no error but opens the window with
// number 0 in the status text while the table stands on document 5, and New with the taken number
// 5 opens the stored document and leaves it unchanged. The noted line is "open", the status text
// and the master's number, separated by tabs.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandLineProcessTest,
    ::testing::Values(
        CommandCase{"copyInLowerCase", {"copy", "5", "7"}, {}, true, "open\tBeleg-Nr. : 7\t7", {5, 6, 7}, 0},
        CommandCase{"copyOfMissingSource",
                    {"COPY", "9", "10"},
                    "Die Quell-BelegNr wurde nicht gefunden!",
                    false,
                    {},
                    {5, 6},
                    1},
        CommandCase{"copyOntoTakenNumber",
                    {"COPY", "5", "6"},
                    "Die Ziel-BelegNr wurde bereits vergeben!",
                    false,
                    {},
                    {5, 6},
                    1},
        CommandCase{"editOfMissingNumber", {"EDIT", "99"}, nichtGefunden, false, {}, {5, 6}, 1},
        CommandCase{"editOfExistingNumber", {"EDIT", "6"}, {}, true, "open\tBeleg-Nr. : 6\t6", {5, 6}, 0},
        CommandCase{"editWithoutANumber", {"EDIT", "x"}, nichtGefunden, false, {}, {5, 6}, 1},
        CommandCase{"deleteOfMissingNumber", {"Delete", "99"}, {}, true, "open\tBeleg-Nr. : 0\t5", {5, 6}, 0},
        CommandCase{"deleteOfExistingNumber", {"Delete", "5"}, {}, false, {}, {6}, 0},
        CommandCase{"newOfExistingNumber", {"New", "5"}, {}, true, "open\tBeleg-Nr. : 5\t5", {5, 6}, 0},
        CommandCase{"newOfFreeNumber", {"New", "8"}, {}, true, "open\tBeleg-Nr. : 8\t8", {5, 6, 8}, 0},
        CommandCase{"printOfMissingNumber", {"print", "99"}, nichtGefunden, false, {}, {5, 6}, 1},
        CommandCase{"printOfExistingNumber", {"print", "6"}, {}, false, "print\t6", {5, 6}, 0}),
    [](const ::testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.name); });

TEST_F(ModuleProcessTest, copyMakesTheNewNumberEqualToTheSourceButNumberAndDateWithEveryPosition) {
    dvl::LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    ASSERT_TRUE(startModule({"copy", "5", "7"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    // Read while the window is still open, so the copy must already be stored in full before any
    // end request.
    QVariantMap source = document(5), copy = document(7);
    EXPECT_EQ(copy.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(copy.value("Belegnr").toInt(), 7);
    EXPECT_TRUE(copy.value("IsLockedByUser").isNull());
    // These three fields are meant to differ and are checked on their own. Taking them out of both
    // maps lets one comparison cover all the others, including a field added to the table later.
    for (const char *field : {"Belegnr", "Datum", "IsLockedByUser"}) {
        source.remove(field);
        copy.remove(field);
    }
    EXPECT_EQ(copy, source);
    EXPECT_EQ(positionsOf(7), (QStringList{"1:A", "2:B", "3:C"}));
    EXPECT_EQ(terminate(), 0);
}

TEST_F(ModuleProcessTest, deleteLeavesNoPositionOfTheNumberAndTouchesNoOtherDocument) {
    dvl::LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    ASSERT_TRUE(startModule({"Delete", "5"}));
    EXPECT_EQ(waitForEnd(), 0);
    EXPECT_TRUE(positionsOf(5).isEmpty());
    EXPECT_EQ(positionsOf(6), (QStringList{"1:X", "2:Y"}));
}

// No sign is acquired here, which is what makes the start count as manual.
TEST_F(ModuleProcessTest, startedWithoutTheLauncherSaysSoCreatesItsRowsAndCarriesOutNoCommand) {
    // Only one of the module's two settings rows exists beforehand. The module must leave its
    // zeile of 15 alone and still add the second row, although it refuses the command.
    addSettingsRow("TESTBELEG", 15);
    ASSERT_TRUE(startModule({"Delete", "5"}));
    ASSERT_TRUE(m_display.pressKey(boxTitle));
    EXPECT_EQ(waitForEnd(), 1);
    // The doubled backslashes are intended: a line break arrives in the recorded message as the
    // written characters \r\n, which keeps the message on one line.
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "error\tSie haben dieses Programm manuell gestartet. Aus technischen "
                              "Gründen\\r\\nfunktioniert dies leider nicht. Starten Sie bitte das "
                              "Grundprogramm um\\r\\neinen Testbeleg zu erfassen.")});
    EXPECT_EQ(documentNumbers(), (QList<int>{5, 6}));
    EXPECT_EQ(settingsRow("TESTBELEG").value("zeile").toInt(), 15);
    EXPECT_EQ(settingsRow("TESTBELEG RUECKSEITE").value("Anzahl_Kopien").toInt(), 1);
}

TEST_F(ModuleProcessTest, askedToReportItsFirstFrameTheModuleSaysShownOnceItsWindowIsUpAndEnds) {
    dvl::LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    // Built on the display's environment, so that the window opens on the private display like
    // those of the other tests.
    QProcessEnvironment env = m_display.environment();
    env.insert(QStringLiteral("DVL_REPORT_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("DVL_TEST_STATE"), m_state);
    // Its own process: the report is read from the module's standard output.
    QProcess module;
    module.setProcessEnvironment(env);
    module.setWorkingDirectory(plugInPath());
    // Errors go straight to the test's own error output and standard output stays readable here,
    // so the comparison with "shown" sees nothing else.
    module.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    module.start(QStringLiteral(TESTMODULE_PATH), {"EDIT", "6"});
    if (!module.waitForFinished(15000)) module.kill();
    EXPECT_EQ(module.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(module.exitCode(), 0);
    EXPECT_EQ(module.readAllStandardOutput(), QByteArray("shown\n"));
    // The noted line shows that the command was carried out before the module ended by itself.
    EXPECT_EQ(states(), QStringList{"open\tBeleg-Nr. : 6\t6"});
}

TEST_F(ModuleProcessTest, anEndRequestStoresWhatWasTyped) {
    dvl::LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    ASSERT_TRUE(startModule({"EDIT", "6"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    // Nothing leaves the field or saves before the end request, so the text exists only in the
    // window at that moment. The check below asks only that "Qz" is contained, as its place beside
    // the old name "Sechs" does not matter.
    ASSERT_TRUE(m_display.typeText(windowTitle, QStringLiteral("Qz")));
    EXPECT_EQ(terminate(), 0);
    EXPECT_TRUE(document(6).value("Name").toString().contains(QStringLiteral("Qz")))
        << document(6).value("Name").toString().toStdString();
}

} // namespace
