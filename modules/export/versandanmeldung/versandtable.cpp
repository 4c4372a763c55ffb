/*
 * Defines the two tables behind a transit declaration, the master row and its goods items, and the
 * data for counting sheets and items. Both definitions are built on first request and then handed
 * out by reference. Item rows hang on their master row by belegnr, and pos tells them apart within
 * it. Windows and page layouts address the fields by name, so a renamed field must be followed
 * there.
 */
#include "versandtable.h"

#include "db/fieldnames.h"

namespace dvl::versand {

using namespace dvl::db;

namespace {

QString s(const char *name) {
    return QString::fromLatin1(name);
}

/// Fields base + first .. base + last, each of that size.
QVector<Field> texts(const char *base, int first, int last, int size) {
    // texts("f2_", 1, 5, 35) gives f2_1 to f2_5 with 35 characters each.
    return strFields(fieldRun(s(base), first, last), size);
}

// The numbered runs leave out fields whose size differs from their neighbours': f2_0 has 10
// characters, f2_1 to f2_5 have 35.
TableDef buildMaster() {
    QVector<Field> f;
    f << intField(s("belegnr")) << dateField(s("datum"));
    f << strField(s("F1_1"), 5) << strField(s("f1_2"), 1) << strField(s("f1_3"), 5);
    f << strField(s("f2_0"), 10) << texts("f2_", 1, 5, 35);
    // Three digits: 999 items fill 334 sheets.
    f << strField(s("f3_1"), 2) << strField(s("f3_2"), 3);
    f << strField(s("F4"), 5) << strField(s("F5"), 3) << strField(s("F6"), 3) << strField(s("F7"), 20);
    f << strField(s("f8_0"), 10) << texts("f8_", 1, 5, 35);
    f << strField(s("F11"), 3);
    f << strField(s("f14_0"), 10) << texts("f14_", 1, 3, 35);
    f << strField(s("F15"), 17) << strField(s("F16"), 17) << strField(s("F17"), 17)
      << strField(s("F17_1"), 3);
    f << strField(s("f18_1"), 27) << strField(s("f18_2"), 3);
    f << strField(s("F19"), 1) << strField(s("F20_1"), 3) << strField(s("F20_2"), 29);
    f << strField(s("f21_1"), 31) << strField(s("f21_2"), 3);
    f << strField(s("F22_1"), 3) << strField(s("F22_2"), 13);
    f << strField(s("F24_1"), 1) << strField(s("F24_2"), 1);
    f << strField(s("F25"), 3) << strField(s("F26"), 1) << strField(s("F27"), 16) << strField(s("F28"), 40);
    f << strField(s("F29"), 8);
    f << strField(s("f31_1"), 20) << texts("f31_", 2, 9, 45);
    f << strField(s("F32"), 3) << strField(s("f33_1"), 8) << strField(s("f35_1"), 11)
      << strField(s("f38"), 11) << strField(s("F40"), 20) << strField(s("f41_1"), 11);
    f << strField(s("f44_0"), 8) << strField(s("f44_1"), 10) << strField(s("f44_2"), 9);
    f << texts("f44_", 3, 4, 45);
    f << strField(s("F49"), 20);
    f << texts("f50_", 1, 5, 45) << strField(s("F50_6"), 45) << strField(s("F40_7"), 45);
    f << texts("F51_", 1, 6, 20);
    f << strField(s("F52_1"), 40) << strField(s("F52_2"), 40) << strField(s("F52_3"), 3);
    f << strField(s("F53"), 20);
    f << texts("f54_", 1, 5, 28);
    f << texts("f44_", 5, 6, 45) << strField(s("f44_10"), 1);
    f << texts("fb", 1, 4, 22);
    f << strField(s("Ret"), 11);
    f << texts("A", 1, 4, 25);
    f << strField(s("D1"), 27) << texts("D", 2, 6, 30);
    f << boolField(s("DM")) << boolField(s("EURO"));
    // belegnr alone is the key, so a number can occur once. The second index finds rows by f8_1
    // without regard to case.
    return TableDef{
        .name = s("AUSFUHR"),
        .fields = f,
        .indexes = {primaryKey({s("belegnr")}),
                    {.name = s("iname"), .fields = {s("f8_1")}, .caseInsensitive = true},
                    // The launcher's list reads these fields, in this order.
                    {.name = s("iListe"), .fields = {s("belegnr"), s("datum"), s("f8_1")}}},
    };
}

// A goods item has its own box 44, f44_1 to f44_5, separate from the document's fields of similar
// name in the master table.
TableDef buildItems() {
    QVector<Field> f;
    f << intField(s("belegnr")) << intField(s("pos"));
    // The item window sizes its edits from the same character counts, 20, 41 and 45 here and 27
    // for F40, so change both places together.
    f << strField(s("f31_1"), 20) << strField(s("f31_2"), 41) << texts("f31_", 3, 9, 45);
    f << strField(s("f33_1"), 8) << strField(s("f33_2"), 1);
    f << strField(s("F34_1"), 3) << strField(s("F34_2"), 2);
    f << strField(s("f35_1"), 11) << strField(s("f35_2"), 5);
    f << strField(s("F37_1"), 4) << strField(s("F37_2"), 3);
    f << strField(s("f38"), 11) << strField(s("F40"), 27) << strField(s("f41_1"), 11);
    f << texts("f44_", 1, 5, 45);
    f << strField(s("F46"), 11) << strField(s("Ret"), 11);
    f << boolField(s("DM")) << boolField(s("EURO"));
    // The key pairs belegnr with pos: two declarations may both have an item 1, one declaration
    // may not have it twice.
    return TableDef{
        .name = s("Ausfolg"),
        .fields = f,
        .indexes = {primaryKey({s("belegnr"), s("pos")})},
        .masterTable = s("AUSFUHR"),
        .linkFields = {s("belegnr")},
    };
}

} // namespace

const TableDef &ausfuhrTable() {
    // A local static is built when first asked for, so another static, such as the module
    // description, can use it while being initialised itself.
    static const TableDef def = buildMaster();
    return def;
}

const TableDef &ausfolgTable() {
    static const TableDef def = buildItems();
    return def;
}

declaration::CountBoxes countBoxes() {
    // The limit is a constant but the message spells out 999, so a change of maxItems needs the
    // text changed too.
    return {.boxes = declaration::sheetAndItemBoxes(s("f3_1"), s("f3_2"), s("F5")),
            .maxItems = maxItems,
            .tooManyMessage =
                QStringLiteral("Eine Versandanmeldung kann höchstens 999 Positionen enthalten!")};
}

} // namespace dvl::versand
