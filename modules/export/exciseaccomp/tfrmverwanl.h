#pragma once

#include "module/positioneditor.h"

namespace dvl::exciseaccomp {

/// The item window "Verwaltungsdokument - Positionen": boxes 18 to 22 of the
/// entry window's current item; closing it stores the item.
class TfrmVerwAnl : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmVerwAnl(db::Table &positions, QWidget *parent = nullptr);
};

} // namespace dvl::exciseaccomp
