// Common main of every test binary: a QApplication on the offscreen platform
// (unless a display is chosen), German locale and texts, then GoogleTest.
#include "captionfit.h"
#include "testenv.h"
#include "ui/programsetup.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test touches the real user's settings or session: private folders.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dvltest-XXXXXX"));
    const QString config = home.path() + QStringLiteral("/config");
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    ::testing::InitGoogleTest(&argc, argv);
    // An answer to a dialog that never came ends with its test.
    struct PendingModals : ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo &) override { dvltest::cancelPendingModals(); }
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new PendingModals);
    QApplication app(argc, argv);
    dvl::initApplication(app, QStringLiteral("Dovaris Test"));
    // Every window a test shows has its captions checked.
    dvltest::checkCaptionsOfShownWindows();
    return RUN_ALL_TESTS();
}
