#pragma once

#include "testenv.h"
#include "xdisplay.h"

#include <functional>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace dvltest {

/// Ends every child process of this test program (a module that did not end
/// in time), so that a failing step cannot hang the launcher's wait.
void killChildProcesses();

/// Copies a built program and keeps it executable for its owner.
bool copyExecutable(const QString &from, const QString &to);

/// The road a clerk takes through the launcher: the launcher's windows run in
/// the test's process while the module programs it starts show theirs on a
/// private X display, their messages written to a trace, PDFs into a folder
/// of the test's own.
class LauncherRoadFixture : public SuiteFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Copies the built module program and its descriptor into the plug-in folder.
    bool installModule(const QString &program);
    /// Runs a launcher command; meanwhile the clerk's steps run against the
    /// module's windows. A module still running after the time is killed.
    /// False when the clerk's steps did not finish.
    bool command(const std::function<void()> &run, const std::function<void()> &clerk, int timeoutMs = 40000);

    VirtualDisplay m_display;
    QString m_trace;
    QString m_pdf; ///< the PDF target's folder, ending in "/"

private:
    QList<QPair<const char *, QByteArray>> m_savedEnv;
};

} // namespace dvltest
