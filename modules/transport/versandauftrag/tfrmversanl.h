#pragma once

#include "module/positioneditor.h"

namespace dvl::versandauftrag {

/// The item window "Positionen": one position of the order; closing it
/// stores the position with the order's totals.
class TfrmVersAnl : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmVersAnl(db::Table &positions, QWidget *parent = nullptr);
};

} // namespace dvl::versandauftrag
