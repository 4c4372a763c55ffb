#pragma once

#include "module/entrywindow.h"
#include "module/positioneditor.h"

class QCheckBox;
class QLineEdit;
class QScrollArea;
class QTabWidget;

namespace dvl::supplementdecl {

/// The entry window: the header on the main page with the items as a grid
/// and navigator and the stored total `Summe`, the summaries of the
/// continuation sheet on the second page.
class TfrmErgZoll : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmErgZoll(module::ModuleContext &context);

    module::PositionEditor &items() { return *m_items; }

    QTabWidget *PageControl1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;
    QLineEdit *Summe = nullptr; ///< shown only: the program writes it
    QCheckBox *DBCheckBox1 = nullptr, *DBCheckBox2 = nullptr, *DBCheckBox3 = nullptr, *DBCheckBox4 = nullptr,
              *DBCheckBox5 = nullptr;
    QLineEdit *S6_5 = nullptr, *S6_6 = nullptr;

    /// `S6_7` set: the second signature line is not typed.
    void DBCheckBox5Click();
    /// After a navigator press: the message for each item whose value is no number.
    void DBNavigator1Click(module::NavButton button);

private:
    QWidget *buildMain();
    QWidget *buildSummaries();
    void showSumme();

    module::PositionEditor *m_items = nullptr;
};

} // namespace dvl::supplementdecl
