#pragma once

#include "module/printwindowbase.h"

namespace dvl::tariffruling {

/// The prompts before the front and the back sheet, three lines each.
extern const QString frontPrompt;
extern const QString backPrompt;

/// Print window "VZTA - Druck": "Vorderseite" ticked and "Rückseite" not at
/// every opening; both sheets go to the printer of the front's settings row,
/// each with the offsets and copies of its own row.
class TfrmVZTA_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmVZTA_d(module::ModuleContext &context, QWidget *parent = nullptr);

    /// The pages and texts of the window.
    static const print::PrintWindowDef &printDef();
};

} // namespace dvl::tariffruling
