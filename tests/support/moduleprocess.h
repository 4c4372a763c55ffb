#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace dvltest {

/// A module program run as the launcher runs it: a process of its own with a
/// working folder and environment, its output passed through; killed when it
/// outlives the test.
class ModuleProcess {
public:
    ModuleProcess() = default;
    ~ModuleProcess();
    ModuleProcess(const ModuleProcess &) = delete;
    ModuleProcess &operator=(const ModuleProcess &) = delete;

    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               const QProcessEnvironment &environment);
    /// Waits for the program to end; its exit code, -1 when it did not end in time or crashed.
    int waitForEnd(int timeoutMs = 15000);
    /// Asks the program to end (SIGTERM) and waits; its exit code as waitForEnd.
    int terminate(int timeoutMs = 15000);
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace dvltest
