/*
 * Lays down the two tables behind the export declaration and the rules for its counters. `Einheit`
 * holds one record per BELEGNR, and `Einanl` holds the goods items that hang on it through the
 * same number. Each definition is built on first use and shared by reference from then on. The
 * entry window takes its master fields from here, the item window repeats the item sizes by hand,
 * and both rely on the field names spelled here.
 */
#include "ausfuhrtable.h"

#include "db/fieldnames.h"

namespace dvl::ausfuhr {

using namespace dvl::db;

namespace {

// The names are plain ASCII, which Latin-1 reads unchanged. Text with umlauts goes through
// QStringLiteral instead, as in countBoxes().
QString s(const char *name) {
    return QString::fromLatin1(name);
}

TableDef buildMaster() {
    QVector<Field> f;
    f << intField(s("BELEGNR")) << dateField(s("DATUM"));
    f << strField(s("F1_1"), 3) << strField(s("F1_2"), 1);
    // The run continues the numbering of the single field before it: F2_1 takes 10 characters,
    // F2_2 to F2_6 take 36 each.
    f << strField(s("F2_1"), 10) << strFields(fieldRun(s("F2_"), 2, 6), 36);
    // Three digits: 999 items fill 334 sheets.
    f << strField(s("F3_1"), 2) << strField(s("F3_2"), 3);
    f << strField(s("F7_1"), 22);
    f << strField(s("F8_1"), 10) << strFields(fieldRun(s("F8_"), 2, 6), 36);
    f << strField(s("F11_1"), 3);
    f << strField(s("F14_1"), 10) << strFields(fieldRun(s("F14_"), 2, 4), 36);
    f << strFields(fieldRun(s("F15_"), 1, 2), 36);
    f << strField(s("F16_1"), 18);
    f << strField(s("F17_2"), 3) << strField(s("F17_3"), 17);
    f << strField(s("F18_1"), 28) << strField(s("F18_2"), 3);
    f << strField(s("F19_1"), 1);
    f << strField(s("F20_1"), 3) << strField(s("F20_2"), 30);
    f << strField(s("F21_1"), 32) << strField(s("F21_2"), 3);
    f << strField(s("F22_1"), 3) << strField(s("F22_2"), 14);
    f << strField(s("F23_1"), 9);
    f << strField(s("F24_1"), 1) << strField(s("F24_2"), 1);
    f << strField(s("F25_1"), 1) << strField(s("F26_1"), 1);
    f << strField(s("F27_1"), 14) << strField(s("F27_2"), 3);
    f << strField(s("F28_2"), 37);
    f << strField(s("F29_1"), 17);
    f << boolField(s("F44_E_1")) << strFields(fieldRun(s("F44_E_"), 2, 5), 45);
    f << strField(s("F44_A_1"), 8) << strField(s("F44_A_2"), 10) << strField(s("F44_A_3"), 10);
    f << strField(s("F44_A_4"), 60) << strField(s("F44_A_5"), 60);
    // A flag amid the text fields of the same prefix. The entry window reads it as a bool to lock
    // F44_A_7 and F44_A_8, so its type must stay boolean.
    f << boolField(s("F44_A_6"));
    f << strField(s("F44_A_7"), 60) << strField(s("F44_A_8"), 60);
    f << strField(s("F48_1"), 20);
    f << strField(s("F49_1"), 18);
    f << strField(s("FB_1"), 18) << strField(s("FB_2"), 29) << strField(s("FB_3"), 31)
      << strField(s("FB_4"), 31);
    f << strFields(fieldRun(s("FB_"), 5, 7), 32);
    f << strFields(fieldRun(s("F50_"), 1, 6), 24);
    f << strFields(fieldRun(s("F54_"), 1, 5), 26);
    f << strField(s("FD_1"), 30) << strField(s("FD_2"), 22) << strField(s("FD_3"), 28)
      << strField(s("FD_4"), 27) << strField(s("FD_5"), 30);
    f << strField(s("F0_1"), 12) << strField(s("F0_2"), 10);
    f << strField(s("F5_1"), 3);
    // Stands apart from the other F44_A_ fields, yet the entry window shows it as the fifth text
    // line of box 44.
    f << strField(s("F44_A_9"), 60);
    return TableDef{
        .name = s("Einheit"),
        .fields = f,
        .indexes = {primaryKey({s("BELEGNR")}),
                    {.name = s("iname"), .fields = {s("F2_2")}, .caseInsensitive = true},
                    // The launcher's list reads these fields, in this order.
                    {.name = s("iListe"), .fields = {s("BELEGNR"), s("DATUM"), s("F8_2")}}},
    };
}

TableDef buildItems() {
    QVector<Field> f;
    // BELEGNR repeats the master's key and POS tells the items of one declaration apart, so
    // neither is unique alone.
    f << intField(s("BELEGNR")) << intField(s("POS"));
    f << strField(s("F31_1"), 20) << strField(s("F31_2"), 41) << strFields(fieldRun(s("F31_"), 3, 9), 46);
    f << strField(s("F33_1"), 9) << strField(s("F33_2"), 2) << strFields(fieldRun(s("F33_"), 3, 5), 4);
    f << strField(s("F34_1"), 3) << strField(s("F34_2"), 2);
    f << strField(s("F35_1"), 12);
    f << strField(s("F36_1"), 4);
    f << strField(s("F37_1"), 4) << strField(s("F37_2"), 3);
    f << strField(s("F38_1"), 12);
    f << strField(s("F39_1"), 4) << strField(s("F40_1"), 30);
    f << strField(s("F41_1"), 12);
    f << strFields(fieldRun(s("F44_"), 1, 5), 45);
    f << boolField(s("F44_6"));
    f << strField(s("F46_1"), 15);
    const int box47[] = {4, 10, 10, 10, 2};
    // Each column brings eight rows, named column first: F47_1_1 to F47_1_8 with 4 characters,
    // then F47_2_1 and so on, 40 fields in the end. The loop bound must match the number of widths
    // in the array.
    for (int column = 1; column <= 5; ++column)
        f << strFields(fieldRun(QStringLiteral("F47_%1_").arg(column), 1, 8), box47[column - 1]);
    f << strField(s("F47_summ"), 10);
    const int box48[] = {4, 10, 2};
    for (int column = 1; column <= 3; ++column)
        f << strFields(fieldRun(QStringLiteral("F48_%1_").arg(column), 1, 8), box48[column - 1]);
    f << strField(s("G_summe"), 10);
    f << boolField(s("DM")) << boolField(s("EURO"));
    f << strField(s("RETEXP"), 10);
    // A field of its own beside F40_1: the item window edits this one, with its 46 characters.
    f << strField(s("F40"), 46);
    return TableDef{
        .name = s("Einanl"),
        .fields = f,
        .indexes = {primaryKey({s("BELEGNR"), s("POS")})},
        .masterTable = s("Einheit"),
        .linkFields = {s("BELEGNR")},
    };
}

} // namespace

// The local static is built once, on the first call, and lives until the program ends, so callers
// may keep the reference.
const TableDef &einheitTable() {
    static const TableDef def = buildMaster();
    return def;
}

const TableDef &einanlTable() {
    static const TableDef def = buildItems();
    return def;
}

// The limit and the widths belong together: F5_1 holds three characters, so 999 fits and 1000
// would not.
declaration::CountBoxes countBoxes() {
    return {.boxes = declaration::sheetAndItemBoxes(s("F3_1"), s("F3_2"), s("F5_1")),
            .maxItems = maxItems,
            .tooManyMessage =
                QStringLiteral("Eine Ausfuhranmeldung kann höchstens 999 Positionen enthalten!")};
}

} // namespace dvl::ausfuhr
