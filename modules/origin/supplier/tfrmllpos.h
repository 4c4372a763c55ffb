#pragma once

#include "module/positioneditor.h"

class QLineEdit;

namespace dvl::supplier {

/// The position dialog: the goods text of the entry window's current position.
class TfrmLLPos : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmLLPos(db::Table &positions, QWidget *parent = nullptr);

    QLineEdit *Bezeichnung = nullptr;
};

} // namespace dvl::supplier
