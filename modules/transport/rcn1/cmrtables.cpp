/*
 * Defines the two tables behind a CMR note: a master row keyed by the note's number, and goods
 * rows keyed by number and position. Both definitions are built on the first call and then handed
 * out by reference. The entry window and the page drawing address the fields by these names as
 * plain strings, so the compiler does not notice when a field is renamed in one place.
 */
#include "cmrtables.h"

#include "db/fieldnames.h"

namespace dvl::rcn1 {

using db::fieldRun;
using db::strField;
using db::strFields;

const db::TableDef &rcn1Table() {
    static const db::TableDef def = [] {
        auto s = [](const char *name, int size) { return strField(QString::fromLatin1(name), size); };
        // One size serves the whole run: run("C1_", 1, 5, 35) adds C1_1 to C1_5, each of size 35.
        auto run = [](const char *stem, int first, int last, int size) {
            return strFields(fieldRun(QString::fromLatin1(stem), first, last), size);
        };
        QVector<db::Field> f{db::intField(QStringLiteral("BELEGNR")), db::dateField(QStringLiteral("DATUM"))};
        f << run("C1_", 1, 5, 35) << run("C2_", 1, 5, 35) << run("C3_", 1, 3, 30) << run("C4_", 1, 3, 30)
          << run("C5_", 1, 3, 35) << s("CKLA", 3) << s("CZIF", 17) << s("CBUC", 5) << s("CADR", 7)
          << run("C13_", 1, 7, 35) << run("C15_", 1, 2, 30) << run("C20_", 1, 2, 35) << s("C21_1", 14)
          << s("C21_2", 20) << s("C21_3", 2) << s("C27_1", 14) << s("C27_2", 8) << s("C27_3", 14)
          << s("C27_4", 8) << run("C16_", 1, 5, 35) << run("C17_", 1, 5, 35) << run("C18_", 1, 5, 35)
          << s("GENNR", 20);
        // The names come from the list that the entry window and seite1() also walk, so the three
        // agree on which permits exist. Size 1 is enough for the stored "J" or "N".
        for (const QString &permit : permitFields())
            f << strField(permit, 1);
        f << db::intField(QStringLiteral("Positionen"));
        return db::TableDef{
            .name = names::master,
            .fields = f,
            .indexes = {db::primaryKey({QStringLiteral("BELEGNR")}),
                        // The launcher's document list reads these fields.
                        db::Index{.name = QStringLiteral("iListe"),
                                  .fields = {QStringLiteral("BELEGNR"), QStringLiteral("DATUM"),
                                             QStringLiteral("C2_1")}}},
        };
    }();
    return def;
}

// Pos needs to be unique within one note, not across the table, because the key starts with
// BelegNr. That same field is the link to the master.
const db::TableDef &rcn1FolgTable() {
    static const db::TableDef def{
        .name = names::positions,
        .fields = {db::intField(QStringLiteral("BelegNr")), db::intField(QStringLiteral("Pos")),
                   strField(QStringLiteral("C6"), 45), strField(QStringLiteral("C7"), 9),
                   strField(QStringLiteral("C8"), 8), strField(QStringLiteral("C9"), 13),
                   strField(QStringLiteral("C10"), 9), strField(QStringLiteral("C11"), 9),
                   strField(QStringLiteral("C12"), 9)},
        .indexes = {db::primaryKey({QStringLiteral("BelegNr"), QStringLiteral("Pos")})},
        .masterTable = names::master,
        .linkFields = {QStringLiteral("BelegNr")},
    };
    return def;
}

} // namespace dvl::rcn1
