#pragma once

#include "declaration/declarationprintwindow.h"

namespace dvl::ausfuhr {

/// The print window of the export declaration ("Ausfuhranmeldung - DRUCK").
class TfrmEinheit_d : public declaration::DeclarationPrintWindow {
    Q_OBJECT
public:
    TfrmEinheit_d(module::ModuleContext &context, QWidget *parent = nullptr);

    static declaration::DeclarationPrintDef printDef();
};

} // namespace dvl::ausfuhr
