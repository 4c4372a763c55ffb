#pragma once

#include "module/entrywindow.h"
#include "module/positioneditor.h"

class QLineEdit;
class QScrollArea;

namespace dvl::versandauftrag {

/// The entry window "Versandauftrag": the form in one scroll box, the
/// positions as a grid with a navigator, their totals kept in the order.
class Tfrmvers : public module::EntryWindow {
    Q_OBJECT
public:
    explicit Tfrmvers(module::ModuleContext &context);

    module::PositionEditor &positionEditor() { return *m_items; }

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;

private:
    /// After the navigator's Insert, Edit and Delete: the totals as the positions give them.
    void DBNavigator1Click(module::NavButton which);
    /// Shows the totals as the order's row holds them (only the positions write them).
    void showTotals();

    module::PositionEditor *m_items = nullptr;
    QVector<QLineEdit *> m_totals;
    QWidget *m_firstEdit = nullptr;
};

} // namespace dvl::versandauftrag
