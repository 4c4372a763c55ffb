/*
 * Runs a module program as a child process and reduces its end to one int, using waits that take a
 * time limit.
 */
#include "moduleprocess.h"

namespace dvltest {

ModuleProcess::~ModuleProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ModuleProcess::start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                          const QProcessEnvironment &environment) {
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(workingFolder);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(program, arguments);
    return m_process.waitForStarted(10000);
}

int ModuleProcess::waitForEnd(int timeoutMs) {
    // A timeout leaves the program running, so a caller may wait again or leave the kill to the
    // destructor.
    if (!m_process.waitForFinished(timeoutMs) || m_process.exitStatus() != QProcess::NormalExit) return -1;
    return m_process.exitCode();
}

int ModuleProcess::terminate(int timeoutMs) {
    m_process.terminate();
    return waitForEnd(timeoutMs);
}

} // namespace dvltest
