#pragma once

#include "module/moduledef.h"

namespace dvl::module {

/// The whole program of a module: initialises the application with the
/// module's title, creates its entry window (def.makeEntryWindow, or a bare
/// EntryWindow), runs the start-up steps and the command of the line, and runs
/// the window until it closes. Exit code 0 when the module ended normally
/// (also after DELETE, PRINT or a request to end), 1 after an error message.
/// With DVL_REPORT_SHOWN set (app/firstframe.h) the module writes "shown" to
/// standard output once its entry window's first frame is painted and ends
/// as on a request to end; benchmarks time the start-up so.
int runModule(int argc, char **argv, const ModuleDef &def);

} // namespace dvl::module
