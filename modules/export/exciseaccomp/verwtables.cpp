/*
 * Defines the master table and its item table, joined by BelegNr. The column names are the thread
 * through the module: the sheet lists and the item window find their values by these same names,
 * so renaming a column here means renaming it there. Both definitions are built on the first call
 * and handed out by reference.
 */
#include "verwtables.h"

#include "db/fieldnames.h"

namespace dvl::exciseaccomp {

using db::fieldRun;
using db::strFields;

const db::TableDef &verDokuTable() {
    static const db::TableDef def = [] {
        const QString nr = QStringLiteral("BelegNr");
        // The first line of box 1 holds 36 characters and the others 38, which is why the run
        // below starts at 2.
        QVector<db::Field> f{db::intField(nr), db::dateField(QStringLiteral("Datum")),
                             db::strField(QStringLiteral("BV1_1"), 36)};
        f << strFields(fieldRun(QStringLiteral("BV1_"), 2, 5), 38)
          << strFields(
                 {QStringLiteral("BV2"), QStringLiteral("BV3"), QStringLiteral("BV4"), QStringLiteral("BV5")},
                 18)
          << db::strField(QStringLiteral("BV6"), 37) << strFields(fieldRun(QStringLiteral("BV7_"), 1, 4), 38)
          << strFields(fieldRun(QStringLiteral("BV7A_"), 1, 2), 38)
          << strFields(fieldRun(QStringLiteral("BV8_"), 1, 5), 37)
          << strFields(fieldRun(QStringLiteral("BV9_"), 1, 3), 38)
          << strFields(fieldRun(QStringLiteral("BV10_"), 1, 3), 37)
          << strFields(fieldRun(QStringLiteral("BV11_"), 1, 3), 38)
          << strFields({QStringLiteral("BV12"), QStringLiteral("BV13")}, 18)
          << strFields(fieldRun(QStringLiteral("BV14_"), 1, 3), 37)
          << strFields({QStringLiteral("BV15"), QStringLiteral("BV16")}, 18)
          << db::strField(QStringLiteral("BV17"), 37)
          << strFields(fieldRun(QStringLiteral("BV23_"), 1, 6), 75)
          << strFields(fieldRun(QStringLiteral("BV24_"), 1, 9), 27)
          << strFields(fieldRun(QStringLiteral("BVA"), 1, 13), 47);
        // BelegNr alone is the key, so a number can occur only once.
        return db::TableDef{
            .name = QStringLiteral("VerDoku"),
            .fields = f,
            .indexes = {db::primaryKey({nr}),
                        // The launcher's document list reads these fields.
                        db::Index{.name = QStringLiteral("iListe"),
                                  .fields = {nr, QStringLiteral("Datum"), QStringLiteral("BV7_1")}}},
        };
    }();
    return def;
}

const db::TableDef &verDokuAnlTable() {
    static const db::TableDef def = [] {
        // Pos tells the items of one document apart: document 7 can hold (7, 1) and (7, 2), while
        // (8, 1) belongs to another.
        QVector<db::Field> f{db::intField(QStringLiteral("BelegNr")), db::intField(QStringLiteral("Pos"))};
        // The lengths 47, 13, 4, 5, 5, 9 and 18 are the edit widths of the item window too.
        f << strFields(fieldRun(QStringLiteral("BV18_"), 1, 6), 47)
          << db::strField(QStringLiteral("BV19_1"), 13) << db::strField(QStringLiteral("BV19_2"), 4)
          << db::strField(QStringLiteral("BV19_3"), 5) << db::strField(QStringLiteral("BV19_4"), 5)
          << strFields(fieldRun(QStringLiteral("BV20_"), 1, 3), 9) << db::strField(QStringLiteral("BV21"), 18)
          << db::strField(QStringLiteral("BV22"), 18);
        // The master name must equal the one given in verDokuTable(), and the link field has to
        // exist in both tables.
        return db::TableDef{
            .name = QStringLiteral("VerDokuAnl"),
            .fields = f,
            .indexes = {db::primaryKey({QStringLiteral("BelegNr"), QStringLiteral("Pos")})},
            .masterTable = QStringLiteral("VerDoku"),
            .linkFields = {QStringLiteral("BelegNr")},
        };
    }();
    return def;
}

} // namespace dvl::exciseaccomp
