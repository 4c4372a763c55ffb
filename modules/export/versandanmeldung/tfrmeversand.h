#pragma once

#include "declaration/boxedits.h"
#include "module/entrywindow.h"
#include "module/positioneditor.h"

#include <QMap>

class QLineEdit;
class QScrollArea;

namespace dvl::versand {

/// The entry window of the transit declaration: the first sheet of the
/// single administrative document in one scroll box, the goods items as a
/// grid with seven item buttons over the item window, and boxes 3 and 5 kept
/// with the items.
class TfrmEversand : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmEversand(module::ModuleContext &context, QWidget *parent = nullptr);

    module::PositionEditor &items() { return *m_items; }

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;

protected:
    void afterFormCreate() override;

private:
    void buildForm(QWidget *sheet);
    void showCountBoxes();
    /// After each item button: the boxes for the items stored now, and the
    /// document's pending edits, stored at once.
    void keepDocument(module::NavButton which);

    declaration::CountEdits m_countEdits;
    module::PositionEditor *m_items = nullptr;
    QLineEdit *m_firstEdit = nullptr;
};

} // namespace dvl::versand
