#pragma once

#include <QtGlobal>

namespace dvl::print {

/// Items printed a fixed number to a sheet, in their order, every sheet alike:
/// how many sheets they fill and which places (counted from 1) a sheet carries.
class ItemSheets {
public:
    constexpr explicit ItemSheets(int perSheet) : m_perSheet(perSheet < 1 ? 1 : perSheet) {}

    constexpr int perSheet() const { return m_perSheet; }
    /// Sheets that many items fill, the last one taken up: none for none.
    constexpr qint64 filled(qint64 items) const { return items <= 0 ? 0 : (items - 1) / m_perSheet + 1; }
    /// Sheets of one copy: as filled(), but a document without items still
    /// prints its one sheet.
    constexpr qint64 count(qint64 items) const { return items <= 0 ? 1 : filled(items); }
    /// Place of the first item on that sheet (from 1).
    constexpr qint64 firstPlace(qint64 sheet) const { return (sheet - 1) * m_perSheet + 1; }
    /// Place of the first item on the sheet that the item at `place` stands on;
    /// 1 for a place below 1.
    constexpr int firstOnSheetOf(int place) const {
        return place < 1 ? 1 : (place - 1) / m_perSheet * m_perSheet + 1;
    }

private:
    int m_perSheet;
};

} // namespace dvl::print
