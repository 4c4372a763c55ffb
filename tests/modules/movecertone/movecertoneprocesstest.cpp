// The EUR.1 program run as the launcher runs it: its own process on a private
// X display, the plug-in folder as working folder, the launcher's sign held by
// the test. An open entry window is ended with SIGTERM, which the module takes
// as a request to store and end.
#include "eurfixture.h"
#include "moduleprocess.h"

#include <QDate>
#include <QDir>

using namespace dvl;
using namespace dvl::movecertone;

namespace {

const QString windowTitle = QStringLiteral("^EUR\\. 1$");
const QString boxTitle = QStringLiteral("^Dovaris Light - EUR 1$");

class EurProcessTest : public dvltest::ModuleProcessFixture<EurFixture> {
protected:
    void SetUp() override {
        ModuleProcessFixture::SetUp();
        QDir().mkpath(plugInPath());
    }
    bool startModule(const QStringList &arguments) {
        return startProgram(dvltest::builtModule(QStringLiteral("movecertone")), arguments);
    }
};

} // namespace

TEST_F(EurProcessTest, newOpensTheFormOnTheExporterAndStoresWhatIsTyped) {
    ASSERT_TRUE(startModule({"New", "5"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    ASSERT_TRUE(m_display.typeText(windowTitle, QStringLiteral("Muster GmbH")));
    screenshotWhenAsked();
    EXPECT_EQ(m_process.terminate(), 0);
    const QVariantMap stored = document(5);
    EXPECT_EQ(stored.value("we1_1").toString(), "Muster GmbH");
    EXPECT_EQ(stored.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(rowValue(names::frontRow, "Anzahl_Kopien").toInt(), 1);
    EXPECT_EQ(rowValue(names::backRow, "Anzahl_Kopien").toInt(), 1);
    EXPECT_TRUE(dvltest::readLines(m_trace).isEmpty());
}

TEST_F(EurProcessTest, startedByHandItSaysSoAndCreatesItsSettingsRows) {
    m_sign.release();
    ASSERT_TRUE(startModule({"New", "5"}));
    ASSERT_TRUE(m_display.pressKey(boxTitle));
    EXPECT_EQ(m_process.waitForEnd(), 1);
    EXPECT_EQ(dvltest::readLines(m_trace),
              QStringList{QStringLiteral(
                  "error\tSie haben dieses Programm manuell gestartet. Aus technischen "
                  "Gründen\\r\\nfunktioniert dies leider nicht. Starten Sie bitte das "
                  "Grundprogramm um\\r\\neine Warenverkehrsbescheinigung EUR.1 zu erfassen.")});
    EXPECT_TRUE(document(5).isEmpty());
    EXPECT_FALSE(rowValue(names::frontRow, "name").isNull());
    EXPECT_FALSE(rowValue(names::backRow, "name").isNull());
}
