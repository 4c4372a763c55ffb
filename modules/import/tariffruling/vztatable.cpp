/*
 * Defines the document table of the form. field() and fields() make the names from box and element
 * number, the helpers turn them into runs of typed fields, and buildTable() strings these
 * together. The order of the appends is the order of the fields in the definition, so a field
 * moved here moves in the table. The printed pages get their names from the same field(), which
 * keeps both sides in step.
 */
#include "vztatable.h"

namespace dvl::tariffruling {

using namespace dvl::db;

// Box 8, element 23 gives "VZTA8_23". The numbers are not padded with zeros.
QString field(int box, int element) {
    return QStringLiteral("VZTA%1_%2").arg(box).arg(element);
}

QStringList fields(int box, int first, int last) {
    return fieldRun(QStringLiteral("VZTA%1_").arg(box), first, last);
}

namespace {

/// A year, month and day of the paper form: three texts, never checked.
QVector<Field> dateParts(int box, int first) {
    // Takes up three elements, so a caller goes on with first + 3: after dateParts(0, 3) comes
    // element 6.
    return {strField(field(box, first), 4), strField(field(box, first + 1), 2),
            strField(field(box, first + 2), 2)};
}

QVector<Field> booleans(int box, int first, int last) {
    QVector<Field> list;
    for (const QString &name : fields(box, first, last))
        list << boolField(name);
    return list;
}

/// Name and address, telephone, fax and customs number (boxes 2 and 3).
QVector<Field> party(int box) {
    return strFields(fields(box, 1, 3), 33) + strFields(fields(box, 4, 5), 27) +
           QVector<Field>{strField(field(box, 6), 22)};
}

/// One column of box 11: an earlier ruling applied for or held.
QVector<Field> otherRulingColumn(int first) {
    // Uses ten elements, first to first + 9. The calls with 3 and 13 therefore cover 3 to 12 and
    // 13 to 22 without a gap or an overlap.
    return QVector<Field>{strField(field(11, first), 21), strField(field(11, first + 1), 21)} +
           dateParts(11, first + 2) + QVector<Field>{strField(field(11, first + 5), 21)} +
           dateParts(11, first + 6) + QVector<Field>{strField(field(11, first + 9), 21)};
}

/// One column of box 12: a ruling issued to another holder.
QVector<Field> otherHolderColumn(int first) {
    // Uses six elements, so the calls with 3 and 9 cover 3 to 8 and 9 to 14.
    return QVector<Field>{strField(field(12, first), 15), strField(field(12, first + 1), 25)} +
           dateParts(12, first + 2) + QVector<Field>{strField(field(12, first + 5), 22)};
}

TableDef buildTable() {
    QVector<Field> f{intField(QStringLiteral("BelegNr")), dateField(QStringLiteral("Datum"))};
    // Box 1 is written out because its first line holds 31 characters, where party() would give it
    // 33.
    f << strField(field(1, 1), 31) << strFields(fields(1, 2, 3), 33) << strFields(fields(1, 4, 5), 27)
      << strField(field(1, 6), 22);
    f << strField(field(0, 1), 24) << strField(field(0, 2), 22) << dateParts(0, 3)
      << strField(field(0, 6), 10) << boolField(field(0, 7)) << intField(field(0, 8))
      << boolField(field(0, 9)) << dateParts(0, 10) << strField(field(0, 13), 22) << boolField(field(0, 14));
    f << party(2) << party(3);
    f << strField(field(4, 1), 25) << dateParts(4, 2) << strField(field(4, 5), 23);
    f << booleans(5, 1, 5) << booleans(6, 1, 2) << strField(field(7, 1), 23);
    f << strFields(fields(8, 1, 23), 66) << strFields(fields(9, 1, 6), 66);
    f << booleans(10, 1, 7) << booleans(11, 1, 2) << otherRulingColumn(3) << otherRulingColumn(13);
    f << booleans(12, 1, 2) << otherHolderColumn(3) << otherHolderColumn(9);
    f << strField(field(13, 1), 60) << dateParts(13, 2) << strField(field(13, 5), 60);
    f << strFields(fields(14, 1, 15), 66);
    // Kept apart from the rest of box 5, since putting it there would shift every field after it.
    f << strField(field(5, 6), 18);
    return TableDef{
        .name = names::table,
        .fields = f,
        .indexes = {primaryKey({QStringLiteral("BelegNr")}),
                    Index{.name = QStringLiteral("iListe"),
                          .fields = {QStringLiteral("BelegNr"), QStringLiteral("Datum"), field(1, 1)}}},
    };
}

} // namespace

const TableDef &vztaTable() {
    // Built once; the reference handed out stays valid until the program ends.
    static const TableDef def = buildTable();
    return def;
}

} // namespace dvl::tariffruling
