#pragma once

#include "module/printwindowbase.h"

namespace dvl::roadwaybill {

/// The print window "KVO - Druck": after the prompt, one job of the one
/// sheet per copy of the settings row, without a print dialog.
class TfrmKVO_D : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmKVO_D(module::ModuleContext &context, QWidget *parent = nullptr);

    static const print::PrintWindowDef &printDef();
};

} // namespace dvl::roadwaybill
