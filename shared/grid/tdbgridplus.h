#pragma once

#include "grid/dbgridmodel.h"

#include <QFlags>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTableView>

class QAbstractButton;

namespace dvl::grid {

/// Modifier keys of a title click.
enum class NativeClickKey { ncssShift = 0x1, ncssCtrl = 0x2, ncssAlt = 0x4 };
/// The modifier combination with which a title click keeps the table view's
/// own title-click behaviour instead of becoming a column click.
Q_DECLARE_FLAGS(TdbeNativeClick, NativeClickKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(TdbeNativeClick)

/// Whether memo fields are drawn as wrapped text.
enum class TgedmMemo { gedmNo, gedmYes };
/// How picture fields are drawn: fitted into the cell keeping their shape
/// (gedgAdjust) or stretched over it (the other two).
enum class TgedmGraphic { gedgNo, gedgStretch, gedgAdjust };

/// State of a cell being drawn.
enum class GridDrawFlag { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
Q_DECLARE_FLAGS(TGridDrawState, GridDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

/// Turns keyboard modifiers into the NativeClick form (other flags ignored).
TdbeNativeClick nativeClickOf(Qt::KeyboardModifiers modifiers);

/// Rounds to the nearest whole number, halves to the even neighbour.
int roundHalfEven(double value);

/// Where a picture of that size goes in a cell when fitted: scaled by the
/// smaller of the width and height ratios (0 for an empty picture), rounded
/// half to even, centred with whole-pixel halves of the free space.
QRect fitPictureRect(const QSize &picture, const QRect &cell);

/// The data grid of the suite: a table view over a db::Table whose current row
/// follows the table's current record and back. It adds column clicks on the
/// titles (with a modifier combination that keeps the view's own title click),
/// one row height for all data rows with a title row sized to its font, drawing
/// of memo and picture fields, and record stepping with the mouse wheel. Rows
/// are never added or deleted through the grid.
///
/// Raw cell coordinates (MouseToCell, the pending title click) count the title
/// row as row 0 and the indicator column, when shown, as column 0; data columns
/// passed to the events count from 0, the indicator as -1.
class TDBGridPlus : public QTableView {
    Q_OBJECT
public:
    explicit TDBGridPlus(QWidget *parent = nullptr);
    ~TDBGridPlus() override;

    /// The table shown (the grid's data source); nullptr for none.
    void setDataSource(db::Table *table);
    db::Table *DataSource() const { return m_model->table(); }
    void setColumns(const QVector<TColumn> &columns);
    QVector<TColumn> Columns() const { return m_model->columns(); }
    DBGridModel *gridModel() const { return m_model; }

    TdbeNativeClick NativeClick() const { return FNativeClick; }
    void setNativeClick(TdbeNativeClick value) { FNativeClick = value; }
    TgedmMemo DrawMemo() const { return FDrawMemo; }
    void setDrawMemo(TgedmMemo value);
    TgedmGraphic DrawGraphic() const { return FDrawGraphic; }
    void setDrawGraphic(TgedmGraphic value);
    /// Height of every data row; setting it (0 keeps the present one) also
    /// sizes the title row to the title font's text height of "Wg" plus 4.
    int DefaultRowHeight() const { return FNewDefaultRowHeight; }
    void setDefaultRowHeight(int height);
    bool RowSizingAllowed() const { return FRowSizingAllowed; }
    void setRowSizingAllowed(bool allowed);
    /// Whether the grid draws each cell's text itself before OnDrawColumnCell.
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void setDefaultDrawing(bool on);
    /// The indicator column left of the data (marks the current record).
    bool indicatorShown() const;
    void setIndicatorShown(bool on);
    bool titlesShown() const;
    void setTitlesShown(bool on);
    void setTitleFont(const QFont &font);
    QFont titleFont() const;
    /// Width of the lines between cells; 0 draws none.
    int GridLineWidth() const { return showGrid() ? 1 : 0; }
    void setGridLineWidth(int width) { setShowGrid(width > 0); }

    /// Data column of the current cell, -1 without one.
    int CurrentColumn() const;
    /// Raw row of the current record and of the first visible data row.
    int Row() const;
    int TopRow() const;

    /// Raw cell under a point in the grid's coordinates; -1 where there is none.
    virtual void MouseToCell(int X, int Y, int &Column, int &Row) const;
    /// Whether a data cell is drawn highlighted: selected, as OnChangeDrawing may change it.
    virtual bool HighlightCell(int DataCol, int DataRow, const QString &Value, TGridDrawState State);
    /// Standard width of a column: the field's display width or the title's, whichever is wider.
    int DefaultColumnWidth(int column) const;
    /// Takes the text of an open cell editor into the table's record buffer.
    void UpdateData();

Q_SIGNALS:
    /// A completed title click (press and release on the same title).
    void OnColumnClick(int Column, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnColumnLeftClick(int Column, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnColumnRightClick(int Column, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnColumnMiddleClick(int Column, Qt::KeyboardModifiers Shift, int X, int Y);
    /// A title click with the NativeClick modifiers: the view's own title click.
    void OnTitleClick(int Column);
    /// May change whether a cell is drawn highlighted.
    void OnChangeDrawing(int DataCol, int DataRow, dvl::grid::TGridDrawState State, bool &Highlighted);
    /// After the grid's own drawing of a cell; a handler may draw the cell itself.
    void OnDrawColumnCell(QPainter *Canvas, const QRect &Rect, int DataCol, int DataRow,
                          const dvl::grid::TColumn &Column, dvl::grid::TGridDrawState State);
    void OnMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    /// A press anywhere on the grid; true when the press is taken as the start
    /// of a column click and not passed on to the view.
    virtual bool MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    /// The user resized a row: the first row that differs sets the height of all.
    virtual void RowHeightsChanged();
    /// Applies the remembered row height again after a change of layout or font.
    virtual void LayoutChanged();
    /// Draws memo and picture fields, then fires OnDrawColumnCell.
    virtual void DrawColumnCell(QPainter *painter, const QRect &rect, int DataCol, int DataRow,
                                const TColumn &column, TGridDrawState State);
    /// Fills the cell and writes its text (when DefaultDrawing is on).
    virtual void DefaultDrawColumnCell(QPainter *painter, const QRect &rect, int DataCol, int DataRow,
                                       TGridDrawState State);
    virtual void DoOnColumnClick(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                 int Y);
    virtual void DoOnColumnLeftClick(int Index, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void DoOnColumnRightClick(int Index, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void DoOnColumnMiddleClick(int Index, Qt::KeyboardModifiers Shift, int X, int Y);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void changeEvent(QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class GridDelegate;
    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);
    void applyRowHeight();
    void applyColumnWidths();
    void syncToTable();
    void tableMoved();
    void reportPostFailure();
    void clearPendingClick();

    int FColumnClick = -1;
    bool FColumnClickControl = false;
    Qt::MouseButton FButton = Qt::NoButton;
    Qt::KeyboardModifiers FShiftState;
    TdbeNativeClick FNativeClick;
    TgedmMemo FDrawMemo = TgedmMemo::gedmYes;
    TgedmGraphic FDrawGraphic = TgedmGraphic::gedgAdjust;
    int FNewDefaultRowHeight = 0;
    bool FRowSizingAllowed = false;

    DBGridModel *m_model = nullptr;
    bool m_defaultDrawing = true;
    bool m_syncing = false;
    bool m_applyingHeights = false;
    QPointer<QWidget> m_editor;
    // The widget whose press became a pending column click: its release is
    // taken as well, so the view never sees half a click.
    QPointer<QObject> m_takenPress;
    QAbstractButton *m_cornerButton = nullptr;
};

} // namespace dvl::grid
