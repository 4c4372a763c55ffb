#pragma once

#include "db/tabledef.h"

#include <functional>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QWidget;

namespace dvl::declaration {

/// A line of a box on a declaration's on-screen form: its fields from left to
/// right, an optional caption before them.
struct FormLine {
    QStringList fields;
    QString caption;
};

/// A box of the form: its title, its frame and its lines. Boxes without lines
/// stand on the form as on the paper, with nothing to enter.
struct FormBox {
    QString title;
    QRect frame;
    QVector<FormLine> lines;
    int captionWidth = 190; ///< room of a line's caption
};

/// One line for each field.
QVector<FormLine> singleLines(const QStringList &fields);

/// Makes the edit of a field at its place (bound, or a count box).
using FormEditMaker = std::function<QLineEdit *(const QString &field, const QRect &geometry)>;

/// Puts the boxes on the sheet in their order (the order Tab walks), each
/// edit as wide as its field of `table` allows within its box.
void addFormBoxes(QWidget *sheet, const QVector<FormBox> &boxes, const db::TableDef &table,
                  const QFont &titleFont, const FormEditMaker &makeEdit);

/// An edit of a box the item list keeps (3 and 5): red, read-only, not
/// reached by Tab, never written from the form.
QLineEdit *addCountEdit(QWidget *sheet, const QRect &geometry, const QFont &font);

} // namespace dvl::declaration
