#pragma once

#include "module/positioneditor.h"

namespace dvl::rcn1 {

/// The item window "CMR - Frachtbrief Positionen": one goods position with
/// box 6 and boxes 10 to 12; closing it stores the position.
class TfrmRcn1FOLG : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmRcn1FOLG(db::Table &positions, QWidget *parent = nullptr);
};

} // namespace dvl::rcn1
