#include "atatable.h"

#include "db/fieldnames.h"

namespace dvl::ata {

using namespace dvl::db;

namespace {

QString s(const char *name) {
    return QString::fromLatin1(name);
}

QVector<Field> texts(const QStringList &names, int size) {
    return strFields(names, size);
}

TableDef buildMaster() {
    QVector<Field> f;
    f << intField(s("belegnr")) << strField(s("datum"), 10);
    f << texts(fieldRun(s("A"), 1, 7), 30) << texts(fieldRun(s("C"), 1, 3), 30);
    f << strField(s("ort"), 11) << strField(s("dat"), 10) << strField(s("name"), 32) << strField(s("us"), 26);
    f << texts(fieldRun(s("B"), 1, 3), 30) << texts(fieldRun(s("Aus"), 1, 4), 30);
    f << texts(fieldRun(s("D"), 1, 5), 30) << texts(fieldRun(s("E"), 1, 3), 30);
    f << texts({s("Fa_11"), s("Fa_12"), s("Fb_11"), s("Fb_12")}, 30);
    f << texts({s("Fa_21"), s("Fa_22"), s("Fa_23"), s("Fb_21"), s("Fb_22"), s("Fc_21"), s("Fc_22"),
                s("Fd_21"), s("Fd_22")},
               30);
    f << texts({s("Fa_31"), s("Fa_32")}, 30);
    f << texts(
        {s("Fa_41"), s("Fa_42"), s("Fa_43"), s("Fa_44"), s("Fb_41"), s("Fb_42"), s("Fc_41"), s("Fc_42")}, 30);
    f << texts(fieldRun(s("Fa_5"), 1, 4), 30);
    f << texts(fieldRun(s("Summe"), 1, 3), 11);
    f << intField(s("AnzPos"));
    return TableDef{
        .name = s("B_ATA"),
        .fields = f,
        .indexes = {primaryKey({s("belegnr")}),
                    {.name = s("iname"), .fields = {s("A1")}, .caseInsensitive = true},
                    // The launcher's list reads these fields, in this order.
                    {.name = s("iListe"), .fields = {s("belegnr"), s("datum"), s("A1")}}},
    };
}

TableDef buildGoods() {
    QVector<Field> f;
    f << intField(s("belegnr")) << intField(s("nr")) << strField(s("AMS"), 1) << strField(s("bez"), 33);
    f << strField(s("zahl"), 3) << strField(s("meng"), 10) << strField(s("wert"), 10);
    f << texts(extraLines(), 33) << strField(s("Ur"), 2);
    return TableDef{
        .name = s("B_ATA1"),
        .fields = f,
        .indexes = {primaryKey({s("belegnr"), s("nr")})},
        .masterTable = s("B_ATA"),
        .linkFields = {s("belegnr")},
    };
}

} // namespace

QStringList extraLines() {
    // bez2 to bez4 in lower case, Bez5 to Bez10 with a capital, as stored.
    return fieldRun(s("bez"), 2, 10, 5);
}

const TableDef &ataTable() {
    static const TableDef def = buildMaster();
    return def;
}

const TableDef &ata1Table() {
    static const TableDef def = buildGoods();
    return def;
}

} // namespace dvl::ata
