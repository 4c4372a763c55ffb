#pragma once

#include "module/printwindowbase.h"

namespace dvl::movecertone {

/// The print window of the EUR.1: the front page (copies from its settings
/// row) and the exporter's declaration on the back (always once, offered when
/// the back holds anything).
class Tfrmmovecertone_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    Tfrmmovecertone_d(module::ModuleContext &context, QWidget *parent = nullptr);
};

/// The pages and texts of that window.
const print::PrintWindowDef &movecertonePrint();

} // namespace dvl::movecertone
