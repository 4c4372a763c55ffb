/*
 * Carries a module from its command line to its exit code. The session supplies the context the
 * entry window is built on, the window's start-up steps decide whether it opens at all, and the
 * event loop then supplies the exit code. The application object stands outside the try block, so
 * it still exists when the handler shows its message box.
 */
#include "module/runmodule.h"

#include "app/firstframe.h"
#include "app/termination.h"
#include "module/entrywindow.h"
#include "module/modulesession.h"
#include "ui/messages.h"
#include "ui/programsetup.h"

#include <exception>
#include <QApplication>

namespace dvl::module {

int runModule(int argc, char **argv, const ModuleDef &def) {
    QApplication app(argc, argv);
    initApplication(app, def.appTitle);
    TerminationWatcher &termination = TerminationWatcher::install();
    try {
        ModuleSession session(def);
        std::unique_ptr<EntryWindow> window = def.makeEntryWindow
                                                  ? def.makeEntryWindow(session.context())
                                                  : std::make_unique<EntryWindow>(session.context());
        // Connected before the start-up steps, so that a request arriving while they run can
        // already reach the window.
        QObject::connect(&termination, &TerminationWatcher::terminationRequested, window.get(),
                         &EntryWindow::terminate);

        const EntryWindow::StartResult result = window->FormCreate(QCoreApplication::arguments().mid(1));
        // A request during start-up outranks the result: even EndWithError then gives 0, and the
        // window is not shown.
        if (termination.requested()) return 0;
        switch (result) {
        case EntryWindow::StartResult::EndModule:
            return 0;
        case EntryWindow::StartResult::EndWithError:
            return 1;
        case EntryWindow::StartResult::OpenWindow:
            break;
        }
        window->show();
        // Off unless the environment asks: start-up benchmarks end the module
        // once its window is on the screen.
        reportFirstFrameWhenAsked(window.get(), [w = window.get()] { w->terminate(); });
        return app.exec();
    } catch (const std::exception &e) {
        showMessage(MsgKind::Error, QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

} // namespace dvl::module
