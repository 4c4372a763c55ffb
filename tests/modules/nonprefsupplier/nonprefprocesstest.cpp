// The real program as the launcher starts it: its own process in the plug-in
// folder, the launcher's sign held by the test, a private X display.
#include "moduleprocess.h"
#include "nonpreffixture.h"

using namespace dvl;

namespace {

const QString windowTitle =
    QStringLiteral("^Langzeit - Lieferantenerklärung ohne Präferenzursprungseigenschaft$");

class NonprefProcessTest : public dvltest::ModuleProcessFixture<NonprefFixture> {
protected:
    bool startModule(const QStringList &arguments) {
        return startProgram(dvltest::builtModule(QStringLiteral("nonprefsupplier")), arguments);
    }
    /// Asks the open module to end (it stores what was typed); its exit code.
    int terminate() { return m_process.terminate(); }
};

TEST_F(NonprefProcessTest, newDocumentOpensWithTheFocusInTheCustomerBoxAndKeepsWhatWasTyped) {
    ASSERT_TRUE(startModule({"New", "3"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    ASSERT_TRUE(m_display.typeText(windowTitle, QStringLiteral("Kunde")));
    screenshotWhenAsked();
    EXPECT_EQ(terminate(), 0);
    EXPECT_TRUE(dvltest::readLines(m_trace).isEmpty())
        << dvltest::readLines(m_trace).join(" | ").toStdString();
    const QVariantMap stored = document(3);
    EXPECT_EQ(stored.value("Firma").toString(), QStringLiteral("Kunde"));
    EXPECT_EQ(stored.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(settingsRow(nonprefsupplier::SettingsRow).value("Anzahl_Kopien").toInt(), 1);
}

TEST_F(NonprefProcessTest, copyOpensTheCopyAndLeavesTheSourceUnchanged) {
    addDocument(5, {{"Firma", "Quelle"}, {"F1_1_2", "Vormaterial"}, {"F2_9_1", "N"}});
    const QVariantMap source = document(5);
    ASSERT_TRUE(startModule({"COPY", "5", "7"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    EXPECT_EQ(terminate(), 0);
    EXPECT_EQ(document(5), source);
    QVariantMap copy = document(7);
    EXPECT_EQ(copy.value("Datum").toDate(), QDate::currentDate());
    for (const char *field : {"Firma", "F1_1_2", "F2_9_1"})
        EXPECT_EQ(copy.value(field), source.value(field)) << field;
}

} // namespace
