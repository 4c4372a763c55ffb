#pragma once

#include "db/table.h"
#include "module/positions.h"

#include <functional>
#include <QString>
#include <QVector>

namespace dvl::declaration {

/// A box of the document kept with its items: its field and its text for a
/// number of items.
struct CountBox {
    QString field;
    std::function<QString(int items)> text;
};

/// The count boxes of a declaration and the most items it takes.
struct CountBoxes {
    QVector<CountBox> boxes;
    int maxItems = 0;       ///< 0: no limit
    QString tooManyMessage; ///< refusal of the insert beyond maxItems
};

/// The boxes of the single administrative document: "this sheet" ("1"), the
/// sheet count and the item count, in the fields named.
QVector<CountBox> sheetAndItemBoxes(const QString &sheetField, const QString &sheetsField,
                                    const QString &itemsField);

/// Keeps the boxes of the master's current document with its item list: inside
/// the transaction of every insert and delete the boxes are written to the
/// stored master row and taken into the master's buffer as stored (its other
/// pending edits stay). An insert beyond maxItems is refused with the message
/// and nothing is stored.
void keepCountBoxes(module::PositionList &items, db::Table &master, CountBoxes boxes);

/// Writes the boxes for the list's stored items now (outside an insert or
/// delete, e.g. after an item was edited or a deletion declined); false with
/// the German error.
bool writeCountBoxes(const module::PositionList &items, db::Table &master, const CountBoxes &boxes,
                     QString *error);

/// After Edit or a declined Delete: writes the boxes of the master's current
/// document where they differ from what its stored items give (a document
/// whose boxes an older release or another path left behind); nothing without
/// a document. False with the German error.
bool rewriteCountBoxes(const module::PositionList &items, db::Table &master, const CountBoxes &boxes,
                       QString *error);

} // namespace dvl::declaration
