/*
 * Defines the document table and the goods columns from which the entry form and the printed page
 * take names, sizes and places. `goodsColumns` and `booleanFields` feed `makeTable` as well as the
 * form and the page, so a change there reaches all three. These two lists and the table are built
 * on first use and handed out by const reference.
 */
#include "lfbtable.h"

#include "db/fieldnames.h"

namespace dvl::lfb {

const QVector<GoodsColumn> &goodsColumns() {
    // Position in this list matters: the form lays the columns out from left to right in this
    // order and takes entries 0, 1 and 7 for the sum lines below. The numbers are the field size
    // in characters and the x on paper. At most two caption lines fit, as the form starts its
    // first edits 32 pixels below the top of the captions.
    static const QVector<GoodsColumn> columns{
        {QStringLiteral("F28_"), 4, 190, {QStringLiteral("No. of Pieces"), QStringLiteral("RCP")}},
        {QStringLiteral("F29_"), 7, 290, {QStringLiteral("Gross"), QStringLiteral("Weight")}},
        {QStringLiteral("F29_1_"), 1, 460, {QStringLiteral("kg"), QStringLiteral("lb")}},
        {QStringLiteral("F30_1_"), 1, 510, {QStringLiteral("Rate class")}},
        {QStringLiteral("F30_"), 7, 540, {QStringLiteral("Commodity"), QStringLiteral("Item No.")}},
        {QStringLiteral("F31_"), 7, 750, {QStringLiteral("Chargeable"), QStringLiteral("Weight")}},
        {QStringLiteral("F32_"), 8, 950, {QStringLiteral("Rate"), QStringLiteral("Charge")}},
        {QStringLiteral("F33_"), 12, 1180, {QStringLiteral("Total")}},
        {QStringLiteral("F34_"),
         22,
         1510,
         {QStringLiteral("Nature and Quantity of Goods (incl. Dimensions or Volume)")}},
    };
    return columns;
}

QString goodsField(const GoodsColumn &column, int line) {
    // The line is not checked: 1 to `goodsLines` give names that `makeTable` creates, while 0
    // would give `F28_0`, which the table lacks.
    return column.prefix + QString::number(line);
}

const QStringList &booleanFields() {
    // The index ties each field to its place: entry i becomes check box i + 1 on the form and
    // cross i on paper, so reordering would change what a stored tick means.
    static const QStringList fields{QStringLiteral("F17"), QStringLiteral("F18"), QStringLiteral("F19"),
                                    QStringLiteral("F20")};
    return fields;
}

QStringList fieldList(std::initializer_list<const char *> list) {
    QStringList out;
    for (const char *name : list)
        out << QString::fromLatin1(name);
    return out;
}

namespace {

using db::fieldRun;
using db::strField;

db::TableDef makeTable() {
    // The fields are appended in stored order, which is not the form's: `LfbNo1` to `LfbNo3` stand
    // first on the form but last here.
    QVector<db::Field> f{db::intField(QStringLiteral("BelegNr")), db::dateField(QStringLiteral("Datum")),
                         strField(QStringLiteral("LfbNo"), 20), strField(QStringLiteral("F1_1"), 20)};
    f << db::strFields(fieldRun(QStringLiteral("F1_"), 2, 5), 40) << strField(QStringLiteral("F2_1"), 20)
      << db::strFields(fieldRun(QStringLiteral("F2_"), 2, 5), 40)
      << db::strFields(fieldRun(QStringLiteral("F3_"), 1, 5), 30)
      << db::strFields(fieldRun(QStringLiteral("F4_"), 1, 3), 40) << strField(QStringLiteral("F5"), 20)
      << strField(QStringLiteral("F6"), 20) << strField(QStringLiteral("F7"), 40)
      << db::strFields(fieldRun(QStringLiteral("F8_"), 1, 7), 40);
    // Routing, currency and charges code.
    const QList<QPair<const char *, int>> routing = {{"F9", 4},  {"F10", 20}, {"F11", 4}, {"F12", 3},
                                                     {"F13", 4}, {"F14", 3},  {"F15", 4}, {"F16", 2}};
    for (const auto &[name, size] : routing)
        f << strField(QString::fromLatin1(name), size);
    for (const QString &name : booleanFields())
        f << db::boolField(name);
    const QList<QPair<const char *, int>> values = {{"F21", 12}, {"F22", 12}, {"F23", 20},
                                                    {"F24", 10}, {"F25", 10}, {"F26", 10}};
    for (const auto &[name, size] : values)
        f << strField(QString::fromLatin1(name), size);
    f << db::strFields(fieldRun(QStringLiteral("F27_"), 1, 3), 80);
    // The goods lines, column by column.
    for (const GoodsColumn &column : goodsColumns())
        f << db::strFields(fieldRun(column.prefix, 1, goodsLines), column.size);
    // The sum fields repeat the sizes of the columns they stand under: 4 as in F28, 7 as in F29,
    // 12 as in F33.
    f << db::strFields(fieldRun(QStringLiteral("F35_"), 1, 2), 4)
      << db::strFields(fieldRun(QStringLiteral("F36_"), 1, 2), 7)
      << db::strFields(fieldRun(QStringLiteral("F37_"), 1, 2), 12);
    // Charges F38 to F57: the three "other charges" lines and the signature
    // take 50 characters, every amount 14.
    for (int n = 38; n <= 57; ++n)
        f << strField(QStringLiteral("F%1").arg(n), n == 40 || n == 43 || n == 46 || n == 53 ? 50 : 14);
    f << strField(QStringLiteral("F58_1"), 10) << strField(QStringLiteral("F58_2"), 20)
      << db::strFields(fieldRun(QStringLiteral("F58_"), 3, 4), 40) << strField(QStringLiteral("F59"), 14)
      << strField(QStringLiteral("F60"), 14) << strField(QStringLiteral("LfbNo1"), 3)
      << strField(QStringLiteral("LfbNo2"), 3) << strField(QStringLiteral("LfbNo3"), 10);
    return db::TableDef{
        .name = names::table,
        .fields = f,
        .indexes = {db::primaryKey({QStringLiteral("BelegNr")}),
                    // What the launcher's document list reads.
                    db::Index{.name = QStringLiteral("iListe"),
                              .fields = {QStringLiteral("BelegNr"), QStringLiteral("Datum"),
                                         QStringLiteral("LfbNo")}}},
    };
}

} // namespace

const db::TableDef &lfbTable() {
    static const db::TableDef def = makeTable();
    return def;
}

} // namespace dvl::lfb
