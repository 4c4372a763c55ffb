#pragma once

#include "module/printwindowbase.h"

namespace dvl::lfb {

/// The print window "Air Waybill - Druck": after the prompt, one job of the
/// one sheet per copy of the settings row, on the row's printer without a
/// print dialog. "&Justieren" selects the row's printer again.
class TfrmLfb_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmLfb_d(module::ModuleContext &context, QWidget *parent = nullptr);

    static const print::PrintWindowDef &printDef();
};

} // namespace dvl::lfb
