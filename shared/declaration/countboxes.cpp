/*
 * Derives document fields from the number of stored items and writes them to the master's row and
 * buffer together. keepCountBoxes hooks this write into changes of the item list; writeCountBoxes
 * and rewriteCountBoxes run it on demand. All three end in writeFor.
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

namespace {

bool writeFor(int count, db::Table &master, const CountBoxes &boxes, QString *error) {
    QVariantMap match;
    for (const QString &key : master.def().keyFields())
        match.insert(key, master.value(key));
    QVariantMap values;
    for (const CountBox &box : boxes.boxes)
        values.insert(box.field, box.text(count));
    // Exactly one row must change: a negative result is a database error, 0 means the key fields
    // matched no row.
    const int changed = master.database().updateRows(master.def(), match, values);
    if (changed != 1) {
        *error = changed < 0 ? master.database().lastError() : QStringLiteral("Der Beleg wurde nicht gefunden.");
        return false;
    }
    // Taken into the buffer only after the update succeeded, so a failure leaves the buffer
    // untouched.
    master.setStoredValues(values);
    return true;
}

} // namespace

bool writeCountBoxes(const module::PositionList &items, db::Table &master, const CountBoxes &boxes,
                     QString *error) {
    return writeFor(items.count(), master, boxes, error);
}

bool rewriteCountBoxes(const module::PositionList &items, db::Table &master, const CountBoxes &boxes,
                       QString *error) {
    if (!master.isOpen() || !master.hasRecord() || items.document().isNull()) return true;
    const int count = items.count();
    // The first box that differs has all of them written; if none differs, no update runs.
    for (const CountBox &box : boxes.boxes)
        if (master.text(box.field) != box.text(count)) return writeFor(count, master, boxes, error);
    return true;
}

void keepCountBoxes(module::PositionList &items, db::Table &master, CountBoxes boxes) {
    // The hook keeps a reference to master, which must outlive it, but owns its boxes.
    items.setChangeHook([&master, boxes = std::move(boxes)](module::PositionList &list, QString *error) {
        // With maxItems 9, a count of 9 passes and 10 is refused before anything is written.
        if (boxes.maxItems > 0 && list.count() > boxes.maxItems) {
            *error = boxes.tooManyMessage;
            return false;
        }
        return writeCountBoxes(list, master, boxes, error);
    });
}

} // namespace dvl::declaration
