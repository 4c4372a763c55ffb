#pragma once

#include "module/positions.h"
#include "module/positionsheets.h"
#include "module/printwindowbase.h"

#include <memory>

namespace dvl::versandauftrag {

/// The print window "Versandauftrag - Druck": after one prompt, every copy
/// prints the whole order, one job a sheet, ten positions to a sheet.
class Tfrmvers_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    Tfrmvers_d(module::ModuleContext &context, QWidget *parent = nullptr);
    ~Tfrmvers_d() override;

    static const print::PrintWindowDef &windowDef();

    /// The order's positions in the window's own table.
    module::PositionList &items() { return *m_items; }
    /// Sheets of the copy being printed (set before its first sheet).
    int sheetsOfCopy() const { return m_sheets; }

private:
    std::unique_ptr<module::PositionList> m_items;
    int m_sheets = 1;
};

/// How the order's positions fill the sheets.
const module::PositionSheets &orderSheets();

} // namespace dvl::versandauftrag
