#pragma once

#include "declaration/formboxes.h"
#include "module/entrywindow.h"
#include "module/positioneditor.h"

#include <QMap>

class QCheckBox;
class QLineEdit;
class QScrollArea;

namespace dvl::ausfuhr {

/// The entry window of the export declaration: the first sheet of the single
/// administrative document in one scroll box, the goods items as a grid with
/// a navigator over the item window, and boxes 3 and 5 kept with the items.
class Tfrmausfuhranmeldung : public module::EntryWindow {
    Q_OBJECT
public:
    explicit Tfrmausfuhranmeldung(module::ModuleContext &context, QWidget *parent = nullptr);

    module::PositionEditor &items() { return *m_items; }

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;
    QCheckBox *DBCheckbox1 = nullptr; ///< `F44_A_6`, hidden
    QLineEdit *F44_A_7 = nullptr;
    QLineEdit *F44_A_8 = nullptr;

    /// The hidden box on `F44_A_6`: checked disables lines 3 and 4 of the
    /// document's box 44, unchecked enables them. Their texts stay.
    void DBCheckbox1Click();

protected:
    void afterFormCreate() override;

private:
    void buildForm(QWidget *sheet);
    void showCountBoxes();

    declaration::CountEdits m_countEdits;

    module::PositionEditor *m_items = nullptr;
    QLineEdit *m_firstEdit = nullptr;
};

} // namespace dvl::ausfuhr
