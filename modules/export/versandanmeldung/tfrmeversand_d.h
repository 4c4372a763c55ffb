#pragma once

#include "declaration/declarationprintwindow.h"

class QCheckBox;

namespace dvl::versand {

/// The print window of the transit declaration ("EINHEITSPAPIER - DRUCK").
class TfrmEVersand_d : public declaration::DeclarationPrintWindow {
    Q_OBJECT
public:
    TfrmEVersand_d(module::ModuleContext &context, QWidget *parent = nullptr);

    /// "VorabStempler": a pre-stamped master form, boxes 2, 14 and 44 left out.
    QCheckBox *CheckBox1 = nullptr;

    static declaration::DeclarationPrintDef printDef();
};

} // namespace dvl::versand
