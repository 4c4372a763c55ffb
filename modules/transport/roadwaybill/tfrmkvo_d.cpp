/*
 * Supplies the description of the one-sheet print window: a shared preset is filled with this
 * form's texts, drawing routine and progress range, then adjusted. It is built on the first call
 * and the same object is returned afterwards.
 */
#include "tfrmkvo_d.h"

#include "kvopages.h"
#include "kvotable.h"

namespace dvl::roadwaybill {

const print::PrintWindowDef &printDef() {
    static const print::PrintWindowDef def = [] {
        print::PrintWindowDef d = print::promptedSheetWindow({.caption = names::printCaption,
                                                              .objectName = QStringLiteral("frmKVO_D"),
                                                              .settingsRow = names::settingsRow,
                                                              .prompt = names::prompt,
                                                              .jobTitle = names::jobTitle,
                                                              .sheet = seite1,
                                                              .progressMaximum = progressMaximum});
        // Set after the preset is made, so these values replace whatever it put there.
        d.clientSize = {268, 118};
        d.centredOnScreen = true;
        return d;
    }();
    return def;
}

} // namespace dvl::roadwaybill
