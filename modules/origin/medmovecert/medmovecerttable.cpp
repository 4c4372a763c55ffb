/*
 * Defines the EUR-MED document table and tells whether a document has anything on its back page.
 * buildTable() appends the fields in stored order, using fieldRun() for numbered runs and
 * goodsField() for the goods lines. The back-page list repeats the runs of boxes 13 to 15, so a
 * change to one of these runs has to be made in both places.
 */
#include "medmovecerttable.h"

#include "db/table.h"

namespace dvl::medmovecert {

using namespace dvl::db;

QString goodsField(int line, int column) {
    return QStringLiteral("Eintrag%1_%2").arg(line).arg(column);
}

namespace {

TableDef buildTable() {
    QVector<Field> f;
    f << intField(QStringLiteral("Belegnr")) << dateField(QStringLiteral("Datum"));
    f << strFields(fieldRun(QStringLiteral("we1_"), 1, 5), 34);
    f << strFields(fieldRun(QStringLiteral("we2_"), 1, 2, 2), 33);
    f << strFields(fieldRun(QStringLiteral("we3_"), 1, 8), 34);
    f << strField(QStringLiteral("we4_1"), 16) << strField(QStringLiteral("we5_1"), 16);
    f << strFields(fieldRun(QStringLiteral("we6_"), 1, 6), 34);
    f << boolField(QStringLiteral("we7_1")) << strField(QStringLiteral("we7_2"), 20)
      << boolField(QStringLiteral("we7_3"));
    f << strField(QStringLiteral("Eintrag1"), 50) << strField(QStringLiteral("Eintrag2"), 50);
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line)
        f << strField(goodsField(line, 1), 50) << strField(goodsField(line, 2), 15)
          << strField(goodsField(line, 3), 20);
    // The capital W from We11_4 on belongs to the names, and seite1() spells them the same way.
    f << strField(QStringLiteral("we11_1"), 20) << strField(QStringLiteral("we11_2"), 20)
      << strField(QStringLiteral("we11_3"), 10) << strField(QStringLiteral("We11_4"), 20)
      << strField(QStringLiteral("We11_5"), 10) << strField(QStringLiteral("We11_6"), 25)
      << strField(QStringLiteral("We11_7"), 25) << strField(QStringLiteral("We11_8"), 25);
    f << strFields(fieldRun(QStringLiteral("we12_"), 1, 2), 24);
    f << strFields(fieldRun(QStringLiteral("we13_"), 1, 10, 5), 65);
    f << strFields(fieldRun(QStringLiteral("we14_"), 1, 11, 5), 65);
    f << strFields(fieldRun(QStringLiteral("we15_"), 1, 2), 36);
    // Its place at the end is part of the stored order; the name is the constant that the module
    // definition lists in copyLeavesEmpty.
    f << strField(names::lockField, 1);
    return TableDef{
        .name = QStringLiteral("medmovecert"),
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

const TableDef &medmovecertTable() {
    static const TableDef def = buildTable();
    return def;
}

const QStringList &backPageFields() {
    // Adds up to 10 + 11 + 2 = 23 names, put together once and then shared by all calls.
    static const QStringList list = fieldRun(QStringLiteral("we13_"), 1, 10, 5) +
                                    fieldRun(QStringLiteral("we14_"), 1, 11, 5) +
                                    fieldRun(QStringLiteral("we15_"), 1, 2);
    return list;
}

// Looks at the document as it is at the time of the call and keeps no result, so it has to be
// asked again after an edit.
bool rueckseiteBelegt(const Table &doc) {
    return anyHasText(doc, backPageFields());
}

} // namespace dvl::medmovecert
