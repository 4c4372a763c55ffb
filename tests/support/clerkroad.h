#pragma once

#include <functional>

namespace dvltest {

/// Ends every child process of this test program (a module that did not end
/// in time), so that a failing step cannot hang the launcher's wait.
void killChildProcesses();

/// Runs a launcher command (which waits for the module it starts) while the
/// clerk's steps run against the module's windows from the event loop; a
/// module still running after the time is killed. True when the clerk's
/// steps finished before the command returned.
bool runWithClerk(const std::function<void()> &command, const std::function<void()> &clerk, int timeoutMs);

} // namespace dvltest
