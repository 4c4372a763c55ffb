// The real program as the launcher starts it: its own process in the plug-in
// folder, the launcher's sign held by the test, a private X display.
#include "moduleprocess.h"
#include "nonpreffixture.h"
#include "xdisplay.h"

#include <QProcess>

using namespace dvl;

namespace {

const QString windowTitle =
    QStringLiteral("^Langzeit - Lieferantenerklärung ohne Präferenzursprungseigenschaft$");

class NonprefProcessTest : public NonprefFixture {
protected:
    void SetUp() override {
        NonprefFixture::SetUp();
        ASSERT_TRUE(m_display.start());
        m_trace = m_temp.path() + QStringLiteral("/messages.txt");
    }
    bool startModule(const QStringList &arguments) {
        QProcessEnvironment env = m_display.environment();
        env.insert(QStringLiteral("DVL_MESSAGE_TRACE"), m_trace);
        return m_process.start(dvltest::builtSuiteDir() + QStringLiteral("PlugIn/nonprefsupplier"), arguments,
                               plugInPath(), env);
    }
    /// Asks the open module to end (it stores what was typed); its exit code.
    int terminate() { return m_process.terminate(); }

    dvltest::VirtualDisplay m_display;
    dvltest::ModuleProcess m_process;
    QString m_trace;
};

TEST_F(NonprefProcessTest, newDocumentOpensWithTheFocusInTheCustomerBoxAndKeepsWhatWasTyped) {
    ASSERT_TRUE(startModule({"New", "3"}));
    ASSERT_TRUE(m_display.waitForWindow(windowTitle));
    ASSERT_TRUE(m_display.typeText(windowTitle, QStringLiteral("Kunde")));
    // To look at the window: DVL_SCREENSHOT=<file.png>.
    if (const QString shot = qEnvironmentVariable("DVL_SCREENSHOT"); !shot.isEmpty())
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-display"), m_display.name(), QStringLiteral("-window"),
                           QStringLiteral("root"), shot});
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
