/*
 * Builds box 31 from its description: one PositionEditor makes both the grid and the buttons, so
 * both work on the same positions table.
 */
#include "declaration/goodsbox.h"

#include "ui/formsheet.h"

namespace dvl::declaration {

QVector<grid::TColumn> markColumns(const QString &positionField, const QString &positionTitle) {
    QVector<grid::TColumn> columns = {{.FieldName = positionField, .Title = positionTitle}};
    for (int line = 1; line <= 9; ++line)
        columns.append({.FieldName = QStringLiteral("F31_%1").arg(line),
                        .Title = QStringLiteral("Zeichen u. Nummern - Container Nr - Anz. u. Art")});
    return columns;
}

GoodsControls addGoodsBox(QWidget *window, QWidget *sheet, db::Table &positions, const GoodsBox &box,
                          const QFont &titleFont) {
    const QRect &f = box.frame;
    ui::addFormBox(sheet, QStringLiteral("31 Packstücke und Warenbezeichnung"), f, titleFont);
    GoodsControls c;
    module::PositionEditorOptions options = box.options;
    // Set on a copy, so the Insert key adds items whatever the box's own options say.
    options.insertKeyAdds = true;
    c.items = new module::PositionEditor(positions, window, box.fields, options);
    // The grid hangs from the frame's top, the buttons from its bottom. The grid covers top + 20
    // to top + 205 and the buttons start at top + height - 31, so a frame under 237 high makes
    // them overlap.
    c.grid = c.items->makeGrid(sheet, {f.left() + 6, f.top() + 20, f.width() - 12, 186}, box.columns);
    c.navigator = c.items->makeNavigator(sheet, {f.left() + 6, f.bottom() - 30, 245, 25});
    c.items->setItemWindow(box.itemWindow);
    return c;
}

} // namespace dvl::declaration
