/*
 * Runs the launcher's start-up, closing and activation against the folders and registry of the
 * suite fixture. A start-up test plants files and registry values, builds a TfrmMain on appPath()
 * and calls FormCreate(), whose result tells whether the start went through. The closing and
 * activation tests leave FormCreate() out and send the event straight to the shown window. Where
 * messages matter, a MessageRecorder is made before the step under test, since it collects the
 * message boxes and supplies their answers.
 */
#include "db/database.h"
#include "settings/registry.h"
#include "testenv.h"
#include "tfrmmain.h"
#include "ui/registryaccess.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

using namespace dvl;
using dvltest::MessageRecorder;

namespace {

const QString alreadyRunning = QStringLiteral("Das Programm ist bereits gestartet!");
const QString startFailure = QStringLiteral(
    "Das Programm kann nicht gestartet werden!\rBitte starten Sie das Programm manuell aus dem Startmenü!");

class LauncherStartTest : public dvltest::SuiteFixture {
protected:
    // Puts a shell script in the place of the conversion program. It appends one line "run" to
    // converted.txt in its working folder, so conversionRuns() finds the file only if the launcher
    // starts the script with the PlugIn folder as working folder.
    void writeConversionProgram() {
        dvltest::writeFile(appPath() + QStringLiteral("Wandler"), "#!/bin/sh\necho run >> converted.txt\n");
        // Without the owner's execute right the script could not be started as a program.
        QFile::setPermissions(appPath() + QStringLiteral("Wandler"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Counts the starts by their "run" entries: two runs would leave "run\nrun\n" and give 2. A
    // file that cannot be opened counts as 0, the normal state before the first run.
    int conversionRuns() {
        QFile f(plugInPath() + QStringLiteral("converted.txt"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return f.readAll().count("run");
    }
};

TEST_F(LauncherStartTest, firstStartCreatesTheDataFolderAndWritesThePaths) {
    MessageRecorder messages;
    TfrmMain main(appPath());
    ASSERT_EQ(main.FormCreate(), TfrmMain::CreateResult::Ok);
    EXPECT_TRUE(QFile::exists(dataPath() + QStringLiteral("DovarisLight.abs")));
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Programm-Pfad"), QString()).toString(), appPath());
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Datenbank-Pfad"), QString()).toString(), dataPath());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(main.ActiveModul, -1);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Dovaris Light"));
}

TEST_F(LauncherStartTest, secondLauncherIsRefusedWhileTheFirstRuns) {
    MessageRecorder messages;
    TfrmMain first(appPath());
    ASSERT_EQ(first.FormCreate(), TfrmMain::CreateResult::Ok);
    // The first window stays alive here, so whatever marks a running launcher is still held when
    // the second one starts.
    TfrmMain second(appPath());
    EXPECT_EQ(second.FormCreate(), TfrmMain::CreateResult::AlreadyRunning);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.messages()[0].text, alreadyRunning);
}

TEST_F(LauncherStartTest, launcherIsRefusedWhileAnotherProgramHoldsTheSharedDatabase) {
    QDir().mkpath(dataPath());
    db::Database module;
    ASSERT_TRUE(
        module.open(dataPath() + QStringLiteral("DovarisLight.abs"), db::Database::Mode::CreateIfMissing));
    // A foreign program path is planted so that a refused start which still wrote its own paths
    // would show up in the last check.
    WriteValuestoRegistry(QStringLiteral("Programm-Pfad"), QStringLiteral("/anderer/Ordner/"));
    writeConversionProgram();
    // With the script and the old data file both present, a start that is not refused runs the
    // conversion, as the next test shows. The count of 0 below therefore proves that the refusal
    // comes first.
    dvltest::writeFile(dataPath() + QStringLiteral("S_bearb.db"), "alt");
    MessageRecorder messages;
    TfrmMain main(appPath());
    EXPECT_EQ(main.FormCreate(), TfrmMain::CreateResult::AlreadyRunning);
    EXPECT_EQ(messages.texts(), QStringList{alreadyRunning});
    // A refused start touches neither the data nor the other instance's paths.
    EXPECT_EQ(conversionRuns(), 0);
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Programm-Pfad"), QString()).toString(),
              QStringLiteral("/anderer/Ordner/"));
}

TEST_F(LauncherStartTest, conversionProgramRunsOnceAndIsDeleted) {
    writeConversionProgram();
    dvltest::writeFile(dataPath() + QStringLiteral("S_bearb.db"), "alt");
    MessageRecorder messages;
    {
        // The inner block destroys this launcher before the next one starts; while it lived, the
        // second start would end with AlreadyRunning.
        TfrmMain main(appPath());
        ASSERT_EQ(main.FormCreate(), TfrmMain::CreateResult::Ok);
    }
    EXPECT_EQ(conversionRuns(), 1);
    EXPECT_FALSE(QFile::exists(appPath() + QStringLiteral("Wandler")));
    EXPECT_TRUE(messages.messages().isEmpty());

    // The old data file is still there but the program is gone: the start
    // failure message, then a normal start.
    TfrmMain again(appPath());
    EXPECT_EQ(again.FormCreate(), TfrmMain::CreateResult::Ok);
    // The recorder spans both starts. It was empty after the first, so this one message belongs to
    // the second.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages.messages()[0].text, startFailure);
    EXPECT_TRUE(QFile::exists(dataPath() + QStringLiteral("DovarisLight.abs")));
}

TEST_F(LauncherStartTest, closeAsksOnlyWhenTheQuitDialogIsWanted) {
    struct Case {
        QVariant setting;
        MsgButton answer;
        bool closes;
        int questions;
    };
    // The order matters: the cases share one registry, and an invalid setting means that nothing
    // is written. The case without a value must come first, before a later case stores one.
    const Case cases[] = {{QVariant(), MsgButton::Yes, true, 0},
                          {QVariant(false), MsgButton::Yes, true, 0},
                          {QVariant(true), MsgButton::Yes, true, 1},
                          {QVariant(true), MsgButton::No, false, 1}};
    for (const Case &c : cases) {
        if (c.setting.isValid()) WriteValuestoRegistry(QStringLiteral("Beenden-Dialog"), c.setting);
        MessageRecorder messages(c.answer);
        TfrmMain main(appPath());
        main.show();
        // A QCloseEvent starts out accepted, so the answer No passes only if the window ignores
        // the event. sendEvent() delivers it directly, and the result can be read on the next
        // line.
        QCloseEvent event;
        QCoreApplication::sendEvent(&main, &event);
        EXPECT_EQ(event.isAccepted(), c.closes);
        ASSERT_EQ(messages.messages().size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Möchten Sie das Programm beenden?"));
            EXPECT_EQ(messages.messages()[0].kind, MsgKind::Confirmation);
            EXPECT_EQ(messages.messages()[0].buttons, MsgButton::Yes | MsgButton::No);
        }
    }
}

TEST_F(LauncherStartTest, maximiertResizesToTheWorkAreaAtEveryActivation) {
    WriteValuestoRegistry(QStringLiteral("Maximiert"), true);
    TfrmMain main(appPath());
    main.show();
    main.setGeometry(10, 10, 500, 400);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&main, &activate);
    EXPECT_EQ(main.geometry(), QGuiApplication::primaryScreen()->availableGeometry());

    // The same window gets the second activation, so the changed value must be read at each
    // activation and not kept from the first one. The geometry set by hand then has to survive.
    WriteValuestoRegistry(QStringLiteral("Maximiert"), false);
    main.setGeometry(10, 10, 500, 400);
    QCoreApplication::sendEvent(&main, &activate);
    EXPECT_EQ(main.geometry(), QRect(10, 10, 500, 400));
}

} // namespace
