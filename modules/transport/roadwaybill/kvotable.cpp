/*
 * Defines the document table and builds the names of its numbered fields. The same name functions
 * serve the table, the printed page and the entry window, so the three agree on a field without
 * repeating its spelling. The definition is built once, on first use, and the sizes in it also
 * decide how wide the window's edits are.
 */
#include "kvotable.h"

#include "db/fieldnames.h"

namespace dvl::roadwaybill {

// The column comes before the row: column 3, row 5 gives "H3_5".
QString consignmentField(int column, int row) {
    return QStringLiteral("H%1_%2").arg(column).arg(row);
}

// Column first, as in box H: side "PE", column 0, row 2 gives "PE0_2". makeTable reads the column
// back from the third character, so a side needs exactly two letters and a column a single digit.
QString palletField(const QString &side, int column, int row) {
    return side + QStringLiteral("%1_%2").arg(column).arg(row);
}

// Two kinds, three columns of four counts and two confirmation lines make the 16. The counts run
// column by column, so "PA1_4" is followed by "PA2_1".
QStringList palletFields(const QString &side) {
    QStringList out;
    for (int row = 1; row <= 2; ++row)
        out << palletField(side, 0, row);
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= palletRows; ++row)
            out << palletField(side, column, row);
    for (int row = 1; row <= 2; ++row)
        out << palletField(side, 4, row);
    return out;
}

namespace {

using db::fieldRun;
using db::strField;
using db::strFields;

db::TableDef makeTable() {
    QVector<db::Field> f{db::intField(QStringLiteral("BelegNr")), db::dateField(QStringLiteral("Datum"))};
    // A run names consecutive fields, here A1 to A4, which all get the same size.
    f << strFields(fieldRun(QStringLiteral("A"), 1, 4), 32) << strField(QStringLiteral("B1"), 18)
      << strFields(fieldRun(QStringLiteral("B"), 2, 3), 25)
      << strFields(fieldRun(QStringLiteral("C"), 1, 6), 32) << strField(QStringLiteral("D1"), 18)
      << strFields(fieldRun(QStringLiteral("D"), 2, 3), 25)
      << strFields(fieldRun(QStringLiteral("E"), 1, 4), 32) << db::boolField(QStringLiteral("E5"))
      << db::boolField(QStringLiteral("E6")) << strFields(fieldRun(QStringLiteral("F"), 1, 2), 25)
      << strFields(fieldRun(QStringLiteral("G"), 1, 2), 25) << strField(QStringLiteral("G3"), 16)
      << strField(QStringLiteral("G4"), 25);
    // Box H: the first two columns' rows 1 to 4, then their row 5, then the
    // other two columns.
    for (int column = 1; column <= 2; ++column)
        for (int row = 1; row < consignmentRows; ++row)
            f << strField(consignmentField(column, row), 10);
    f << strField(consignmentField(1, consignmentRows), 10)
      << strField(consignmentField(2, consignmentRows), 10);
    for (int row = 1; row <= consignmentRows; ++row)
        f << strField(consignmentField(3, row), 43);
    for (int row = 1; row <= consignmentRows; ++row)
        f << strField(consignmentField(4, row), 10);
    const QList<QPair<const char *, int>> single = {{"H5", 17}, {"H6", 5},  {"H7", 7},
                                                    {"H8", 37}, {"I1", 25}, {"K1", 25}};
    for (const auto &[name, size] : single)
        f << strField(QString::fromLatin1(name), size);
    f << strFields(fieldRun(QStringLiteral("L"), 1, 4), 24)
      << strFields(fieldRun(QStringLiteral("M"), 1, 4), 24) << strField(QStringLiteral("KBgr"), 35)
      << strField(QStringLiteral("Ort"), 22);
    for (const QString side : {QStringLiteral("PA"), QStringLiteral("PE")})
        for (const QString &name : palletFields(side)) {
            // The third character is the column: "PA0_1" gives 0 and size 9, "PA4_2" gives 4 and
            // size 22, and the count columns 1 to 3 get size 4.
            const int column = name.mid(2, 1).toInt();
            f << strField(name, column == 0 ? 9 : column == 4 ? 22 : 4);
        }
    return db::TableDef{
        .name = names::table,
        .fields = f,
        .indexes = {db::primaryKey({QStringLiteral("BelegNr")}),
                    // What the launcher's document list reads.
                    db::Index{.name = QStringLiteral("iListe"),
                              .fields = {QStringLiteral("BelegNr"), QStringLiteral("Datum"),
                                         QStringLiteral("A1")}}},
    };
}

} // namespace

// The table is put together on the first call; the module definition and the entry window's width
// lookup both go through here.
const db::TableDef &kvoTable() {
    static const db::TableDef def = makeTable();
    return def;
}

} // namespace dvl::roadwaybill
