#include "declaration/sheets.h"

#include <limits>

namespace dvl::declaration {

int sheetCount(int items) {
    // One sheet for the first item, one more for every further three started.
    return (qMax(items, 0) + 2 * itemsPerContinuationSheet - 2) / itemsPerContinuationSheet;
}

SheetPlaces placesOfSheet(int sheet) {
    if (sheet < 1) return {};
    if (sheet == 1) return {1, 1};
    // Far sheet numbers would overflow the place; no document has items there.
    const qint64 first = qint64(itemsPerContinuationSheet) * (sheet - 2) + 2;
    if (first > std::numeric_limits<int>::max()) return {};
    return {int(first), itemsPerContinuationSheet};
}

QVector<QVariantMap> itemsOfSheet(const module::PositionList &items, int sheet) {
    const SheetPlaces places = placesOfSheet(sheet);
    if (places.count == 0) return {};
    return items.rowsAtPlaces(places.first, places.count);
}

} // namespace dvl::declaration
