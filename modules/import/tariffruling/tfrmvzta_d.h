#pragma once

#include "module/printwindowbase.h"

namespace dvl::tariffruling {

/// The prompts before the front and the back sheet, three lines each.
extern const QString frontPrompt;
extern const QString backPrompt;

/// Print window "VZTA - Druck" as data: "Vorderseite" ticked and "Rückseite"
/// not at every opening; both sheets go to the printer of the front's
/// settings row, each with the offsets and copies of its own row.
const print::PrintWindowDef &printDef();

using TfrmVZTA_d = print::DeclaredPrintWindow<printDef>;

} // namespace dvl::tariffruling
