#include "medmovecerttable.h"

#include "db/table.h"

namespace dvl::medmovecert {

using namespace dvl::db;

QString goodsField(int line, int column) {
    return QStringLiteral("Eintrag%1_%2").arg(line).arg(column);
}

QStringList fieldRun(const QString &base, int first, int last, int upperFrom) {
    QStringList list;
    for (int n = first; n <= last; ++n) {
        QString name = base + QString::number(n);
        if (upperFrom > 0 && n >= upperFrom) name[0] = name[0].toUpper();
        list << name;
    }
    return list;
}

namespace {

void addStrings(QVector<Field> &fields, const QStringList &names, int size) {
    for (const QString &name : names)
        fields << strField(name, size);
}

TableDef buildTable() {
    QVector<Field> f;
    f << intField(QStringLiteral("Belegnr")) << dateField(QStringLiteral("Datum"));
    addStrings(f, fieldRun(QStringLiteral("we1_"), 1, 5), 34);
    addStrings(f, fieldRun(QStringLiteral("we2_"), 1, 2, 2), 33);
    addStrings(f, fieldRun(QStringLiteral("we3_"), 1, 8), 34);
    f << strField(QStringLiteral("we4_1"), 16) << strField(QStringLiteral("we5_1"), 16);
    addStrings(f, fieldRun(QStringLiteral("we6_"), 1, 6), 34);
    f << boolField(QStringLiteral("we7_1")) << strField(QStringLiteral("we7_2"), 20)
      << boolField(QStringLiteral("we7_3"));
    f << strField(QStringLiteral("Eintrag1"), 50) << strField(QStringLiteral("Eintrag2"), 50);
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line)
        f << strField(goodsField(line, 1), 50) << strField(goodsField(line, 2), 15)
          << strField(goodsField(line, 3), 20);
    f << strField(QStringLiteral("we11_1"), 20) << strField(QStringLiteral("we11_2"), 20)
      << strField(QStringLiteral("we11_3"), 10) << strField(QStringLiteral("We11_4"), 20)
      << strField(QStringLiteral("We11_5"), 10) << strField(QStringLiteral("We11_6"), 25)
      << strField(QStringLiteral("We11_7"), 25) << strField(QStringLiteral("We11_8"), 25);
    addStrings(f, fieldRun(QStringLiteral("we12_"), 1, 2), 24);
    addStrings(f, fieldRun(QStringLiteral("we13_"), 1, 10, 5), 65);
    addStrings(f, fieldRun(QStringLiteral("we14_"), 1, 11, 5), 65);
    addStrings(f, fieldRun(QStringLiteral("we15_"), 1, 2), 36);
    f << strField(names::lockField, 1);
    return TableDef{
        .name = QStringLiteral("medmovecert"),
        .fields = f,
        .indexes = {primaryKey({QStringLiteral("Belegnr")}),
                    {QStringLiteral("iName"), {QStringLiteral("we3_1")}, false, true}},
    };
}

} // namespace

const TableDef &medmovecertTable() {
    static const TableDef def = buildTable();
    return def;
}

const QStringList &backPageFields() {
    static const QStringList list = fieldRun(QStringLiteral("we13_"), 1, 10, 5) +
                                    fieldRun(QStringLiteral("we14_"), 1, 11, 5) +
                                    fieldRun(QStringLiteral("we15_"), 1, 2);
    return list;
}

bool rueckseiteBelegt(const Table &doc) {
    for (const QString &name : backPageFields())
        if (!doc.text(name).isEmpty()) return true;
    return false;
}

} // namespace dvl::medmovecert
