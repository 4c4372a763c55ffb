#pragma once

#include "declaration/boxedits.h"
#include "module/entrywindow.h"
#include "module/positioneditor.h"

#include <QMap>

class QCheckBox;
class QLineEdit;
class QScrollArea;

namespace dvl::einfuhr {

/// The entry window of the import declaration: the main sheet of the single
/// administrative document in one scroll box, the goods items as a grid with
/// a navigator over the item window, and boxes 3 and 5 kept with the items.
class TfrmEinfuhr : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmEinfuhr(module::ModuleContext &context, QWidget *parent = nullptr);

    module::PositionEditor &items() { return *m_items; }

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;
    QCheckBox *DBCheckBox1 = nullptr; ///< `F44_10`: "j" ticked, "n" not
    /// The edits of boxes 3 and 5, by field.
    declaration::CountEdits countEdits;

protected:
    void afterFormCreate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm(QWidget *sheet);
    void showCountBoxes();

    module::PositionEditor *m_items = nullptr;
    QLineEdit *m_firstEdit = nullptr;
};

} // namespace dvl::einfuhr
