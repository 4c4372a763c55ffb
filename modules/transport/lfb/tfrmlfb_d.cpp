/*
 * Supplies the definition that TfrmLfb_d is built from, joining the module's texts with the sheet
 * painter seite1 and its progress maximum.
 */
#include "tfrmlfb_d.h"

#include "lfbpages.h"
#include "lfbtable.h"

namespace dvl::lfb {

const print::PrintWindowDef &printDef() {
    // The lambda runs once, on the first call. It lets the flag be set on a local copy while the
    // kept definition itself stays const.
    static const print::PrintWindowDef def = [] {
        print::PrintWindowDef d = print::promptedSheetWindow({.caption = names::printCaption,
                                                              .objectName = QStringLiteral("frmLfb_d"),
                                                              .settingsRow = names::settingsRow,
                                                              .prompt = names::prompt,
                                                              .jobTitle = names::jobTitle,
                                                              .sheet = seite1,
                                                              .progressMaximum = progressMaximum});
        // Set separately, because it is not among the values handed to promptedSheetWindow.
        d.reselectAfterCalibration = true;
        return d;
    }();
    return def;
}

} // namespace dvl::lfb
