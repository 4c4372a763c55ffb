#pragma once

#include "declaration/declarationprintwindow.h"

namespace dvl::einfuhr {

/// The print window of the import declaration ("Einfuhranmeldung - Druck").
class TfrmEinfuhr_d : public declaration::DeclarationPrintWindow {
    Q_OBJECT
public:
    TfrmEinfuhr_d(module::ModuleContext &context, QWidget *parent = nullptr);

    static declaration::DeclarationPrintDef printDef();
};

} // namespace dvl::einfuhr
