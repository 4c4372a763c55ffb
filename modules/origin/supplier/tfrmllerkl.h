#pragma once

#include "module/entrywindow.h"
#include "module/positioneditor.h"
#include "supplierdef.h"

class QScrollArea;

namespace dvl::supplier {

/// The entry window of both supplier declarations: one scroll box that
/// imitates the declaration, its statements as labels with the fields between
/// them, and the goods positions as a grid with a navigator.
class TfrmLLErkl : public module::EntryWindow {
    Q_OBJECT
public:
    TfrmLLErkl(module::ModuleContext &context, const SupplierVariant &variant);
    /// The window of the program the context runs.
    explicit TfrmLLErkl(module::ModuleContext &context);

    const SupplierVariant &variant() const { return m_variant; }
    module::PositionEditor &positionEditor() { return *m_positions; }

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;

private:
    const SupplierVariant &m_variant;
    module::PositionEditor *m_positions = nullptr;
    QWidget *m_firstEdit = nullptr;
};

} // namespace dvl::supplier
