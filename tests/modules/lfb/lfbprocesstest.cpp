// The real Lfb program as the launcher starts it: its own process in the
// plug-in folder, the launcher's sign held by the test, a private X display.
#include "lfbfixture.h"
#include "moduleprocess.h"

using namespace dvl;

namespace {

const QString windowTitle = QStringLiteral("^Air Waybill$");

class LfbProcessTest : public dvltest::ModuleProcessFixture<LfbFixture> {
protected:
    bool startModule(const QStringList &arguments) {
        return startProgram(dvltest::builtModule(QStringLiteral("Lfb")), arguments);
    }
};

TEST_F(LfbProcessTest, newOpensAtTheWaybillNumberAndEndingStoresWhatWasTyped) {
    ASSERT_TRUE(startModule({"New", "3"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    // Enter moves on as Tab does: LfbNo1, LfbNo2.
    ASSERT_TRUE(m_display.typeText(windowTitle, QStringLiteral("020")));
    ASSERT_TRUE(m_display.pressKey(windowTitle, QStringLiteral("Return")));
    ASSERT_TRUE(m_display.typeText(windowTitle, QStringLiteral("176")));
    screenshotWhenAsked();
    EXPECT_EQ(m_process.terminate(), 0);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    const QVariantMap stored = document(3);
    EXPECT_EQ(stored.value("LfbNo1").toString(), QStringLiteral("020"));
    EXPECT_EQ(stored.value("LfbNo2").toString(), QStringLiteral("176"));
    EXPECT_EQ(stored.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(rowValue(lfb::names::settingsRow, "Anzahl_Kopien").toInt(), 1);
}

} // namespace
