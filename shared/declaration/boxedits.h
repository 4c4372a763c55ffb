#pragma once

#include "db/tabledef.h"
#include "ui/formbuilder.h"

#include <functional>
#include <QFont>
#include <QStringList>

#include <QMap>
#include <QString>

class QLineEdit;
class QRect;
class QWidget;

namespace dvl::db {
class Table;
}

namespace dvl::declaration {

/// Width of an edit that shows a whole field of `table` ("Courier New" 13
/// pixels); a field without a size is taken as ten characters.
int fieldEditWidth(const db::TableDef &table, const QString &field);

/// The edits of the boxes the item list keeps (3 and 5): red, read-only, not
/// reached by Tab, never written from the form; they show what the document's
/// row holds.
class CountEdits {
public:
    QLineEdit *add(QWidget *sheet, const QString &field, const QRect &geometry, const QFont &font);
    /// Shows the row's values (nothing without a row).
    void show(const db::Table &master) const;
    QLineEdit *value(const QString &field) const { return m_edits.value(field); }
    bool contains(const QString &field) const { return m_edits.contains(field); }

private:
    QMap<QString, QLineEdit *> m_edits;
};

/// The edits of a declaration's form boxes, each named after its field and as
/// wide as the field of `table`: the counted fields get count edits, the
/// others the edit `bound` makes; the first edit made is kept in `*first`.
ui::FormEdits declarationEdits(const db::TableDef &table, QWidget *sheet, const QFont &font,
                               const QStringList &counted, CountEdits &countEdits,
                               std::function<QLineEdit *(const QString &field, const QRect &geometry)> bound,
                               QLineEdit **first);

} // namespace dvl::declaration
