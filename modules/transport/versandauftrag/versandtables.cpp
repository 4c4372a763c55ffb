/*
 * Describes the two tables of the shipping orders for the database layer, and pairs the position
 * amounts with the order fields that total them. Each description is a function-local static,
 * built at the first call and handed out by const reference, so its users share one object.
 * Positions belong to an order through BELEGNR, which both tables carry. The pairing refers to
 * fields by name alone, so a field renamed in a definition must be renamed there too.
 */
#include "versandtables.h"

#include "db/fieldnames.h"

namespace dvl::versandauftrag {

using db::fieldRun;
using db::strFields;

const db::TableDef &versanTable() {
    static const db::TableDef def = [] {
        auto s = [](const char *name, int size) { return db::strField(QString::fromLatin1(name), size); };
        // One size serves the whole run, so a field of another length is listed beside it: S9_1 to
        // S9_4 take 37 characters, S9_5 takes 14.
        auto run = [](const char *stem, int first, int last, int size) {
            return strFields(fieldRun(QString::fromLatin1(stem), first, last), size);
        };
        QVector<db::Field> f{db::intField(QStringLiteral("BELEGNR")), db::dateField(QStringLiteral("DATUM")),
                             s("S2_1", 9)};
        f << run("S1_", 1, 5, 38) << s("S4_1", 9) << db::dateField(QStringLiteral("S6_1"))
          << run("S9_", 1, 4, 37) << s("S9_5", 14) << db::intField(QStringLiteral("S10_1"))
          << run("S11_", 1, 6, 38) << db::intField(QStringLiteral("S12_1")) << run("S14_", 1, 5, 38)
          << run("S15_", 1, 4, 37) << db::dateField(QStringLiteral("S16_1")) << s("S17_1", 5)
          << db::currencyField(QStringLiteral("S25_1")) << s("S26_1", 10)
          << db::currencyField(QStringLiteral("S27_1")) << db::currencyField(QStringLiteral("S28_1"))
          << s("S31_1", 17) << s("S32_1", 12) << run("S35_", 1, 7, 37) << s("S35_8", 35) << s("S36_1", 12)
          << s("S37_1", 7) << s("S38_1", 25) << s("S39_1", 2) << s("S40_1", 12) << s("S41_1", 3);
        for (const QString &name :
             fieldRun(QStringLiteral("S44_"), 1, 4) + fieldRun(QStringLiteral("S45_"), 1, 4))
            f << db::intField(name);
        // A newly created table gets its columns in this order, while ensureTable appends a
        // missing one to an existing table. Columns must therefore be addressed by name, not by
        // place.
        f << s("S3_1", 10) << s("S7_1", 3) << s("S9_6", 14) << s("Vers1", 15) << s("Vers2", 15) << s("W1", 4)
          << s("W2", 4) << s("W3", 4);
        // In the database file an index name carries the table's name in front, so iName becomes
        // Versan_iName. Its caseInsensitive flag makes ensureTable index S11_1 with COLLATE
        // NOCASE.
        return db::TableDef{
            .name = QStringLiteral("Versan"),
            .fields = f,
            .indexes = {db::primaryKey({QStringLiteral("BELEGNR")}),
                        db::Index{.name = QStringLiteral("iName"),
                                  .fields = {QStringLiteral("S11_1")},
                                  .caseInsensitive = true},
                        // The launcher's document list reads these fields.
                        db::Index{.name = QStringLiteral("iListe"),
                                  .fields = {QStringLiteral("BELEGNR"), QStringLiteral("DATUM"),
                                             QStringLiteral("S11_1")}}},
        };
    }();
    return def;
}

const db::TableDef &vposTable() {
    // POS has to be unique within one order only, as the key joins it with BELEGNR.
    static const db::TableDef def{
        .name = QStringLiteral("Vpos"),
        .fields = {db::intField(QStringLiteral("BELEGNR")), db::intField(QStringLiteral("POS")),
                   db::strField(QStringLiteral("ARTNR"), 10), db::dateField(QStringLiteral("DATUM")),
                   db::strField(QStringLiteral("S18"), 15), db::currencyField(QStringLiteral("S19")),
                   db::strField(QStringLiteral("S20"), 13), db::strField(QStringLiteral("S21"), 2),
                   db::strField(QStringLiteral("S22"), 23), db::currencyField(QStringLiteral("S23")),
                   db::currencyField(QStringLiteral("S24"))},
        .indexes = {db::primaryKey({QStringLiteral("BELEGNR"), QStringLiteral("POS")})},
        .masterTable = QStringLiteral("Versan"),
        .linkFields = {QStringLiteral("BELEGNR")},
    };
    return def;
}

const QVector<TotalField> &totalFields() {
    // The first name is a Vpos field, the second a Versan field. Both sides of a pair are currency
    // fields and so keep the same four decimals.
    static const QVector<TotalField> fields{{QStringLiteral("S19"), QStringLiteral("S25_1")},
                                            {QStringLiteral("S23"), QStringLiteral("S27_1")},
                                            {QStringLiteral("S24"), QStringLiteral("S28_1")}};
    return fields;
}

} // namespace dvl::versandauftrag
