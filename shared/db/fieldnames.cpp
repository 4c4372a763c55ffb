/*
 * Builds numbered field names and equal-sized text fields, and tests whether a table's current row
 * has text in given fields.
 */
#include "db/fieldnames.h"

#include "db/table.h"

namespace dvl::db {

QStringList fieldRun(const QString &base, int first, int last, int upperFrom) {
    QStringList list;
    for (int n = first; n <= last; ++n) {
        QString name = base + QString::number(n);
        // The bound is compared with the number n, not with the position in the run.
        if (upperFrom > 0 && n >= upperFrom && !name.isEmpty()) name[0] = name[0].toUpper();
        list << name;
    }
    return list;
}

QVector<Field> strFields(const QStringList &names, int size) {
    QVector<Field> fields;
    for (const QString &name : names)
        fields << strField(name, size);
    return fields;
}

bool anyHasText(const Table &table, const QStringList &fields) {
    for (const QString &name : fields)
        if (!table.text(name).isEmpty()) return true;
    return false;
}

} // namespace dvl::db
