// The launcher under bad files: odd descriptors, a damaged module database or
// settings file, a stale settings lock, a data folder that cannot be made.
#include "formulare.h"
#include "launchertestutil.h"
#include "settings/registry.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"
#include "ui/registryaccess.h"

#include <functional>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dvl;
using namespace dvl::launcher;
using dvltest::DescriptorText;

namespace {

class BadInputTest : public dvltest::LauncherFixture {
protected:
    QString settingsFile() const { return Registry::filePath(); }
    // The target is stored as text and need not exist, which lets one case point a link at itself.
    // A failed ASSERT leaves only this helper, and the test records the failure and runs on.
    void link(const QString &target, const QString &linkPath) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(linkPath).constData()),
                  0);
    }
    /// A process that takes the settings lock and is killed while holding it.
    void killWriterHoldingTheSettingsLock() {
        // The path is encoded before the fork, so the child gets by with plain system calls.
        const QByteArray lockPath = QFile::encodeName(settingsFile() + QStringLiteral(".lock"));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            // F_OFD_SETLK wants l_pid to be 0, which the empty initialiser of fl provides. The
            // lock belongs to the open file description, so the kernel drops it when the killed
            // child's descriptor closes, while the ".lock" file itself stays on disk.
            const char ok = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &fl) == 0 ? '1' : '0';
            (void)!::write(ready[1], &ok, 1);
            // The child must never return into the test code, or a second copy of the test run
            // would go on. It waits here until SIGKILL ends it.
            for (;;)
                ::pause();
        }
        char ok = 0;
        // This read blocks until the child has tried for the lock, so the kill cannot come before
        // the lock is held.
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Checked only after the child is killed and reaped, so a refused lock leaves no process
        // behind.
        ASSERT_EQ(ok, '1');
    }
};

TEST_F(BadInputTest, eachBadInputGivesItsGermanMessageOrIsSkippedAloneAndTheGoodModuleStillLists) {
    const QString badDb = QStringLiteral("Kaputt.abs");
    // One bad input. `prepare` runs inside the loop, after the folders have been made afresh,
    // whereas the messages are put together before the loop from paths that stay the same for all
    // cases.
    struct Case {
        const char *what;
        std::function<void()> prepare;
        QString message;      // the start's or the bad module's message, empty: none
        bool badModuleListed; // the bad descriptor loads (its selection then gives the message)
    };
    // Writes a descriptor that differs from the default one only in its names and in what `change`
    // does. The change comes last so that it can also override the names, as the case with the
    // shared database does. As "a.png" it is expected ahead of the good module's "b.png".
    const auto badDescriptor = [this](const std::function<void(DescriptorText &)> &change) {
        DescriptorText d;
        d.namen = QStringLiteral("Kaputt");
        d.dbFileName = QStringLiteral("Kaputt");
        change(d);
        writeDescriptor(QStringLiteral("a.png"), d);
    };
    const Case cases[] = {
        {"descriptor linked to /dev/zero", [this] { link("/dev/zero", plugInPath() + "a.png"); }, {}, false},
        {"descriptor linked to /dev/urandom",
         [this] { link("/dev/urandom", plugInPath() + "a.png"); },
         {},
         false},
        {"descriptor is a named pipe",
         [this] { ASSERT_EQ(::mkfifo(QFile::encodeName(plugInPath() + "a.png").constData(), 0600), 0); },
         {},
         false},
        {"descriptor is a folder", [this] { QDir().mkpath(plugInPath() + "a.png"); }, {}, false},
        {"descriptor of 65 KiB",
         [&] { badDescriptor([](DescriptorText &d) { d.hint = QString(65 * 1024, QLatin1Char('h')); }); },
         {},
         false},
        {"field size beyond any form",
         [&] {
             badDescriptor([](DescriptorText &d) { d.fields[2] = "Empfaenger:STR:Empfänger:2147483647"; });
         },
         {},
         false},
        {"the shared database as the module's",
         [&] { badDescriptor([](DescriptorText &d) { d.dbFileName = QStringLiteral("DovarisLight"); }); },
         {},
         false},
        {"the shared database behind a link",
         [&] {
             // The descriptor itself is in order and names a file of its own. Only opening that
             // file shows where the link leads, so the module is listed and the message comes when
             // it is selected.
             badDescriptor([](DescriptorText &) {});
             link(dataPath() + "DovarisLight.abs", dataPath() + badDb);
         },
         "Die Datenbank \"" + dataPath() + badDb +
             "\" kann nicht gelesen werden.\rDie Datei ist die gemeinsame Datenbank des Programms.",
         true},
        {"damaged module database",
         [&] {
             badDescriptor([](DescriptorText &) {});
             dvltest::writeFile(dataPath() + badDb, QByteArray(8192, 'x'));
         },
         "Die Datenbank \"" + dataPath() + badDb + "\" kann nicht gelesen werden.\rDie Datei \"" +
             dataPath() + badDb + "\" ist keine Datenbank oder ist beschädigt.",
         true},
        {"settings file of garbage", [this] { dvltest::writeFile(settingsFile(), "\x01\x02 kein JSON"); },
         "Die Einstellungsdatei \"" + settingsFile() + "\" war beschädigt", false},
        {"settings file cut in half",
         [this] { dvltest::writeFile(settingsFile(), R"({"key": "x", "values": {"A": )"); },
         "Die Einstellungsdatei \"" + settingsFile() + "\" war beschädigt", false},
        {"settings file of another shape",
         [this] { dvltest::writeFile(settingsFile(), R"({"values": [1, 2]})"); },
         "Die Einstellungsdatei \"" + settingsFile() + "\" war beschädigt", false},
        {"settings file is a folder", [this] { QDir().mkpath(settingsFile()); },
         "Die Einstellungsdatei \"" + settingsFile() + "\" war beschädigt", false},
        {"settings writer killed holding the lock",
         [this] { killWriterHoldingTheSettingsLock(); },
         {},
         false},
        {"a file where the data folder goes",
         [this] {
             // The folder has to go before a file can take its name. chopped(1) cuts the closing
             // separator off the path, which leaves the name of the folder itself.
             QDir(dataPath()).removeRecursively();
             dvltest::writeFile(dataPath().chopped(1), "x");
         },
         "Der Datenordner \"" + dataPath() +
             "\" kann nicht angelegt werden: An seiner Stelle liegt bereits eine Datei.",
         false},
        {"a link loop where the data folder goes",
         [this] {
             QDir(dataPath()).removeRecursively();
             // The link names itself as its target, so resolving it never reaches a file or
             // folder.
             link(dataPath().chopped(1), dataPath().chopped(1));
         },
         "Der Datenordner \"" + dataPath() +
             "\" kann nicht angelegt werden: Der Pfad enthält einen Verweis, der im Kreis führt.",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh program folder and settings for every case.
        QDir(plugInPath()).removeRecursively();
        // Clears the file or link that the data folder cases leave in the folder's place, since
        // mkpath() below could not make the folder over it. If a real folder is there, the call
        // removes nothing and the next line does the work.
        QFile::remove(dataPath().chopped(1));
        QDir(dataPath()).removeRecursively();
        QDir(configHome()).removeRecursively();
        QDir().mkpath(plugInPath());
        QDir().mkpath(dataPath());
        // Only the folder around the settings file is made. The file itself is missing unless the
        // case puts something there.
        QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
        DescriptorText good;
        good.namen = QStringLiteral("Gut");
        good.dbFileName = QStringLiteral("Gut");
        writeDescriptor(QStringLiteral("b.png"), good);
        // Made before `prepare`, because some cases then replace the data folder together with
        // this database.
        createModuleDb(QStringLiteral("Gut"), {{5, QVariant(), QStringLiteral("Rom"), {}}});
        c.prepare();

        // Must exist before the launcher starts, as some of the messages already come during the
        // start.
        dvltest::MessageRecorder messages;
        TfrmMain &main = startLauncher();
        // The good module is the last one: place 1 when the bad module is listed as well, place 0
        // when it was skipped.
        const int goodAt = main.Formulare.size() - 1;
        ASSERT_GE(goodAt, 0);
        EXPECT_EQ(main.Formulare[goodAt].Namen, QStringLiteral("Gut"));
        EXPECT_EQ(main.AnzahlFormulare, c.badModuleListed ? 2 : 1);
        if (c.badModuleListed) {
            // Selecting the bad module must leave none active and the list empty. Its message
            // counts towards the single one expected below.
            main.ModulClick(0);
            EXPECT_EQ(main.ActiveModul, -1);
            EXPECT_EQ(main.listModel()->rowCount(), 0);
        }
        ASSERT_EQ(messages.texts().size(), c.message.isEmpty() ? 0 : 1)
            << messages.texts().join('|').toStdString();
        if (!c.message.isEmpty())
            EXPECT_TRUE(messages.texts().first().contains(c.message))
                << messages.texts().first().toStdString();
        // The start's own settings went in: nothing blocks the modules.
        EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Programm-Pfad"), QString()), QVariant(appPath()));
        // In the two cases that block the data folder the good module's database is gone too, so
        // there is nothing to list. isDir() is false for a plain file and for a link that loops.
        if (QFileInfo(dataPath()).isDir()) {
            messages.clear();
            main.ModulClick(goodAt);
            EXPECT_EQ(column(2), QStringList{QStringLiteral("Rom")});
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        }
        // The launcher goes before the next round deletes the folders it works in.
        m_main.reset();
    }
}

// The damaged file must survive byte for byte in the same folder. A second call finds nothing
// damaged and returns no path, and the fresh file then takes and returns values.
TEST_F(BadInputTest, aDamagedSettingsFileIsKeptBesideTheFreshOne) {
    dvltest::writeFile(settingsFile(), "kaputt");
    const std::optional<QString> kept = Registry::keepDamagedFile();
    ASSERT_TRUE(kept);
    EXPECT_EQ(QFileInfo(*kept).absolutePath(), QFileInfo(settingsFile()).absolutePath());
    QFile old(*kept);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("kaputt"));
    // The fresh file is sound: nothing more to keep.
    EXPECT_FALSE(Registry::keepDamagedFile());
    WriteValuestoRegistry(QStringLiteral("A"), 1);
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("A"), 0), QVariant(1));
}

} // namespace
