/*
 * Describes how an import declaration is stored: a master row with the document's boxes and a
 * linked row for each goods item. The field lists are put together once, on first use, and handed
 * out by reference afterwards. Both tables take the same box 31 layout from one helper, and
 * BELEGNR ties the items to their master row. Numbered fields come from runs of a prefix and a
 * number, and the windows build the same names when they bind their edits, so a renamed run has to
 * be changed there too.
 */
#include "einfuhrtable.h"

#include "db/fieldnames.h"

namespace dvl::einfuhr {

using namespace dvl::db;

namespace {

QString s(const char *name) {
    return QString::fromLatin1(name);
}

/// Box 31's nine lines: line 1 of 20 characters, line 2 of 43, the others 47.
QVector<Field> goodsLines() {
    QVector<Field> f;
    // The run includes both ends, so it yields F31_3 to F31_9. With the two single fields before
    // it that makes nine.
    f << strField(s("F31_1"), 20) << strField(s("F31_2"), 43) << strFields(fieldRun(s("F31_"), 3, 9), 47);
    return f;
}

// The sizes given here also reach the screen: the entry window derives the width of its edits from
// them, so a longer field widens its edit and may push it out of its box.
TableDef buildMaster() {
    QVector<Field> f;
    f << intField(s("BELEGNR")) << dateField(s("DATUM"));
    f << strField(s("F1_1"), 3) << strField(s("F1_2"), 1) << strField(s("F1_3"), 5);
    f << strField(s("F2_0"), 10) << strField(s("F30"), 9) << strFields(fieldRun(s("F2_"), 1, 5), 38);
    // Three digits: 999 items fill 334 sheets (older files with two read unchanged).
    f << strField(s("F3_1"), 2) << strField(s("F3_2"), 3) << strField(s("F5"), 3);
    f << strField(s("F7"), 22);
    f << strField(s("F8_0"), 10) << strFields(fieldRun(s("F8_"), 1, 5), 38);
    f << strField(s("F11_1"), 3);
    f << strField(s("F14_0"), 10) << strFields(fieldRun(s("F14_"), 1, 3), 38);
    f << strField(s("F16"), 17) << strField(s("F17_1"), 3) << strField(s("F17_2"), 17);
    f << strField(s("F18_1"), 29) << strField(s("F18_2"), 3) << strField(s("F19"), 1);
    f << strField(s("F20_1"), 3) << strField(s("F20_2"), 29);
    f << strField(s("F21_1"), 34) << strField(s("F21_2"), 3);
    f << strField(s("F22_1"), 3) << strField(s("F22_2"), 15);
    f << strField(s("F24_1"), 1) << strField(s("F24_2"), 1) << strField(s("F25"), 1) << strField(s("F26"), 1);
    f << strField(s("F27_1"), 14) << strField(s("F27_2"), 3) << strField(s("F28"), 37)
      << strField(s("F29"), 19);
    f << smallIntField(s("F32")) << goodsLines();
    f << strField(s("F33_1"), 8) << strField(s("F33_2"), 3) << strField(s("F33_3"), 3)
      << strField(s("F33_4"), 4);
    f << strField(s("F34_1"), 3) << strField(s("F34_2"), 2);
    f << strField(s("F35_1"), 13) << strField(s("F35_2"), 5) << strField(s("F38"), 13);
    f << strField(s("F37_1"), 4) << strField(s("F37_2"), 1) << strField(s("F41_1"), 11);
    f << strField(s("F44_0"), 23) << strFields(fieldRun(s("F44_"), 1, 5), 45);
    f << strField(s("F46"), 15) << strField(s("F49"), 18);
    f << strFields(fieldRun(s("F50_"), 1, 5), 24) << strFields(fieldRun(s("F54_"), 1, 5), 28);
    f << strField(s("F44_10"), 1) << strFields(fieldRun(s("FB"), 1, 7), 32);
    f << strField(s("F15"), 18) << strField(s("F15_1"), 3);
    // In these names the last digit is the row, counted from 0: F47_10 to F47_17 are the eight
    // rows of column 1. Column 4 runs to F47_48 and so has nine. The item table names its rows
    // differently, as F47_1_1 to F47_1_8.
    f << strFields(fieldRun(s("F47_1"), 0, 7), 4) << strFields(fieldRun(s("F47_2"), 0, 7), 10)
      << strFields(fieldRun(s("F47_3"), 0, 7), 10) << strFields(fieldRun(s("F47_4"), 0, 8), 10)
      << strFields(fieldRun(s("F47_5"), 0, 7), 2);
    f << strField(s("F36_1"), 4) << strField(s("F39_1"), 4) << strField(s("F40_1"), 30)
      << strField(s("F48_1"), 20);
    f << memoField(s("Master")) << boolField(s("DM")) << boolField(s("EURO")) << strField(s("F30_1"), 18)
      << intField(s("Positionen"));
    return TableDef{
        .name = s("Einfuhr"),
        .fields = f,
        .indexes = {primaryKey({s("BELEGNR")}),
                    {.name = s("iname"), .fields = {s("F2_1")}, .caseInsensitive = true},
                    // The launcher's list reads these fields, in this order.
                    {.name = s("iListe"), .fields = {s("BELEGNR"), s("DATUM"), s("F8_1")}}},
    };
}

TableDef buildItems() {
    QVector<Field> f;
    f << intField(s("BELEGNR")) << intField(s("POS")) << goodsLines() << smallIntField(s("F32"));
    f << strField(s("F33_1"), 8) << strField(s("F33_2"), 3) << strField(s("F33_3"), 3);
    f << strField(s("F34_1"), 3) << strField(s("F35_1"), 13) << strField(s("F35_2"), 5);
    f << strField(s("F36_1"), 4) << strField(s("F37_1"), 4) << strField(s("F37_2"), 3);
    f << strField(s("F38"), 13) << strField(s("F39_1"), 4) << strField(s("F40_1"), 30);
    f << strField(s("F41_1"), 11) << strFields(fieldRun(s("F44_"), 1, 5), 45) << strField(s("F46"), 15);
    const int box47[] = {5, 10, 10, 10, 2};
    // Columns count from 1 and the size array from 0. Column 5, for example, gives F47_5_1 to
    // F47_5_8 with box47[4], 2 characters each.
    for (int column = 1; column <= 5; ++column)
        f << strFields(fieldRun(QStringLiteral("F47_%1_").arg(column), 1, 8), box47[column - 1]);
    f << strField(s("F47_summ"), 11);
    const int duties[] = {5, 11, 2};
    for (int column = 1; column <= 3; ++column)
        f << strFields(fieldRun(QStringLiteral("F48_%1_").arg(column), 1, 8), duties[column - 1]);
    f << strField(s("G_summe"), 11) << strField(s("Token"), 10);
    f << strField(s("F33_4"), 4) << strField(s("F33_5"), 4);
    f << boolField(s("DM")) << boolField(s("EURO")) << strField(s("F42"), 11);
    // POS is only unique within one declaration, so the key needs BELEGNR as well. The same field
    // links each item to its row in Einfuhr.
    return TableDef{
        .name = s("EinfuhrAnl"),
        .fields = f,
        .indexes = {primaryKey({s("BELEGNR"), s("POS")})},
        .masterTable = s("Einfuhr"),
        .linkFields = {s("BELEGNR")},
    };
}

} // namespace

// The function-local static is built on the first call and lives until the program ends, so
// callers may keep the reference and ask for it as often as they like.
const TableDef &einfuhrTable() {
    static const TableDef def = buildMaster();
    return def;
}

const TableDef &einfuhrAnlTable() {
    static const TableDef def = buildItems();
    return def;
}

// The limit fits the three characters of F3_2 and F5. The main sheet takes one item and a
// continuation sheet three, so 999 items need 1 + 998 / 3 rounded up, which is 334 sheets.
declaration::CountBoxes countBoxes() {
    return {.boxes = declaration::sheetAndItemBoxes(s("F3_1"), s("F3_2"), s("F5")),
            .maxItems = maxItems,
            .tooManyMessage =
                QStringLiteral("Eine Einfuhranmeldung kann höchstens 999 Positionen enthalten!")};
}

} // namespace dvl::einfuhr
