/*
 * Keeps texts that depend on the number of items, such as the sheet count, in step between an item
 * list and its master row. keepCountBoxes hangs a hook on the list that checks the limit and then
 * calls storeCountBoxes, which can also be called on its own. The database row is written first
 * and the master's buffer follows.
 */
#include "declaration/countboxes.h"

#include "declaration/sheets.h"

namespace dvl::declaration {

QVector<CountBox> sheetAndItemBoxes(const QString &sheetField, const QString &sheetsField,
                                    const QString &itemsField) {
    return {
        {sheetField, [](int) { return QStringLiteral("1"); }},
        {sheetsField, [](int items) { return QString::number(sheetCount(items)); }},
        {itemsField, [](int items) { return QString::number(items); }},
    };
}

void keepCountBoxes(module::PositionList &items, db::Table &master, CountBoxes boxes) {
    // The hook holds the master by reference, so the master must outlive it; the boxes are moved
    // in and belong to the hook.
    items.setChangeHook([&master, boxes = std::move(boxes)](module::PositionList &list, QString *error) {
        const int count = list.count();
        if (boxes.maxItems > 0 && count > boxes.maxItems) {
            *error = boxes.tooManyMessage;
            return false;
        }
        return storeCountBoxes(list, master, boxes, error);
    });
}

bool storeCountBoxes(const module::PositionList &items, db::Table &master, const CountBoxes &boxes,
                     QString *error) {
    const int count = items.count();
    QVariantMap match;
    for (const QString &key : master.def().keyFields())
        match.insert(key, master.value(key));
    QVariantMap values;
    for (const CountBox &box : boxes.boxes)
        values.insert(box.field, box.text(count));
    // A negative result is a database error, 0 means no row has these key values; both refuse the
    // change.
    const int changed = master.database().updateRows(master.def(), match, values);
    if (changed != 1) {
        *error = changed < 0 ? master.database().lastError() : QStringLiteral("Der Beleg wurde nicht gefunden.");
        return false;
    }
    // Taken over only after the row is written, so a failed update leaves the buffer as it was.
    master.setStoredValues(values);
    return true;
}

} // namespace dvl::declaration
