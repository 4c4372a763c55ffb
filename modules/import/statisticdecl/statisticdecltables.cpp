/*
 * Describes the header and item tables as static data, each filled by a lambda on first use and
 * shared from then on. One header owns many items through the document number. The entry window
 * and the continuation sheet both take the order of their sums from carriedAmounts.
 */
#include "statisticdecltables.h"

namespace dvl::statisticdecl {

using namespace db;

const TableDef &headerTable() {
    static const TableDef def = [] {
        TableDef t;
        t.name = QStringLiteral("H_0415");
        // The sizes reach beyond storage: the entry window reads some of them to set the width of
        // its boxes.
        t.fields = {intField("Belegnr"),        dateField("Datum"),         strField("Z1_1", 40),
                    strField("Z1_2", 40),       strField("Z1_3", 40),       strField("Z2_1", 15),
                    strField("Z3_1", 12),       strField("Z4_1", 5),        strField("Z5_1", 4),
                    strField("Z6_1", 5),        strField("Z7_1", 10),       boolField("Z35_1"),
                    strField("F36_1", 30),      strField("Zeitraum_1", 25), strField("Zeitraum_2", 25),
                    strField("Zeitraum_3", 25), strField("EUST_Proz", 3)};
        // seite2 and the entry window address these fields by literal name, so a renaming here
        // must be made there too.
        for (const char *f :
             {"Sum_SP_4", "Sum_SP_6", "Sum_SP_8", "Sum_SP_10", "Bef_Kost", "EUST_Wert", "Zoll_E"})
            t.fields << currencyField(QString::fromLatin1(f));
        t.fields << strField("Abgabe_Art_1", 10) << strField("Abgabe_Art_2", 10) << strField("Schl_Nr_1", 6)
                 << strField("Schl_Nr_2", 6) << currencyField("Betrag_1") << currencyField("Betrag_2")
                 << currencyField("EUSt_1") << currencyField("Gesamt");
        for (int i = 1; i <= 10; ++i)
            t.fields << strField(QStringLiteral("Buchst_%1").arg(i), 30);
        t.fields << strField("Buchst_11", 28) << intField("AnzPos");
        // The primary key allows one header per document number. iName ignores case, so names that
        // differ only in capitals compare as equal.
        t.indexes = {primaryKey({"Belegnr"}),
                     Index{.name = "iName", .fields = {"Z1_1"}, .caseInsensitive = true},
                     Index{.name = "iListe", .fields = {"Belegnr", "Datum", "Z1_1"}}};
        return t;
    }();
    return def;
}

const TableDef &itemTable() {
    static const TableDef def = [] {
        TableDef t;
        t.name = QStringLiteral("P_0415");
        // The numbered boxes of the form are texts, which keeps leading zeros and partly filled
        // codes as typed. For that reason Z33_1 has to be parsed before it can be added up.
        t.fields = {intField("BelegNr"), intField("Pos"), strField("Z9_1", 7), strField("Z10_1", 18),
                    strField("Z11_1", 18), strField("Z12_1", 7), strField("Z13_1", 18), strField("Z14_1", 15),
                    strField("Z15_1", 17), strField("Z16_1", 5), strField("Z17_1", 55), strField("Z17_2", 55),
                    strField("Z17_3", 55), strField("Z18_1", 3), strField("Z19_1", 3), strField("Z20_1", 1),
                    strField("Z21_1", 3), strField("Z21_2", 8), strField("Z22_1", 3), strField("Z23_1", 6),
                    strField("Z23_2", 3), strField("Z24_1", 2), strField("Z25_1", 1), strField("Z26_1", 1),
                    strField("Z27_1", 4), strField("Z28_1", 8), strField("Z28_2", 2), strField("Z28_3", 4),
                    strField("Z28_4", 4), strField("Z28_5", 1), strField("Z29_1", 4), strField("Z29_2", 1),
                    strField("Z30_1", 3), strField("Z31_1", 9), strField("Z32_1", 8), strField("Z33_1", 9),
                    // The quantity and the rates stay floating point; every amount is exact.
                    floatField("Menge"), strField("Menge1", 10), currencyField("Einheit"),
                    currencyField("Insgesamt"), floatField("Satz_1"), currencyField("Zoll_Euro"),
                    floatField("Satz_2"), currencyField("Betrag_1"), floatField("Satz_3"),
                    currencyField("Betrag_2")};
        // Pos is unique only within its document: position 1 can exist once under each BelegNr.
        t.indexes = {primaryKey({"BelegNr", "Pos"})};
        t.masterTable = QStringLiteral("H_0415");
        t.linkFields = {QStringLiteral("BelegNr")};
        return t;
    }();
    return def;
}

const QStringList &carriedAmounts() {
    // The place in this list is also the index of the running total and of its print column: 0 is
    // Insgesamt, 3 is Betrag_2. A changed order would put sums under the wrong heading. Betrag_1
    // and Betrag_2 mean the item's fields here; the header has two of the same names.
    static const QStringList fields{QStringLiteral("Insgesamt"), QStringLiteral("Zoll_Euro"),
                                    QStringLiteral("Betrag_1"), QStringLiteral("Betrag_2")};
    return fields;
}

} // namespace dvl::statisticdecl
