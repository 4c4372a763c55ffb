/*
 * Defines the declaration's document table and the field names that do not follow a plain
 * numbering. Runs of numbered fields are generated from a base name and a size, in stored order,
 * and the finished table is kept for later calls. The print page and the entry form take their
 * packing group and check fields from the same helpers, so their names stay in step with the
 * table.
 */
#include "dgdtable.h"

#include "db/fieldnames.h"

namespace dvl::dgd {

QString packingGroupField(int line) {
    return (line <= massLines ? QStringLiteral("verp") : QStringLiteral("Verp")) + QString::number(line);
}

// The order matters to the callers: the first three tell how the goods are delivered, the last two
// the state of the unit, and both the form and the page split the list after the third.
const QStringList &checkFields() {
    static const QStringList fields{QStringLiteral("Stueck"), QStringLiteral("Ladung"),
                                    QStringLiteral("Bulk"), QStringLiteral("Offen"), QStringLiteral("Zu")};
    return fields;
}

namespace {

using db::fieldRun;
using db::strField;
using db::strFields;

// The order of the appends is the stored order. The groups add up to 2 + 12 + 10 + 78 + 30 + 2 + 5
// + 8 + 5 = 152 fields, which is a quick check after a change.
db::TableDef makeTable() {
    QVector<db::Field> f{db::intField(QStringLiteral("belegnr")), db::dateField(QStringLiteral("datum"))};
    for (const char *base : {"ab", "buch", "em", "bef"})
        f << strFields(fieldRun(QString::fromLatin1(base), 1, 3), 41);
    const QList<QPair<const char *, int>> single = {
        {"cont", 35},   {"name", 35}, {"ort", 28},   {"ContainerNr", 28}, {"packer", 41},
        {"schiff", 18}, {"lade", 16}, {"hafen", 30}, {"text1", 41},       {"text2", 41}};
    for (const auto &[name, size] : single)
        f << strField(QString::fromLatin1(name), size);
    // These bases have all 13 lines, brut included, although the form and the page use only brut1
    // to brut5.
    const QList<QPair<const char *, int>> goods = {{"mark", 19}, {"anz", 17}, {"in", 26},
                                                   {"kl", 9},    {"un", 6},   {"brut", 26}};
    for (const auto &[base, size] : goods)
        f << strFields(fieldRun(QString::fromLatin1(base), 1, goodsLines), size);
    const QList<QPair<const char *, int>> five = {{"seite", 5}, {"verp", 7}, {"kenn", 8},
                                                  {"m1", 6},    {"m2", 12},  {"eig", 29}};
    for (const auto &[base, size] : five)
        f << strFields(fieldRun(QString::fromLatin1(base), 1, massLines), size);
    // Verp6 to Verp13 continue verp1 to verp5 here, far from them in the record; the range must
    // match packingGroupField().
    f << strField(QStringLiteral("ortdat"), 32) << strField(QStringLiteral("unter"), 32)
      << strFields(checkFields(), 1)
      << strFields(fieldRun(QStringLiteral("Verp"), massLines + 1, goodsLines), 7)
      << strFields(fieldRun(QStringLiteral("Merk"), 1, massLines), 11);
    return db::TableDef{
        .name = names::table,
        .fields = f,
        .indexes = {db::primaryKey({QStringLiteral("belegnr")}),
                    db::Index{.name = QStringLiteral("iName"),
                              .fields = {QStringLiteral("em1")},
                              .caseInsensitive = true},
                    // What the launcher's document list reads.
                    db::Index{.name = QStringLiteral("iListe"),
                              .fields = {QStringLiteral("belegnr"), QStringLiteral("datum"),
                                         QStringLiteral("em1")}}},
    };
}

} // namespace

const db::TableDef &dgdTable() {
    static const db::TableDef def = makeTable();
    return def;
}

} // namespace dvl::dgd
