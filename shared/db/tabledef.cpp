/*
 * Looks up fields and the key of a table definition by linear search. Names match in any case, and
 * the first unique index supplies the key.
 */
#include "db/tabledef.h"

namespace dvl::db {

QStringList TableDef::keyFields() const {
    for (const Index &index : indexes)
        if (index.unique)
            return index.fields;
    return {};
}

int TableDef::fieldIndex(const QString &name) const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const Field *TableDef::field(const QString &name) const {
    const int i = fieldIndex(name);
    // Points into fields, so it must not outlive the definition.
    return i < 0 ? nullptr : &fields[i];
}

QStringList TableDef::fieldNames() const {
    QStringList names;
    for (const Field &f : fields)
        names << f.name;
    return names;
}

} // namespace dvl::db
