#pragma once

#include "db/table.h"
#include "print/canvas.h"

#include <functional>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace dvl::declaration {

/// The font height of a declaration's sheets.
inline constexpr int normalHeight = 40;

/// One field at its sheet position, in a height of its own where it has one.
struct Placed {
    QString field;
    int x = 0;
    int y = 0;
    int height = normalHeight;
};

/// Fields base + first .. base + last under one another from (x, y), `step` apart.
QVector<Placed> column(const QString &base, int first, int last, int x, int y, int step,
                       int height = normalHeight);

/// The printed text of a field.
using FieldText = std::function<QString(const QString &field)>;
FieldText fieldsOf(const db::Table &doc);
FieldText fieldsOf(const QVariantMap &item);

/// Draws the fields of a block that hold text, `dy` lower; the font is back
/// at the normal height afterwards.
void drawBlock(print::Canvas &canvas, const QVector<Placed> &block, const FieldText &text, int dy = 0);

} // namespace dvl::declaration
