// The suite installed as a user installs it: a program folder with the
// launcher and PlugIn/, Data/ made there on the first start, and a new
// install that replaces the programs and keeps every document.
#include "app/launchersign.h"
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "moduleprocess.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

class InstallTest : public dvltest::SuiteFixture {
protected:
    /// `cmake --install` of the test build into the test's program folder.
    void install() {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(DOVARIS_BUILD_ROOT),
                                              QStringLiteral("--prefix"), appPath()});
        ASSERT_TRUE(cmake.waitForFinished(120000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    }
    static QByteArray hashOf(const QString &file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    static QStringList entries(const QString &folder) {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(InstallTest, aNewInstallReplacesTheProgramsAndKeepsTheDocuments) {
    install();
    // The program folder holds what the build's suite folder holds, and no Data/ yet.
    const QFileInfo launcher(appPath() + QStringLiteral("DovarisLight"));
    ASSERT_TRUE(launcher.isExecutable());
    EXPECT_EQ(entries(plugInPath()), entries(dvltest::builtSuiteDir() + QStringLiteral("PlugIn")));
    EXPECT_TRUE(entries(plugInPath()).contains(QStringLiteral("Ursprung.png")));
    EXPECT_FALSE(QFileInfo::exists(dataPath()));

    // A certificate stored by the installed module, as the launcher starts it.
    writeRegistryPaths();
    QDir().mkpath(dataPath());
    {
        dvl::db::Database shared;
        ASSERT_TRUE(dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::CreateIfMissing));
    }
    dvl::LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DVL_REPORT_SHOWN"), QStringLiteral("1"));
    {
        dvltest::ModuleProcess module;
        ASSERT_TRUE(module.start(plugInPath() + QStringLiteral("Ursprung"), {QStringLiteral("New"), QStringLiteral("5")},
                                 plugInPath(), env));
        ASSERT_EQ(module.waitForEnd(), 0);
    }
    const QString documents = dataPath() + QStringLiteral("Ursprung.abs");
    ASSERT_TRUE(QFileInfo::exists(documents));
    auto storedNumbers = [&] {
        dvl::db::Database db;
        QStringList numbers;
        EXPECT_TRUE(db.open(documents));
        QSqlQuery q;
        if (db.exec(QStringLiteral("SELECT Belegnr FROM Ursprung ORDER BY Belegnr"), {}, &q))
            while (q.next()) numbers << q.value(0).toString();
        return numbers;
    };
    ASSERT_EQ(storedNumbers(), QStringList{QStringLiteral("5")});
    const QByteArray dataBefore = hashOf(documents);

    // A program gone missing comes back; the data folder is left as it is.
    ASSERT_TRUE(QFile::remove(plugInPath() + QStringLiteral("Ursprung")));
    install();
    EXPECT_EQ(hashOf(plugInPath() + QStringLiteral("Ursprung")),
              hashOf(dvltest::builtSuiteDir() + QStringLiteral("PlugIn/Ursprung")));
    EXPECT_EQ(hashOf(documents), dataBefore);
    EXPECT_EQ(storedNumbers(), QStringList{QStringLiteral("5")});
    EXPECT_TRUE(QFileInfo::exists(dataPath() + dvl::db::sharedDatabaseName()));
}

} // namespace
