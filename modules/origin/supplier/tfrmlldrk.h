#pragma once

#include "module/printwindowbase.h"
#include "supplierdef.h"

namespace dvl::supplier {

/// The print window "Druck Lieferantenerklärung": the whole declaration as one
/// job, the main page and as many appendix pages as the positions need, with
/// the copies asked of the printer.
class TfrmLLDrk : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmLLDrk(module::ModuleContext &context, const SupplierVariant &variant, QWidget *parent = nullptr);

    /// The window as data: one page, its settings row, message, title and routine.
    static print::PrintWindowDef windowDef(const SupplierVariant &variant);
};

} // namespace dvl::supplier
