// The EUR-MED program run as the launcher runs it: its own process from the
// built plug-in folder, the launcher's sign held by the test, the windows on a
// private X display answered with xdotool.
#include "medfixture.h"
#include "moduleprocess.h"
#include "pdfwords.h"
#include "ui/registryaccess.h"

using namespace dvl;
using namespace dvl::medmovecert;

namespace {

const QString printWindow = QStringLiteral("^EUR-MED - DRUCK$");
const QString messageBox = QStringLiteral("^Dovaris Light - EUR MED$");

class MedProcessTest : public dvltest::ModuleProcessFixture<MedFixture> {
protected:
    void SetUp() override {
        ModuleProcessFixture::SetUp();
        ASSERT_FALSE(dvltest::builtSuiteDir().isEmpty());
        addDocument(1, {{"we1_1", "Ausfuehrer-GmbH"}});
    }
    bool startModule(const QStringList &arguments) {
        return startProgram(dvltest::builtModule(QStringLiteral("medmovecert")), arguments);
    }
    int waitForEnd() { return m_process.waitForEnd(20000); }
};

} // namespace

TEST_F(MedProcessTest, boldOptionSetInOneRunPrintsBoldInTheNext) {
    // First run: tick "Felder Fett andrucken." (the window's only focusable
    // control) and leave with Escape: nothing is printed.
    ASSERT_TRUE(startModule({"print", "1"}));
    ASSERT_TRUE(m_display.pressKey(printWindow, QStringLiteral("space")));
    ASSERT_TRUE(m_display.pressKey(printWindow, QStringLiteral("Escape")));
    ASSERT_EQ(waitForEnd(), 0);
    EXPECT_TRUE(dvltest::readLines(m_trace).isEmpty());
    EXPECT_TRUE(ReadValuesfromRegistry(names::printBoldValue, false).toBool());
    EXPECT_TRUE(QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files).isEmpty());

    // Second run: Enter prints, the front prompt is confirmed; the back page has no data.
    ASSERT_TRUE(startModule({"PRINT", "1"}));
    ASSERT_TRUE(m_display.pressKey(printWindow, QStringLiteral("Return")));
    ASSERT_TRUE(m_display.pressKey(messageBox, QStringLiteral("Return")));
    ASSERT_EQ(waitForEnd(), 0);
    EXPECT_EQ(dvltest::readLines(m_trace), QStringList{QStringLiteral("information\t") + names::frontPrompt});
    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("Dovaris Light"))) << files[0].toStdString();
    const QString fonts = dvltest::runTool(QStringLiteral("pdffonts"), {pdfFolder + files[0]});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono-Bold"))) << fonts.toStdString();
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdfFolder + files[0], words, pages);
    const dvltest::PdfWord *w = dvltest::findPdfWord(words, QStringLiteral("Ausfuehrer-GmbH"));
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->xMin, 22.0, 0.3);
    EXPECT_NEAR(w->yMin, 15.0, 0.3);
}
