#pragma once

#include "declaration/declarationprintwindow.h"

namespace dvl::versand {

/// The print window of the transit declaration ("EINHEITSPAPIER - DRUCK").
class TfrmEVersand_d : public declaration::DeclarationPrintWindow {
    Q_OBJECT
public:
    TfrmEVersand_d(module::ModuleContext &context, QWidget *parent = nullptr);

    static declaration::DeclarationPrintDef printDef();
};

} // namespace dvl::versand
