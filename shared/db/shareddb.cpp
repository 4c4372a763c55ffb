/*
 * Defines the two tables of the shared database and opens its file. Each definition is a
 * function-local static, built on the first call and returned by reference, so callers may keep
 * the reference.
 */
#include "db/shareddb.h"

namespace dvl::db {

const TableDef &sBearbTable() {
    static const TableDef def{
        .name = QStringLiteral("S_bearb"),
        .fields = {strField(QStringLiteral("Kurzname"), 25), intField(QStringLiteral("Nummer")),
                   // Wide enough for a salted password hash; plain passwords of
                   // earlier rows have at most 20 characters.
                   strField(QStringLiteral("Passwort"), 255), strField(QStringLiteral("Name"), 25),
                   strField(QStringLiteral("Vorname"), 25), smallIntField(QStringLiteral("FormularLayout")),
                   boolField(QStringLiteral("MaximiertStarten")), boolField(QStringLiteral("OptionenAutoSpeichern")),
                   intField(QStringLiteral("Funktion"))},
        .indexes = {primaryKey({QStringLiteral("Kurzname")}),
                    {QStringLiteral("IndexNummer"), {QStringLiteral("Nummer")}, false, false}},
    };
    return def;
}

const TableDef &sBenutzTable() {
    static const TableDef def{
        .name = QStringLiteral("S_benutz"),
        .fields = {strField(QStringLiteral("name"), 30), intField(QStringLiteral("schnittst")),
                   intField(QStringLiteral("zeile")), intField(QStringLiteral("spalte")),
                   intField(QStringLiteral("Anzahl_Kopien")), strField(QStringLiteral("Orientation"), 10)},
        .indexes = {primaryKey({QStringLiteral("name")})},
    };
    return def;
}

bool openSharedDatabase(Database &db, const QString &dataFolder, Database::Mode mode) {
    // The folder and the file name are joined as they are: "/data" without its final slash would
    // give "/dataDovarisLight.abs", a file beside the folder.
    if (!db.open(dataFolder + sharedDatabaseName(), mode))
        return false;
    // In another mode the tables are not looked for; Table::open() reports a missing one. If
    // ensureTable() fails, the result is false but db is not closed here.
    if (mode == Database::Mode::CreateIfMissing)
        return db.ensureTable(sBearbTable()) && db.ensureTable(sBenutzTable());
    return true;
}

} // namespace dvl::db
