#pragma once

#include "module/printwindowbase.h"

namespace dvl::dgd {

/// The print window "Dgd - DRUCK": after the prompt, one job of the one
/// sheet per copy of the settings row, without a print dialog.
class TfrmDgd_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmDgd_d(module::ModuleContext &context, QWidget *parent = nullptr);

    static const print::PrintWindowDef &printDef();
};

} // namespace dvl::dgd
