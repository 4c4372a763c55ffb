#pragma once

#include "module/entrywindow.h"
#include "module/positioneditor.h"

class QScrollArea;

namespace dvl::exciseaccomp {

/// The entry window "Begleitendes Verwaltungsdokument": the form in one
/// scroll box, boxes 1 to 17, the items (boxes 18 to 22) as a grid with a
/// navigator, then boxes 23, 24 and A.
class TfrmVerw : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmVerw(module::ModuleContext &context);

    module::PositionEditor &positionEditor() { return *m_items; }

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;

private:
    module::PositionEditor *m_items = nullptr;
    QWidget *m_firstEdit = nullptr;
};

} // namespace dvl::exciseaccomp
