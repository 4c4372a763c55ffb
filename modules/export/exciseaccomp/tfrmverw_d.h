#pragma once

#include "module/positions.h"
#include "module/printwindowbase.h"

#include <memory>

namespace dvl::exciseaccomp {

/// The print window "Verwaltungsdokument - Druck": after one prompt, every copy
/// prints the whole document, one job a sheet, three items to a sheet.
class TfrmVerw_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmVerw_d(module::ModuleContext &context, QWidget *parent = nullptr);
    ~TfrmVerw_d() override;

    /// The window as data: one page on the print row, as many sheets as the items need.
    static const print::PrintWindowDef &windowDef();

    /// The document's items in the window's own item table.
    module::PositionList &items() { return *m_items; }

private:
    std::unique_ptr<module::PositionList> m_items;
};

} // namespace dvl::exciseaccomp
