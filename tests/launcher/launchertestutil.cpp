#include "launchertestutil.h"

#include "db/database.h"
#include "db/table.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"

#include <QFile>
#include <QJsonDocument>
#include <QSqlQuery>

using namespace dvl;

namespace dvltest {

// The order of the nine fixed lines is the file format; the field lines follow them. Every line
// ends in CR LF, the last one too, so the default text has 9 + 4 = 13 lines.
QByteArray DescriptorText::toUtf8() const {
    QStringList lines{exeName, namen, anzeige, hint, dbFileName, tableName, anzahlFelder, groupIndex, lfdNr};
    lines += fields;
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

// Built on the first call and shared from then on. A caller that needs another table name changes
// a copy, as createModuleDb() does.
const db::TableDef &belegeTable() {
    static const db::TableDef def{
        .name = QStringLiteral("Belege"),
        .fields = {db::intField(QStringLiteral("Belegnr")), db::dateField(QStringLiteral("Datum")),
                   db::strField(QStringLiteral("Empfaenger"), 30), db::strField(QStringLiteral("Ort"), 20)},
        .indexes = {db::primaryKey({QStringLiteral("Belegnr")})},
    };
    return def;
}

void LauncherFixture::SetUp() {
    // The base comes first because the paths used below are taken from it.
    SuiteFixture::SetUp();
    QDir().mkpath(dataPath());
    m_log = m_temp.path() + QStringLiteral("/starts.jsonl");
    qputenv("FAKEMODULE_LOG", QFile::encodeName(m_log));
    qputenv("FAKEMODULE_DB", QFile::encodeName(dataPath() + QStringLiteral("Belege.abs")));
    qunsetenv("FAKEMODULE_SLEEP_MS");
}

void LauncherFixture::TearDown() {
    // The window is destroyed while its folder and the variables still exist; the base class is
    // torn down last.
    m_main.reset();
    qunsetenv("FAKEMODULE_LOG");
    qunsetenv("FAKEMODULE_DB");
    qunsetenv("FAKEMODULE_SLEEP_MS");
    SuiteFixture::TearDown();
}

void LauncherFixture::writeDescriptor(const QString &fileName, const DescriptorText &text) {
    writeDescriptorBytes(fileName, text.toUtf8());
}

void LauncherFixture::writeDescriptorBytes(const QString &fileName, const QByteArray &bytes) {
    writeFile(plugInPath() + fileName, bytes);
}

void LauncherFixture::createModuleDb(const QString &dbFileName, const QList<Beleg> &rows,
                                     const QString &tableName) {
    db::TableDef def = belegeTable();
    def.name = tableName;
    db::Database database;
    ASSERT_TRUE(
        database.open(dataPath() + dbFileName + QStringLiteral(".abs"), db::Database::Mode::CreateIfMissing));
    ASSERT_TRUE(database.ensureTable(def));
    // One transaction covers all the rows, and they are inserted in list order, which tests rely
    // on as the table's own order.
    db::Transaction work(database);
    for (const Beleg &b : rows) {
        // The values are bound by position and must follow the field order of belegeTable().
        // Number and date are converted to their stored form; the two texts are bound as they are.
        ASSERT_TRUE(
            database.exec(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(db::quoteIdent(def.name)),
                          {db::toStorage(def.fields[0], b.number), db::toStorage(def.fields[1], b.date),
                           b.empfaenger, b.ort}));
    }
    ASSERT_TRUE(work.commit());
}

void LauncherFixture::createBigModuleDb(const QString &dbFileName, const QString &insertSql) {
    db::Database database;
    ASSERT_TRUE(
        database.open(dataPath() + dbFileName + QStringLiteral(".abs"), db::Database::Mode::CreateIfMissing));
    ASSERT_TRUE(database.ensureTable(belegeTable()));
    ASSERT_TRUE(database.exec(insertSql)) << database.lastError().toStdString();
}

// Reads in rowid order rather than by number. A database that cannot be opened gives an empty
// list, just like a table without rows.
QStringList LauncherFixture::storedNumbers(const QString &dbFileName, const QString &tableName) {
    db::Database database;
    QStringList numbers;
    if (!database.open(dataPath() + dbFileName + QStringLiteral(".abs"), db::Database::Mode::OpenExisting))
        return numbers;
    QSqlQuery q;
    if (database.exec(QStringLiteral("SELECT Belegnr FROM %1 ORDER BY rowid").arg(db::quoteIdent(tableName)),
                      {}, &q))
        while (q.next())
            numbers << q.value(0).toString();
    return numbers;
}

void LauncherFixture::installModule(const QString &exeName) {
#ifdef FAKEMODULE_PATH
    const QString target = plugInPath() + exeName;
    // QFile::copy does not overwrite, so an earlier copy under this name has to go first.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKEMODULE_PATH), target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#else
    Q_UNUSED(exeName);
    FAIL() << "this test binary has no stand-in module";
#endif
}

QList<QJsonObject> LauncherFixture::moduleStarts() const {
    QList<QJsonObject> starts;
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly)) return starts;
    // Each start ends with a newline, so splitting leaves an empty last piece, which is skipped.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) starts << QJsonDocument::fromJson(line).object();
    return starts;
}

QList<QStringList> LauncherFixture::moduleArguments() const {
    QList<QStringList> list;
    for (const QJsonObject &start : moduleStarts()) {
        QStringList args;
        for (const QJsonValue &v : start.value(QStringLiteral("args")).toArray())
            args << v.toString();
        list << args;
    }
    return list;
}

TfrmMain &LauncherFixture::startLauncher() {
    m_main = std::make_unique<TfrmMain>(appPath());
    // EXPECT and not ASSERT, because ASSERT can be used only in functions returning void and this
    // one returns a reference.
    EXPECT_EQ(m_main->FormCreate(), TfrmMain::CreateResult::Ok);
    return *m_main;
}

// Follows the order now shown, so after a sort it gives the sorted texts. The launcher must have
// been started.
QStringList LauncherFixture::column(int c) const {
    QStringList texts;
    const TDocListModel *model = m_main->listModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->text(row, c);
    return texts;
}

} // namespace dvltest
