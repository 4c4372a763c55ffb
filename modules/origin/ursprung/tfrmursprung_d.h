#pragma once

#include "module/printwindowbase.h"

namespace dvl::ursprung {

/// Front and back page of the certificate as the print window prints them.
const print::PrintWindowDef &printWindowDef();

/// Print window of the certificate of origin: the front page and, when the
/// memo holds text, the back page, each after the system print dialog.
class TfrmUrsprung_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmUrsprung_d(module::ModuleContext &context, QWidget *parent = nullptr);
};

} // namespace dvl::ursprung
