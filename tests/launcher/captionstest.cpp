// Every window of the launcher shows its texts whole at the suite's fonts,
// none covered by another control.
#include "captionfit.h"
#include "launchertestutil.h"
#include "print/tfrmdrucker.h"
#include "tfrmbenutzer.h"
#include "tfrminfo.h"
#include "tfrmmain.h"
#include "tfrmoptionen.h"
#include "tpassworddlg.h"

#include <QTest>

using namespace dvl;

namespace {

class CaptionsTest : public dvltest::LauncherFixture {};

// The window is shown first because layouts settle the final geometry only then, and the short
// wait lets pending events run. Comparing with an empty list makes a failure print the captions or
// controls concerned.
void expectWhole(QWidget &window) {
    window.show();
    QTest::qWait(1);
    EXPECT_EQ(dvltest::clippedCaptions(&window, true), QStringList()) << window.windowTitle().toStdString();
    EXPECT_EQ(dvltest::coveredControls(&window), QStringList());
    window.close();
}

TEST_F(CaptionsTest, everyWindowOfTheLauncherShowsItsTextsWhole) {
    // A module with one document is selected, so the main window is measured with a filled list.
    // The other windows are opened with show(), so none of them blocks the test.
    writeDescriptor(QStringLiteral("belege.png"), dvltest::DescriptorText());
    createModuleDb(QStringLiteral("Belege"), {{4, QDate(2024, 1, 1), QStringLiteral("Kunde"), {}}});
    TfrmMain &main = startLauncher();
    main.ModulClick(0);
    expectWhole(main);
    TfrmOptionen options(&main);
    expectWhole(options);
    TfrmInfo info(appPath(), &main);
    expectWhole(info);
    TPasswordDlg password(main.ABSDatabase2(), &main);
    expectWhole(password);
    TfrmBenutzer users(main.ABSDatabase2(), &main);
    expectWhole(users);
    TfrmDrucker printers(main.ABSDatabase2(), &main);
    expectWhole(printers);
}

} // namespace
