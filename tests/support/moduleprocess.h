#pragma once

#include "testenv.h"
#include "xdisplay.h"

#include <gtest/gtest.h>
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

/// The path of a built module program ("medmovecert" gives <suite>/PlugIn/medmovecert).
inline QString builtModule(const QString &name) {
    return builtSuiteDir() + QStringLiteral("PlugIn/") + name;
}

/// The set-up of a test that runs a module program for real on top of the
/// module's own fixture: a private X display, the program's message trace in
/// the test's temporary folder, the program run on the display in the plug-in
/// folder as the launcher runs it.
template <class Base> class ModuleProcessFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(m_display.start());
        m_trace = this->m_temp.path() + QStringLiteral("/messages.txt");
    }
    /// Starts the program on the display with the message trace and the extra variables.
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &extra = {}) {
        QProcessEnvironment env = m_display.environment();
        env.insert(QStringLiteral("DVL_MESSAGE_TRACE"), m_trace);
        env.insert(extra);
        return m_process.start(program, arguments, this->plugInPath(), env);
    }
    /// The messages the program showed, one "kind<TAB>text" line each.
    QStringList messages() const { return readLines(m_trace); }
    /// To look at the window: DVL_SCREENSHOT=<file.png> saves the display there.
    void screenshotWhenAsked() const {
        if (const QString shot = qEnvironmentVariable("DVL_SCREENSHOT"); !shot.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-display"), m_display.name(), QStringLiteral("-window"),
                               QStringLiteral("root"), shot});
    }

    VirtualDisplay m_display;
    ModuleProcess m_process;
    QString m_trace;
};

} // namespace dvltest
