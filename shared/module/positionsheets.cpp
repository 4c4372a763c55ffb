/*
 * Maps between positions and fixed-size sheets, turning a sheet number into the range of places
 * that is read from the list.
 */
#include "module/positionsheets.h"

#include <limits>

namespace dvl::module {

qint64 PositionSheets::count(qint64 positions) const {
    if (positions <= 0) return 1;
    // With 10 per sheet, 10 positions give 9 / 10 + 1 = 1 and 11 give 10 / 10 + 1 = 2.
    return (positions - 1) / m_perSheet + 1;
}

QVector<QVariantMap> PositionSheets::rowsOf(const PositionList &list, int sheet) const {
    if (sheet < 1) return {};
    const qint64 first = firstPlace(sheet);
    if (first > std::numeric_limits<int>::max()) return {};
    return list.rowsAtPlaces(int(first), m_perSheet);
}

} // namespace dvl::module
