#pragma once

#include "declaration/boxedits.h"
#include "module/entrywindow.h"
#include "module/positioneditor.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace dvl::statisticdecl {

/// The entry window: the header with the items as a grid and navigator, the
/// count of items (kept by the program) and the window's total of the
/// statistical values on the main page; the summaries of the continuation
/// sheet on the second page.
class TfrmZollAnm : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmZollAnm(module::ModuleContext &context);

    module::PositionEditor &items() { return *m_items; }

    QTabWidget *PageControl1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;
    QLineEdit *Z4_1 = nullptr;  ///< "Zahl der Pos.": shown only, the program writes it
    QLineEdit *Edit1 = nullptr; ///< "Gesamtsumme": shown only, never stored
    QCheckBox *DBCheckBox4 = nullptr;

    /// After a navigator press: the count brought up to date where an older
    /// document left it behind, and the window's total recomputed.
    void DBNavigator1Click(module::NavButton button);

protected:
    void afterFormCreate() override;

private:
    QWidget *buildMain();
    QWidget *buildSummaries();
    void showCount();

    module::PositionEditor *m_items = nullptr;
    declaration::CountEdits m_countEdits;
};

} // namespace dvl::statisticdecl
