#pragma once

#include "db/tabledef.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace dvl::db {

class Table;

/// The names base + first .. base + last ("we1_" 1..5 gives "we1_1" .. "we1_5")
/// for the runs of box lines a form's table holds. From `upperFrom` on (0:
/// never) the names start with a capital letter, as many tables spell their
/// later lines ("we13_4", "We13_5").
QStringList fieldRun(const QString &base, int first, int last, int upperFrom = 0);

/// Text fields of one size, one for each name.
QVector<Field> strFields(const QStringList &names, int size);

/// Whether one of the fields holds text in the table's current row (a page
/// that is printed only when it has data asks this).
bool anyHasText(const Table &table, const QStringList &fields);

} // namespace dvl::db
