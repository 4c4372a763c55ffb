/*
 * Defines the stored layout of the document table and the field lists that form and print share.
 * Stored order and print order differ: some fields of boxes 6, 7 and the back page and the last
 * goods lines stand at the end of the table, while the lists put them in their place on paper. The
 * table and the back page list are each built once, on first use.
 */
#include "movecertonetable.h"

#include "db/table.h"

namespace dvl::movecertone {

using namespace dvl::db;

QString goodsField(int line, int column) {
    return QStringLiteral("Eintrag%1_%2").arg(line).arg(column);
}

QStringList box6Fields() {
    // The fourth argument is the number from which the names begin with a capital: we6_6 is
    // followed by We6_7.
    return fieldRun(QStringLiteral("we6_"), 1, 7, 7);
}
QStringList box7Fields() {
    return fieldRun(QStringLiteral("we7_"), 1, 7, 7);
}
QStringList declarationFields() {
    return fieldRun(QStringLiteral("we14_"), 5, 6, 5);
}
QStringList factFields() {
    return fieldRun(QStringLiteral("we13_"), 1, 10, 5);
}
QStringList documentFields() {
    // Numbers 5 and 6 are left out because they are the declaration lines, printed further up.
    return fieldRun(QStringLiteral("we14_"), 1, 4) + fieldRun(QStringLiteral("we14_"), 7, 11, 7);
}

namespace {

void addGoodsLines(QVector<Field> &fields, int first, int last) {
    for (int line = first; line <= last; ++line)
        fields << strField(goodsField(line, 1), 55) << strField(goodsField(line, 2), 10)
               << strField(goodsField(line, 3), 10);
}

TableDef buildTable() {
    QVector<Field> f;
    f << intField(QStringLiteral("Belegnr")) << dateField(QStringLiteral("Datum"));
    f << strFields(fieldRun(QStringLiteral("we1_"), 1, 5), 37);
    f << strFields(fieldRun(QStringLiteral("we2_"), 1, 2, 2), 33);
    f << strFields(fieldRun(QStringLiteral("we3_"), 1, 8), 37);
    f << strFields(fieldRun(QStringLiteral("we4_"), 1, 2, 2), 16);
    f << strFields(fieldRun(QStringLiteral("we5_"), 1, 2, 2), 16);
    f << strFields(fieldRun(QStringLiteral("we6_"), 1, 6), 37);
    f << strFields(fieldRun(QStringLiteral("we7_"), 1, 6), 38);
    f << strField(QStringLiteral("Eintrag1"), 55) << strField(QStringLiteral("Eintrag2"), 55);
    addGoodsLines(f, firstGoodsLine, 25);
    f << strField(QStringLiteral("we11_1"), 20) << strField(QStringLiteral("we11_2"), 18)
      << strField(QStringLiteral("we11_3"), 10);
    f << strFields(fieldRun(QStringLiteral("we12_"), 1, 2), 24);
    f << strFields(factFields(), 65);
    f << strFields(fieldRun(QStringLiteral("we14_"), 1, 10, 5), 65);
    f << strFields(fieldRun(QStringLiteral("we15_"), 1, 2), 36);
    // These belong to boxes handled above but are stored here. Moving them up would change the
    // stored order.
    f << strField(QStringLiteral("We14_11"), 65) << strField(QStringLiteral("We7_7"), 38)
      << strField(QStringLiteral("We6_7"), 37);
    addGoodsLines(f, 26, lastGoodsLine);
    return TableDef{
        .name = names::table,
        .fields = f,
        .indexes = {primaryKey({QStringLiteral("Belegnr")}),
                    {QStringLiteral("iName"), {QStringLiteral("we3_1")}, false, true},
                    // The launcher's list reads its fields from this index alone.
                    Index{.name = QStringLiteral("iListe"),
                          .fields = {QStringLiteral("Belegnr"), QStringLiteral("Datum"),
                                     QStringLiteral("we3_1")}}},
    };
}

} // namespace

const TableDef &movecertoneTable() {
    static const TableDef def = buildTable();
    return def;
}

const QStringList &backPageFields() {
    // The list has to match what seite2() draws. A field printed there but missing here would not
    // cause the back page to be offered.
    static const QStringList list =
        declarationFields() + factFields() + documentFields() + fieldRun(QStringLiteral("we15_"), 1, 2);
    return list;
}

bool backPageOffered(const Table &doc) {
    return anyHasText(doc, backPageFields());
}

} // namespace dvl::movecertone
