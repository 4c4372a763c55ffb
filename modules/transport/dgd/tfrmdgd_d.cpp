/*
 * Ties the module's texts, the sheet painter seite1 and its progress maximum together into the one
 * definition that the window type TfrmDgd_d is built from.
 */
#include "tfrmdgd_d.h"

#include "dgdpages.h"
#include "dgdtable.h"

namespace dvl::dgd {

const print::PrintWindowDef &printDef() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const print::PrintWindowDef def =
        print::promptedSheetWindow({.caption = names::printCaption,
                                    .objectName = QStringLiteral("frmDgd_d"),
                                    .settingsRow = names::settingsRow,
                                    .prompt = names::prompt,
                                    .jobTitle = names::jobTitle,
                                    .sheet = seite1,
                                    .progressMaximum = progressMaximum});
    return def;
}

} // namespace dvl::dgd
