#include "tfrmmovecertone_d.h"

#include "movecertonepages.h"
#include "movecertonetable.h"

namespace dvl::movecertone {

using print::PageRun;

const print::PrintWindowDef &movecertonePrint() {
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("movecertone - Druck"),
        .mainRow = names::frontRow,
        .pages =
            {
                {
                    .settingsRow = names::frontRow,
                    .checkBox = QStringLiteral("Warenverkehrsbescheinigung"),
                    .prompt = names::frontPrompt,
                    .jobTitle = names::jobTitle,
                    .copies = print::CopyMode::Jobs,
                    .routine = [](PageRun &run) { seite1(run.canvas, run.document, run.progressCallback()); },
                },
                {
                    .settingsRow = names::backRow,
                    .checkBox = QStringLiteral("Erklärung des Ausführers / Exporteurs"),
                    .enabledWhen =
                        [](print::PrintWindowBase &window) { return backPageOffered(*window.document()); },
                    .prompt = names::backPrompt,
                    .jobTitle = names::jobTitle,
                    // The back row's copies are not used: the declaration is signed once.
                    .copies = print::CopyMode::Once,
                    .routine = [](PageRun &run) { seite2(run.canvas, run.document, run.progressCallback()); },
                },
            },
    };
    return def;
}

} // namespace dvl::movecertone
