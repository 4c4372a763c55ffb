#pragma once

#include "module/positions.h"

#include <QVariantMap>
#include <QVector>

namespace dvl::module {

/// A document printed `perSheet` positions to a sheet, every sheet in the
/// same way: as many sheets as the positions fill, at least one.
class PositionSheets {
public:
    explicit PositionSheets(int perSheet) : m_perSheet(perSheet < 1 ? 1 : perSheet) {}

    int perSheet() const { return m_perSheet; }
    /// Sheets for that many positions: positions / perSheet taken up, at least 1.
    qint64 count(qint64 positions) const;
    /// Place (from 1, in position order) of the first position of a sheet (from 1).
    qint64 firstPlace(qint64 sheet) const { return (sheet - 1) * m_perSheet + 1; }
    /// The stored rows of the list's document that a sheet carries, in one query
    /// by their places; none for a sheet below 1 or past the last position.
    QVector<QVariantMap> rowsOf(const PositionList &list, int sheet) const;

private:
    int m_perSheet;
};

} // namespace dvl::module
