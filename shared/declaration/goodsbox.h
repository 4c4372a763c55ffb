#pragma once

#include "grid/tdbgridplus.h"
#include "module/positioneditor.h"

#include <QRect>
#include <QVector>

class QFont;

namespace dvl::declaration {

/// Box 31 of a declaration's form: the goods items as a grid over the item
/// window, with the item buttons below it.
struct GoodsBox {
    QRect frame;
    QVector<grid::TColumn> columns;
    module::PositionFields fields;
    module::PositionEditorOptions options = {};
    module::ItemWindowFactory itemWindow;
};

struct GoodsControls {
    module::PositionEditor *items = nullptr;
    grid::TDBGridPlus *grid = nullptr;
    module::PositionNavigator *navigator = nullptr;
};

/// Columns of the grid: the item number, then the nine lines of box 31
/// (`F31_1` to `F31_9`), each titled "Zeichen u. Nummern - Container Nr - Anz. u. Art".
QVector<grid::TColumn> markColumns(const QString &positionField, const QString &positionTitle);

/// Puts the box on the sheet: its frame and title, the grid, the buttons
/// (which take no focus: from the keyboard, Insert on the grid adds an item).
GoodsControls addGoodsBox(QWidget *window, QWidget *sheet, db::Table &positions, const GoodsBox &box,
                          const QFont &titleFont);

} // namespace dvl::declaration
