#pragma once

#include "module/moduledef.h"

namespace dvl::module {

/// The whole program of a module: initialises the application with the
/// module's title, creates its entry window (def.makeEntryWindow, or a bare
/// EntryWindow), runs the start-up steps and the command of the line, and runs
/// the window until it closes. Exit code 0 when the module ended normally
/// (also after DELETE, PRINT or a request to end), 1 after an error message.
int runModule(int argc, char **argv, const ModuleDef &def);

} // namespace dvl::module
