// A stand-in for a module program in the launcher's tests. It notes how it was
// started (working folder and arguments, one JSON line per start) in the file
// named by FAKEMODULE_LOG, and carries out the command words on the document
// table of the database named by FAKEMODULE_DB (table "Belege", number
// "Belegnr", date "Datum"). FAKEMODULE_SLEEP_MS keeps it running for a while.
#include "db/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QThread>

using namespace dvl::db;

namespace {

void note(const QStringList &args) {
    const QString path = qEnvironmentVariable("FAKEMODULE_LOG");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::Append)) return;
    QJsonObject line{{QStringLiteral("cwd"), QDir::currentPath()},
                     {QStringLiteral("args"), QJsonArray::fromStringList(args)}};
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

void apply(const QStringList &args) {
    const QString path = qEnvironmentVariable("FAKEMODULE_DB");
    if (path.isEmpty() || args.isEmpty()) return;
    const QString word = args[0].toUpper();
    Database db;
    // Like a real module, NEW makes the module's database on its first run.
    const auto mode = word == QLatin1String("NEW") ? Database::Mode::CreateIfMissing : Database::Mode::OpenExisting;
    if (!db.open(path, mode)) return;
    const QString table = quoteIdent(QStringLiteral("Belege"));
    const QString number = quoteIdent(QStringLiteral("Belegnr"));
    if (!db.tableExists(QStringLiteral("Belege")))
        db.exec(QStringLiteral("CREATE TABLE %1 (%2 INTEGER, \"Datum\" TEXT, \"Empfaenger\" TEXT, \"Ort\" TEXT)")
                    .arg(table, number));
    const int n = args.value(1).toInt();
    if (word == QLatin1String("NEW")) {
        db.exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                    .arg(table, number, quoteIdent(QStringLiteral("Datum"))),
                {n, QDate::currentDate().toString(Qt::ISODate)});
    } else if (word == QLatin1String("DELETE")) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, number), {n});
    } else if (word == QLatin1String("COPY")) {
        const int target = args.value(2).toInt();
        const QString rest =
            QStringList{quoteIdent(QStringLiteral("Datum")), quoteIdent(QStringLiteral("Empfaenger")),
                        quoteIdent(QStringLiteral("Ort"))}
                .join(QLatin1String(", "));
        db.exec(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ?")
                    .arg(table, number, rest),
                {target, n});
    }
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    note(args);
    apply(args);
    const int sleepMs = qEnvironmentVariableIntValue("FAKEMODULE_SLEEP_MS");
    if (sleepMs > 0) QThread::msleep(sleepMs);
    return 0;
}
