// The EUR.1 program run as the launcher runs it: its own process on a private
// X display, the plug-in folder as working folder, the launcher's sign held by
// the test. An open entry window is ended with SIGTERM, which the module takes
// as a request to store and end.
#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "moduleprocess.h"
#include "movecertonetable.h"
#include "testenv.h"
#include "xdisplay.h"

#include <QDate>
#include <QDir>
#include <QProcess>

using namespace dvl;
using namespace dvl::movecertone;

namespace {

const QString windowTitle = QStringLiteral("^EUR\\. 1$");
const QString boxTitle = QStringLiteral("^Dovaris Light - EUR 1$");

class EurProcessTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        writeRegistryPaths();
        QDir().mkpath(dataPath());
        QDir().mkpath(plugInPath());
        db::Database shared;
        ASSERT_TRUE(db::openSharedDatabase(shared, dataPath(), db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(m_display.start());
        m_trace = m_temp.path() + QStringLiteral("/messages.txt");
    }
    bool startModule(const QStringList &arguments) {
        QProcessEnvironment env = m_display.environment();
        env.insert(QStringLiteral("DVL_MESSAGE_TRACE"), m_trace);
        return m_module.start(dvltest::builtSuiteDir() + QStringLiteral("PlugIn/movecertone"), arguments,
                              plugInPath(), env);
    }
    QVariantMap document(int nr) {
        db::Database module;
        if (!module.open(dataPath() + names::database)) return {};
        db::Table t(module, movecertoneTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    QVariantMap settingsRow(const QString &name) {
        db::Database shared;
        if (!db::openSharedDatabase(shared, dataPath(), db::Database::Mode::OpenExisting)) return {};
        db::Table t(shared, db::sBenutzTable());
        if (!t.open() || !t.findKey({name})) return {};
        return t.record();
    }
    /// For a look at the window: DVL_KEEP_SHOT=<file.png> keeps a screenshot of the display.
    void keepScreenshot() {
        const QString file = qEnvironmentVariable("DVL_KEEP_SHOT");
        if (file.isEmpty()) return;
        QProcess shot;
        shot.setProcessEnvironment(m_display.environment());
        shot.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
        shot.waitForFinished(10000);
    }

    dvltest::VirtualDisplay m_display;
    dvltest::ModuleProcess m_module;
    QString m_trace;
};

} // namespace

TEST_F(EurProcessTest, newOpensTheFormOnTheExporterAndStoresWhatIsTyped) {
    LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    ASSERT_TRUE(startModule({"New", "5"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    ASSERT_TRUE(m_display.typeText(windowTitle, QStringLiteral("Muster GmbH")));
    keepScreenshot();
    EXPECT_EQ(m_module.terminate(), 0);
    const QVariantMap stored = document(5);
    EXPECT_EQ(stored.value("we1_1").toString(), "Muster GmbH");
    EXPECT_EQ(stored.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(settingsRow(names::frontRow).value("Anzahl_Kopien").toInt(), 1);
    EXPECT_EQ(settingsRow(names::backRow).value("Anzahl_Kopien").toInt(), 1);
    EXPECT_TRUE(dvltest::readLines(m_trace).isEmpty());
}

TEST_F(EurProcessTest, startedByHandItSaysSoAndCreatesItsSettingsRows) {
    ASSERT_TRUE(startModule({"New", "5"}));
    ASSERT_TRUE(m_display.pressKey(boxTitle));
    EXPECT_EQ(m_module.waitForEnd(), 1);
    EXPECT_EQ(dvltest::readLines(m_trace),
              QStringList{QStringLiteral(
                  "error\tSie haben dieses Programm manuell gestartet. Aus technischen "
                  "Gründen\\r\\nfunktioniert dies leider nicht. Starten Sie bitte das "
                  "Grundprogramm um\\r\\neine Warenverkehrsbescheinigung EUR.1 zu erfassen.")});
    EXPECT_TRUE(document(5).isEmpty());
    EXPECT_FALSE(settingsRow(names::frontRow).isEmpty());
    EXPECT_FALSE(settingsRow(names::backRow).isEmpty());
}
