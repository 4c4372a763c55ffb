/*
 * A small dialog with one edit for the position's Bezeichnung, which takes the focus at once;
 * everything else is left to ItemWindow.
 */
#include "tfrmllpos.h"

#include <QLineEdit>

namespace dvl::supplier {

TfrmLLPos::TfrmLLPos(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    // Both programs share this caption.
    setWindowTitle(QStringLiteral("Langzeitlieferantenerklärung Positionsbearbeitung"));
    setClientSizeCentred(600, 56);
    addLabel(QStringLiteral("Bezeichnung"), {12, 8, 120, 16});
    Bezeichnung = addEdit(QStringLiteral("Bezeichnung"), {12, 26, 576, 21});
    Bezeichnung->setFocus();
}

} // namespace dvl::supplier
