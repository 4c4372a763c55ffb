/*
 * Defines the certificate's document table and the naming scheme of its numbered fields. The name
 * helpers are shared with the page layout, so table and print agree on each name. The table is put
 * together once, on first use, with the fields in stored order.
 */
#include "ursprungtable.h"

namespace dvl::ursprung {

// Row 4 gives "Eintrag4_1", its quantity "Eintrag4_2". The table is built from these two helpers,
// so changing a pattern renames stored fields.
QString goodsText(int row) {
    return QStringLiteral("Eintrag%1_1").arg(row);
}
QString goodsQuantity(int row) {
    return QStringLiteral("Eintrag%1_2").arg(row);
}

// Numbers start at 1 and include count; a count of 0 gives an empty list.
QStringList boxLines(const QString &prefix, int count) {
    QStringList names;
    for (int line = 1; line <= count; ++line)
        names << prefix + QString::number(line);
    return names;
}

namespace {

void addStrings(QVector<db::Field> &fields, const QStringList &names, int size) {
    for (const QString &name : names)
        fields << db::strField(name, size);
}

db::TableDef makeTable() {
    constexpr int lineSize = 34;
    QVector<db::Field> fields{db::intField(QStringLiteral("Belegnr")),
                              db::dateField(QStringLiteral("Datum"))};
    addStrings(fields, boxLines(QStringLiteral("We1_"), 5), lineSize);
    addStrings(fields, boxLines(QStringLiteral("We2_"), 8), lineSize);
    fields << db::strField(QStringLiteral("We3"), lineSize);
    addStrings(fields, boxLines(QStringLiteral("We4_"), 6), lineSize);
    addStrings(fields, boxLines(QStringLiteral("We5_"), 6), lineSize);
    // Starts at row 1, not at firstGoodsRow, so the unprinted rows 1 to 3 keep their fields. Each
    // row adds its text and then its quantity.
    for (int row = 1; row <= storedGoodsRows; ++row)
        fields << db::strField(goodsText(row), 65) << db::strField(goodsQuantity(row), 15);
    // We3_2 and We3_3 belong to the box of We3 but are stored after the goods rows. Moving them
    // next to We3 would change the stored order.
    fields << db::strField(QStringLiteral("We3_2"), lineSize)
           << db::strField(QStringLiteral("We3_3"), lineSize) << db::strField(QStringLiteral("Nummer"), 20)
           << db::memoField(QStringLiteral("We9"));
    return db::TableDef{
        .name = QStringLiteral("Ursprung"),
        .fields = fields,
        .indexes = {db::primaryKey({QStringLiteral("Belegnr")}),
                    {.name = QStringLiteral("iName"),
                     .fields = {QStringLiteral("We2_1")},
                     .caseInsensitive = true},
                    // The launcher's list reads its fields from this index alone.
                    db::Index{.name = QStringLiteral("iListe"),
                              .fields = {QStringLiteral("Belegnr"), QStringLiteral("Datum"),
                                         QStringLiteral("We2_1"), QStringLiteral("Nummer")}}},
    };
}

} // namespace

const db::TableDef &ursprungTable() {
    static const db::TableDef def = makeTable();
    return def;
}

} // namespace dvl::ursprung
