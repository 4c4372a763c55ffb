#pragma once

#include "db/tabledef.h"
#include "print/canvas.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace dvltest {

/// Where a field's text stands on a printed sheet, written out in a test
/// independently of the page routine.
struct SheetPlace {
    QString field;
    int x;
    int y;
};

/// A distinct text for every text field of the table, so each printed text
/// tells which field it came from: two characters or more where the field
/// takes them, `narrow` in one-character fields.
inline QVariantMap distinctTexts(const dvl::db::TableDef &def, const QString &narrow = QStringLiteral("X")) {
    QVariantMap values;
    int n = 0;
    for (const dvl::db::Field &f : def.fields)
        if (f.type == dvl::db::FieldType::String)
            values.insert(f.name, f.size >= 2 ? QString::number(100 + n++, 36) : narrow);
    return values;
}

/// Every place shows its field's text exactly once.
inline void expectEachOnceAtItsPlace(const dvl::print::RecordingCanvas &canvas, const QVariantMap &values,
                                     const QVector<SheetPlace> &places) {
    const QVector<dvl::print::CanvasItem> texts = canvas.texts();
    for (const SheetPlace &p : places) {
        const QString text = values.value(p.field).toString();
        int found = 0;
        for (const dvl::print::CanvasItem &item : texts)
            found += item.text == text && item.x == p.x && item.y == p.y;
        EXPECT_EQ(found, 1) << p.field.toStdString() << " at " << p.x << ", " << p.y;
    }
}

/// The fields of the places, for checking that nothing else was printed.
inline QStringList placedFields(const QVector<SheetPlace> &places) {
    QStringList out;
    for (const SheetPlace &p : places)
        out << p.field;
    return out;
}

} // namespace dvltest
