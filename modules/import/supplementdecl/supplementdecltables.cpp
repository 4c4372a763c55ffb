/*
 * Describes the two tables behind a declaration: one header row for each `Belegnr` and the items
 * that belong to it. The entry window and the print routines address the fields by name in plain
 * strings, so a renamed field has to be changed there as well; the compiler does not notice a
 * mismatch. Several numbered fields are also reached by counting, which makes their numbers part
 * of the contract.
 */
#include "supplementdecltables.h"

namespace dvl::supplementdecl {

using namespace db;

const TableDef &headerTable() {
    // The lambda runs on the first call only. The static lives until the program ends, so callers
    // may keep the reference.
    static const TableDef def = [] {
        TableDef t;
        t.name = QStringLiteral("B_Zoll1");
        t.fields = {intField("Belegnr"), dateField("Datum"), boolField("S0_1"), boolField("S0_2"),
                    strField("S0_3", 15)};
        // Makes `S1_1` to `S1_8`. They are not in reading order: the left address block uses 1, 2,
        // 3 and 7, the right one 4, 5, 6 and 8.
        for (int i = 1; i <= 8; ++i)
            t.fields << strField(QStringLiteral("S1_%1").arg(i), 23);
        t.fields << strField("S2_1", 20) << strField("S3_1", 17) << strField("S4_1", 4) << strField("S5_1", 5)
                 << strField("Register", 37) << boolField("S6_1") << boolField("S6_2") << strField("S6_3", 30)
                 << strField("S6_4", 30) << strField("S6_5", 20) << strField("S6_6", 30)
                 << boolField("S6_7")
                 // Wide enough for every total of 999 items in the currency form.
                 << strField("Summe", 30) << strField("EUSt_1", 12) << strField("EUSt_2", 12);
        // Numbers 1 and 2 are typed texts, 3 to 7 are amounts. The continuation sheet prints rows
        // 0 to 4 from field 3 + row, so this run of five must stay unbroken.
        for (int i = 3; i <= 7; ++i)
            t.fields << currencyField(QStringLiteral("EUSt_%1").arg(i));
        t.fields << strField("AbgabenZus_1", 12) << strField("AbgabenZus_2", 12)
                 << strField("AbgabenZusSchl_1", 3) << strField("AbgabenZusSchl_2", 3);
        // The same split as above: text 1 stands beside amount 4 and text 2 beside amount 5, while
        // 3, 6 and 7 have fixed captions.
        for (int i = 3; i <= 7; ++i)
            t.fields << currencyField(QStringLiteral("AbgabenZus_%1").arg(i));
        t.fields << currencyField("Summen") << strField("BetragInBuchstaben", 30)
                 << strField("BetragInBuchstaben2", 30) << strField("Formular", 4) << intField("AnzPos");
        // `Belegnr` alone identifies a header, so a number cannot be stored twice. `iname` sorts
        // and finds `S1_4` without regard to case.
        t.indexes = {primaryKey({"Belegnr"}),
                     Index{.name = "iname", .fields = {"S1_4"}, .caseInsensitive = true},
                     Index{.name = "iListe", .fields = {"Belegnr", "Datum", "S1_1"}}};
        return t;
    }();
    return def;
}

const TableDef &itemTable() {
    static const TableDef def = [] {
        TableDef t;
        t.name = QStringLiteral("B_zoll2");
        // The names must match those in `Seite1_0512`, `Seite2` and the item grid letter for
        // letter, `AbganebsatzZE_2DM1` included. `S32_1` is a text although it is totalled, which
        // is why every sum over it has to deal with content that is no number.
        t.fields = {intField("BelegNr"), intField("Pos"), strField("Z_9", 10), strField("S8_1", 10),
                    strField("S9_1", 10), strField("S10_1", 13), strField("S11_1", 18), strField("S12_1", 3),
                    strField("S13_1", 17), strField("S14_1", 3), strField("S14_2", 14), strField("S15_1", 5),
                    strField("S16_1", 53), strField("S16_2", 53), strField("S16_3", 53), strField("S17_1", 2),
                    strField("S18_1", 2), strField("S19_1", 1), strField("S20_1", 3), strField("S20_2", 8),
                    strField("S21_1", 2), strField("S22_1", 6), strField("S22_2", 2), strField("S23_1", 2),
                    strField("S24_1", 1), strField("S25_1", 1), strField("S26_1", 4), strField("S27_1", 8),
                    strField("S27_2", 2), strField("S27_3", 4), strField("S27_4", 4), strField("S27_5", 1),
                    strField("S28_1", 5), strField("S29_1", 3), strField("S30_1", 9), strField("S31_1", 8),
                    strField("S32_1", 9), strField("Vertrag", 12), strField("RechDatum", 12),
                    strField("RechNr", 12), strField("Verkaeufer", 22), strField("Verkaeufer2", 22),
                    strField("OrtVerb", 22), strField("NettoPreisFW", 12), strField("UmrechKurs", 12),
                    strField("UmrechKurs1", 12), currencyField("NettoPreisDM"), strField("AndereBG", 12),
                    strField("AndereBG1", 12), strField("Hinzu_a", 12), strField("Hinzu_b", 12),
                    currencyField("HinzuRech_1"), currencyField("HinzuRech_2"), strField("HinzuRech_21", 12),
                    strField("Abzugs_a", 12), strField("Abzugs_b", 12), currencyField("Abzugs_1"),
                    currencyField("Abzugs_2"), strField("Abzugs_21", 12), currencyField("ZollwertDM"),
                    strField("AndereBerechArt", 15), strField("AndereBerechArt1", 15),
                    // The rates stay floating point; every amount is exact.
                    floatField("AbgabensatzZE"), currencyField("AbgabensatzZEDM"),
                    strField("AbgabensatzZEDM1", 12), floatField("AbgabensatzZE_1"),
                    currencyField("AbgabensatzZE_1DM"), strField("AbgabensatzZE_1DM1", 12),
                    floatField("AbgabensatzZE_2"), currencyField("AbgabensatzZE_2DM"),
                    strField("AbganebsatzZE_2DM1", 12), boolField("KuVKVerb")};
        // `Pos` has to be unique only within its document: two declarations can each have an item
        // 1.
        t.indexes = {primaryKey({"BelegNr", "Pos"})};
        t.masterTable = QStringLiteral("B_Zoll1");
        t.linkFields = {QStringLiteral("BelegNr")};
        return t;
    }();
    return def;
}

const QStringList &dutyAmounts() {
    // The position in this list carries meaning: entry i is printed in column i of the
    // continuation sheet and added to running total i. A new order here needs the same order in
    // `Seite2`.
    static const QStringList fields{QStringLiteral("AbgabensatzZEDM"), QStringLiteral("AbgabensatzZE_1DM"),
                                    QStringLiteral("AbgabensatzZE_2DM")};
    return fields;
}

} // namespace dvl::supplementdecl
