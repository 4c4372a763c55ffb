#pragma once

#include "module/positions.h"
#include "module/printwindowbase.h"

#include <memory>

namespace dvl::rcn1 {

/// The print window "CMR - Druck": after one prompt every copy prints the
/// whole note, one job a sheet, eleven positions to a sheet, every sheet with
/// all header boxes.
class TfrmRcn1_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmRcn1_d(module::ModuleContext &context, QWidget *parent = nullptr);
    ~TfrmRcn1_d() override;

    static const print::PrintWindowDef &windowDef();

    /// The note's positions in the window's own table.
    module::PositionList &items() { return *m_items; }

private:
    std::unique_ptr<module::PositionList> m_items;
};

} // namespace dvl::rcn1
