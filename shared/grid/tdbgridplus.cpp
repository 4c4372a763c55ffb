/*
 * Shows a db::Table in a QTableView with an indicator column, clickable titles, pictures and its
 * own cell drawing. An event filter maps the mouse events of cells, titles, indicator and corner
 * to grid coordinates and feeds MouseDown(), MouseMove() and MouseUp(), which make column clicks
 * of them. Current cell and current record follow each other: currentChanged() moves the table,
 * syncToTable() moves the view, and m_syncing keeps the two from calling each other in a circle.
 * The delegate paints through paintCell() and notes the open editor in m_editor, so that it can be
 * committed or dropped when the record changes.
 */
#include "grid/tdbgridplus.h"

#include "ui/messages.h"

#include <cmath>
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace dvl::grid {

// Only Shift, Ctrl and Alt are carried over; other modifiers, such as the keypad flag, are left
// out and so do not disturb the comparison with FNativeClick in MouseDown().
TdbeNativeClick nativeClickOf(Qt::KeyboardModifiers modifiers) {
    TdbeNativeClick result;
    if (modifiers & Qt::ShiftModifier) result |= NativeClickKey::ncssShift;
    if (modifiers & Qt::ControlModifier) result |= NativeClickKey::ncssCtrl;
    if (modifiers & Qt::AltModifier) result |= NativeClickKey::ncssAlt;
    return result;
}

// Rounds to the nearest whole number, an exact half to the even neighbour: 2.5 gives 2, 3.5 gives
// 4. As floor() goes downwards, negative values follow the same rule: -2.5 has down = -3, which is
// odd, and gives -2.
int roundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return int(down) + 1;
    if (rest < 0.5) return int(down);
    return std::fmod(down, 2.0) == 0.0 ? int(down) : int(down) + 1;
}

// Scales by the smaller of the two ratios, so the whole picture fits and keeps its proportions,
// then centres it. A 200 x 100 picture in a 50 x 50 cell has ratios 0.25 and 0.5 and becomes 50 x
// 25, set 12 pixels below the cell's top. Small pictures are enlarged. A picture without width or
// height gives ratio 0 and an empty rectangle, which the caller has to test for.
QRect fitPictureRect(const QSize &picture, const QRect &cell) {
    const double byWidth = picture.width() > 0 ? double(cell.width()) / picture.width() : 0.0;
    const double byHeight = picture.height() > 0 ? double(cell.height()) / picture.height() : 0.0;
    const double ratio = qMin(byWidth, byHeight);
    const int w = roundHalfEven(picture.width() * ratio);
    const int h = roundHalfEven(picture.height() * ratio);
    return QRect(cell.left() + (cell.width() - w) / 2, cell.top() + (cell.height() - h) / 2, w, h);
}

namespace {

/// A picture held in a cell's value, null when the value is no picture.
QImage pictureOf(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::QImage:
        return value.value<QImage>();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        // The picture format is recognised from the bytes; bytes that are no readable picture give
        // a null image.
        return QImage::fromData(value.toByteArray());
    default:
        return {};
    }
}

// Judges by the value's type alone: a byte array counts as a picture even if pictureOf() then
// returns a null image for it.
bool isPicture(const QVariant &value) {
    const int type = value.metaType().id();
    return type == QMetaType::QImage || type == QMetaType::QPixmap || type == QMetaType::QByteArray;
}

/// The indicator column: marks the current record (an arrow while browsing,
/// a bar while it is being edited).
class GridIndicator : public QHeaderView {
public:
    explicit GridIndicator(TDBGridPlus *grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid) {}

protected:
    // Asks the table for its position and state on each paint and keeps nothing itself. A moved
    // record or a changed state therefore shows only once the header's viewport is updated, which
    // the grid does in currentChanged(), syncToTable() and on stateChanged.
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override {
        painter->save();
        painter->fillRect(rect, palette().button());
        painter->setPen(palette().color(QPalette::Dark));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        const db::Table *table = m_grid->DataSource();
        if (table && table->isOpen() && logicalIndex == table->recNo()) {
            painter->setPen(palette().color(QPalette::ButtonText));
            painter->setBrush(palette().color(QPalette::ButtonText));
            const QPoint c = rect.center();
            if (table->isEditing()) {
                painter->drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);
                painter->drawLine(c.x() - 2, c.y() - 4, c.x() + 2, c.y() - 4);
                painter->drawLine(c.x() - 2, c.y() + 4, c.x() + 2, c.y() + 4);
            } else {
                const QPoint arrow[3] = {{c.x() - 2, c.y() - 4}, {c.x() + 2, c.y()}, {c.x() - 2, c.y() + 4}};
                painter->drawPolygon(arrow, 3);
            }
        }
        painter->restore();
    }

private:
    TDBGridPlus *m_grid;
};

} // namespace

/// Draws every cell through the grid and edits text, number and drop-down cells.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TDBGridPlus *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        m_grid->paintCell(painter, option, index);
    }

    // A pick list decides before the field type, so a number column with choices gets a drop-down
    // and no validator.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override {
        const DBGridModel *model = m_grid->gridModel();
        const TColumn column = model->column(index.column());
        QWidget *editor;
        if (!column.PickList.isEmpty()) {
            auto *combo = new QComboBox(parent);
            combo->addItems(column.PickList);
            combo->setFrame(false);
            editor = combo;
        } else {
            auto *edit = new QLineEdit(parent);
            edit->setFrame(false);
            if (model->isIntegerColumn(index.column())) {
                // Number cells take whole numbers only.
                static const QRegularExpression wholeNumber(QStringLiteral("[-+]?\\d{0,10}"));
                // Ten digits are enough for the largest int, 2147483647. A larger entry such as
                // 9999999999 can still be typed here; parseWholeNumber() refuses it when the cell
                // is stored.
                edit->setValidator(new QRegularExpressionValidator(wholeNumber, edit));
            } else if (const db::Field *f = model->field(index.column());
                       f && f->type == db::FieldType::String && f->size > 0) {
                edit->setMaxLength(f->size);
            }
            editor = edit;
        }
        // The grid needs the open editor in UpdateData(), to commit it before a wheel step, and in
        // syncToTable(), to drop it when the table has moved by itself.
        m_grid->m_editor = editor;
        return editor;
    }

    // The choice is looked up without regard to case. A value missing from the pick list gives
    // index -1, so the drop-down opens with nothing chosen.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(text);
    }

    // Writes only when the text differs from the cell's, so opening and leaving an editor does not
    // touch the record. A drop-down with nothing chosen is skipped as well, which keeps a stored
    // value that is not in the list.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (combo->currentIndex() >= 0 && combo->currentText() != index.data(Qt::EditRole).toString())
                model->setData(index, combo->currentText());
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            if (edit->text() != index.data(Qt::EditRole).toString()) model->setData(index, edit->text());
        }
    }

private:
    TDBGridPlus *m_grid;
};

TDBGridPlus::TDBGridPlus(QWidget *parent) : QTableView(parent), m_model(new DBGridModel(this)) {
    // The indicator has to replace the standard header before the settings below, since size,
    // resize mode, event filter and connections belong to the header object installed at that
    // moment.
    setVerticalHeader(new GridIndicator(this));
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);

    QHeaderView *titles = horizontalHeader();
    titles->setHighlightSections(false);
    titles->setSectionsMovable(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setMinimumSectionSize(5);
    // The header itself is watched for font changes, its viewport for the mouse, as Qt delivers
    // mouse events to the viewport.
    titles->installEventFilter(this);
    titles->viewport()->installEventFilter(this);
    connect(titles, &QHeaderView::sectionClicked, this, &TDBGridPlus::OnTitleClick);

    QHeaderView *indicator = verticalHeader();
    indicator->setFixedWidth(11);
    indicator->setHighlightSections(false);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->viewport()->installEventFilter(this);
    // Resizing done by applyRowHeight() sends this signal too; the flag lets only other changes,
    // such as a dragged row border, set a new common height.
    connect(indicator, &QHeaderView::sectionResized, this, [this] {
        if (!m_applyingHeights) RowHeightsChanged();
    });
    // A press on the indicator goes to that record and keeps the current column, or takes the
    // first one when there is no current cell.
    connect(indicator, &QHeaderView::sectionPressed, this,
            [this](int row) { setCurrentIndex(m_model->index(row, qMax(0, CurrentColumn()))); });

    viewport()->installEventFilter(this);
    m_cornerButton = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_cornerButton) m_cornerButton->installEventFilter(this);

    // Connected after setModel(), so the view and its headers have already handled the reset when
    // this runs. The reset has cleared the current cell and the sections, hence heights, widths
    // and the position of the record are set again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        LayoutChanged();
        applyColumnWidths();
        syncToTable();
    });
    FNewDefaultRowHeight = indicator->defaultSectionSize();
    applyRowHeight();
}

TDBGridPlus::~TDBGridPlus() = default;

void TDBGridPlus::setDataSource(db::Table *table) {
    // Without this the former table would go on moving the current cell of this grid.
    if (db::Table *old = m_model->table()) disconnect(old, nullptr, this, nullptr);
    // Resets the model, and through the modelReset handler the grid already lays itself out and
    // goes to the new table's record here.
    m_model->setTable(table);
    if (table) {
        // The model re-reads first (it connected first), then the grid follows the record.
        connect(table, &db::Table::recordChanged, this, &TDBGridPlus::tableMoved);
        connect(table, &db::Table::stateChanged, this, [this] { verticalHeader()->viewport()->update(); });
    }
}

void TDBGridPlus::setColumns(const QVector<TColumn> &columns) {
    m_model->setColumns(columns);
}

void TDBGridPlus::setDrawMemo(TgedmMemo value) {
    FDrawMemo = value;
    viewport()->update();
}

void TDBGridPlus::setDrawGraphic(TgedmGraphic value) {
    FDrawGraphic = value;
    viewport()->update();
}

// Zero or a negative height keeps the default in force and merely applies it again.
void TDBGridPlus::setDefaultRowHeight(int height) {
    if (height <= 0)
        height = FNewDefaultRowHeight > 0 ? FNewDefaultRowHeight : verticalHeader()->defaultSectionSize();
    FNewDefaultRowHeight = height;
    applyRowHeight();
}

// Gives all rows the height FNewDefaultRowHeight and fits the title line to its font.
// m_applyingHeights stays set throughout, because each resized section would otherwise call
// RowHeightsChanged() and start this again.
void TDBGridPlus::applyRowHeight() {
    m_applyingHeights = true;
    QHeaderView *rows = verticalHeader();
    // The header does not make sections smaller than its minimum, so the minimum is lowered first
    // when the wanted height lies below it.
    if (rows->minimumSectionSize() > FNewDefaultRowHeight)
        rows->setMinimumSectionSize(qMax(1, FNewDefaultRowHeight));
    rows->setDefaultSectionSize(FNewDefaultRowHeight);
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (rows->sectionSize(r) != FNewDefaultRowHeight) rows->resizeSection(r, FNewDefaultRowHeight);
    if (titlesShown()) {
        // The text height of "Wg" is the font's full cell height (ascent and descent).
        const int titleHeight = QFontMetrics(titleFont()).height() + 4;
        horizontalHeader()->setFixedHeight(titleHeight);
    }
    m_applyingHeights = false;
    viewport()->update();
}

void TDBGridPlus::setRowSizingAllowed(bool allowed) {
    FRowSizingAllowed = allowed;
    // Fixed only stops the user from dragging; applyRowHeight() can still resize the rows.
    verticalHeader()->setSectionResizeMode(allowed ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TDBGridPlus::setDefaultDrawing(bool on) {
    m_defaultDrawing = on;
    viewport()->update();
}

bool TDBGridPlus::indicatorShown() const {
    return !verticalHeader()->isHidden();
}

void TDBGridPlus::setIndicatorShown(bool on) {
    verticalHeader()->setHidden(!on);
}

bool TDBGridPlus::titlesShown() const {
    return !horizontalHeader()->isHidden();
}

void TDBGridPlus::setTitlesShown(bool on) {
    horizontalHeader()->setHidden(!on);
    // The title height is set only while the titles are shown, so it has to be caught up on when
    // they appear.
    LayoutChanged();
}

void TDBGridPlus::setTitleFont(const QFont &font) {
    // The header's font change comes back through eventFilter(), which then fits the heights; no
    // call is needed here.
    horizontalHeader()->setFont(font);
}

QFont TDBGridPlus::titleFont() const {
    return horizontalHeader()->font();
}

int TDBGridPlus::CurrentColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

// Counts in grid rows, where a shown title line is row 0: record 0 is row 1 with titles and row 0
// without. A closed or missing table gives -1.
int TDBGridPlus::Row() const {
    const db::Table *table = DataSource();
    const int row = table && table->isOpen() ? table->recNo() : -1;
    return row < 0 ? -1 : row + (titlesShown() ? 1 : 0);
}

int TDBGridPlus::TopRow() const {
    const int row = rowAt(0);
    return row < 0 ? -1 : row + (titlesShown() ? 1 : 0);
}

// Takes grid coordinates and returns grid cells, in which the title line is row 0 and the
// indicator column 0, each only while shown. With both shown, the first field of the first record
// is Column 1, Row 1; with both hidden it is 0, 0. Row and Column are found independently, and
// each stays -1 where the point meets nothing, such as below the last record.
void TDBGridPlus::MouseToCell(int X, int Y, int &Column, int &Row) const {
    Column = -1;
    Row = -1;
    const QRect data = viewport()->geometry();
    const QRect titles = horizontalHeader()->geometry();
    const QRect indicator = verticalHeader()->geometry();
    // The visibility test comes first because a hidden header may still have a geometry.
    if (titlesShown() && Y >= titles.top() && Y <= titles.bottom()) {
        Row = 0;
    } else if (Y >= data.top() && Y <= data.bottom()) {
        const int r = rowAt(Y - data.top());
        if (r >= 0) Row = r + (titlesShown() ? 1 : 0);
    }
    if (indicatorShown() && X >= indicator.left() && X <= indicator.right()) {
        Column = 0;
    } else if (X >= data.left() && X <= data.right()) {
        const int c = columnAt(X - data.left());
        if (c >= 0) Column = c + (indicatorShown() ? 1 : 0);
    }
}

void TDBGridPlus::clearPendingClick() {
    FColumnClickControl = false;
    FColumnClick = -1;
}

// Returns true when the press on a title is taken for the grid's own column click. The filter then
// withholds it from the header, and OnMouseDown is not sent. A press whose modifiers equal
// FNativeClick exactly goes on to the header instead, which reports it through sectionClicked as
// OnTitleClick.
bool TDBGridPlus::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    int column, row;
    MouseToCell(X, Y, column, row);
    if (titlesShown() && row == 0 && column >= 0) {
        if (nativeClickOf(Shift) != FNativeClick) {
            FColumnClick = column;
            FColumnClickControl = true;
            // Button and modifiers are kept from the press, since keys may be let go before the
            // release.
            FButton = Button;
            FShiftState = Shift;
            return true;
        }
    } else {
        clearPendingClick();
    }
    Q_EMIT OnMouseDown(Button, Shift, X, Y);
    return false;
}

void TDBGridPlus::MouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_EMIT OnMouseMove(Shift, X, Y);
    if (!FColumnClickControl) return;
    int column, row;
    MouseToCell(X, Y, column, row);
    // Leaving the pressed title gives up the click for good; coming back with the button still
    // down does not revive it.
    if (row != 0 || column != FColumnClick) clearPendingClick();
}

void TDBGridPlus::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_EMIT OnMouseUp(Button, Shift, X, Y);
    if (!FColumnClickControl) return;
    int column, row;
    MouseToCell(X, Y, column, row);
    if (row == 0 && column == FColumnClick) {
        // Turns the grid column into an index into the columns: with the indicator shown, column 3
        // gives index 2, and the corner above the indicator gives -1.
        const int index = column - (indicatorShown() ? 1 : 0);
        // The general click goes out first, then the one for the button. The second is chosen by
        // the button of the press, and both carry the modifiers of the press.
        DoOnColumnClick(index, Button, FShiftState, X, Y);
        switch (FButton) {
        case Qt::LeftButton:
            DoOnColumnLeftClick(index, FShiftState, X, Y);
            break;
        case Qt::RightButton:
            DoOnColumnRightClick(index, FShiftState, X, Y);
            break;
        case Qt::MiddleButton:
            DoOnColumnMiddleClick(index, FShiftState, X, Y);
            break;
        default:
            break;
        }
    }
    clearPendingClick();
}

void TDBGridPlus::DoOnColumnClick(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                  int Y) {
    Q_EMIT OnColumnClick(Index, Button, Shift, X, Y);
}

void TDBGridPlus::DoOnColumnLeftClick(int Index, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_EMIT OnColumnLeftClick(Index, Shift, X, Y);
}

void TDBGridPlus::DoOnColumnRightClick(int Index, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_EMIT OnColumnRightClick(Index, Shift, X, Y);
}

void TDBGridPlus::DoOnColumnMiddleClick(int Index, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_EMIT OnColumnMiddleClick(Index, Shift, X, Y);
}

// Sees the events of the four mouse areas before they handle them themselves. Positions are mapped
// to the grid first, as each area counts from its own corner while MouseToCell() expects one
// common origin.
bool TDBGridPlus::eventFilter(QObject *watched, QEvent *event) {
    const bool mouseSource = watched == viewport() || watched == horizontalHeader()->viewport() ||
                             watched == verticalHeader()->viewport() ||
                             (m_cornerButton && watched == m_cornerButton);
    if (mouseSource) {
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The second press of a double click arrives as its own event type; handling it like a
        // press makes two quick clicks on a title count as two.
        case QEvent::MouseButtonDblClick: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = widget->mapTo(this, me->position().toPoint());
            if (MouseDown(me->button(), me->modifiers(), p.x(), p.y())) {
                // Remembers where the taken press happened, so that the moves and the release
                // belonging to it are withheld as well; the header would otherwise get a release
                // without its press.
                m_takenPress = watched;
                return true;
            }
            m_takenPress = nullptr;
            break;
        }
        case QEvent::MouseMove: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = widget->mapTo(this, me->position().toPoint());
            MouseMove(me->modifiers(), p.x(), p.y());
            if (m_takenPress == watched) return true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = widget->mapTo(this, me->position().toPoint());
            MouseUp(me->button(), me->modifiers(), p.x(), p.y());
            if (m_takenPress == watched) {
                m_takenPress = nullptr;
                return true;
            }
            break;
        }
        case QEvent::Wheel:
            // Over the titles and the indicator the wheel steps records too.
            if (watched != viewport()) {
                wheelEvent(static_cast<QWheelEvent *>(event));
                return true;
            }
            break;
        default:
            break;
        }
    } else if (watched == horizontalHeader() && event->type() == QEvent::FontChange) {
        LayoutChanged();
    }
    return QTableView::eventFilter(watched, event);
}

// Carries the height of one resized row over to all: with a default of 20 and row 3 dragged to 30,
// row 3 is the first to differ and 30 becomes the default. The loop must stop there, because the
// call has changed both the rows and the value compared with.
void TDBGridPlus::RowHeightsChanged() {
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const int height = rowHeight(r);
        if (height != FNewDefaultRowHeight) {
            setDefaultRowHeight(height);
            break;
        }
    }
}

void TDBGridPlus::LayoutChanged() {
    applyRowHeight();
}

void TDBGridPlus::changeEvent(QEvent *event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) LayoutChanged();
}

// Room for the field's size in average characters, or for ten when the field is no sized string,
// but at least for the title. With an average width of 8, a string of 20 gets 160 - 4 + 3 = 159
// pixels and a date 80 - 4 + 3 = 79.
int TDBGridPlus::DefaultColumnWidth(int column) const {
    const QFontMetrics fm(font());
    const int average = fm.averageCharWidth();
    const db::Field *f = m_model->field(column);
    const int chars = f && f->type == db::FieldType::String && f->size > 0 ? f->size : 10;
    int width = chars * average - average / 2 + 3;
    if (titlesShown()) {
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
        width = qMax(width, QFontMetrics(titleFont()).horizontalAdvance(title) + 4);
    }
    return width;
}

// Runs after each model reset, so a width dragged by the user lasts until the next one, for
// instance when the number of records changes.
void TDBGridPlus::applyColumnWidths() {
    const QVector<TColumn> columns = m_model->columns();
    for (int c = 0; c < columns.size(); ++c)
        setColumnWidth(c, columns[c].Width > 0 ? columns[c].Width : DefaultColumnWidth(c));
}

// The selection is only the starting value; the result is read after OnChangeDrawing has been
// sent, which is where handlers take part in the decision.
bool TDBGridPlus::HighlightCell(int DataCol, int DataRow, const QString &Value, TGridDrawState State) {
    Q_UNUSED(Value);
    bool highlighted = State.testFlag(GridDrawFlag::gdSelected);
    Q_EMIT OnChangeDrawing(DataCol, DataRow, State, highlighted);
    return highlighted;
}

// Draws a cell in a fixed order: decide the highlight, then the default drawing if it is on, then
// DrawColumnCell() on top of it. The state handed on has gdSelected set or cleared by that
// decision and may differ from the view's own selection.
void TDBGridPlus::paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) {
    const int col = index.column();
    const int row = index.row();
    TGridDrawState state;
    if (option.state & QStyle::State_Selected) state |= GridDrawFlag::gdSelected;
    if (option.state & QStyle::State_HasFocus) state |= GridDrawFlag::gdFocused;
    // The highlight as HighlightCell decides it is what every later step draws.
    if (HighlightCell(col, row, m_model->text(row, col), state))
        state |= GridDrawFlag::gdSelected;
    else
        state &= ~TGridDrawState(GridDrawFlag::gdSelected);
    painter->save();
    // Text is drawn without regard to its length, so the clip keeps it out of the neighbouring
    // cells; restore() also undoes whatever handlers changed on the painter.
    painter->setClipRect(option.rect);
    if (m_defaultDrawing) DefaultDrawColumnCell(painter, option.rect, col, row, state);
    DrawColumnCell(painter, option.rect, col, row, m_model->column(col), state);
    painter->restore();
}

void TDBGridPlus::DefaultDrawColumnCell(QPainter *painter, const QRect &rect, int DataCol, int DataRow,
                                        TGridDrawState State) {
    const bool highlighted = State.testFlag(GridDrawFlag::gdSelected);
    painter->fillRect(rect, palette().color(highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      m_model->text(DataRow, DataCol));
    if (State.testFlag(GridDrawFlag::gdFocused) && hasFocus()) {
        painter->setPen(QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
        // drawRect() with a one pixel pen reaches one pixel beyond width and height, hence the
        // smaller rectangle.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// Adds what the default drawing cannot show: wrapped memo text when FDrawMemo asks for it, and
// pictures. Filling the cell first covers the text already drawn there.
void TDBGridPlus::DrawColumnCell(QPainter *painter, const QRect &rect, int DataCol, int DataRow,
                                 const TColumn &column, TGridDrawState State) {
    const db::Table *table = DataSource();
    if (table && table->isOpen()) {
        const db::Field *f = m_model->field(DataCol);
        const bool highlighted = State.testFlag(GridDrawFlag::gdSelected);
        const QColor back = palette().color(highlighted ? QPalette::Highlight : QPalette::Base);
        if (f && f->type == db::FieldType::Memo && FDrawMemo == TgedmMemo::gedmYes) {
            painter->fillRect(rect, back);
            painter->setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
            painter->drawText(rect.translated(2, 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                              m_model->text(DataRow, DataCol));
        } else if (f) {
            const QVariant value = m_model->value(DataRow, DataCol);
            if (isPicture(value)) {
                const QImage picture = pictureOf(value);
                if (FDrawGraphic == TgedmGraphic::gedgAdjust) {
                    painter->fillRect(rect, back);
                    const QRect target = fitPictureRect(picture.size(), rect);
                    // A null image has size 0 x 0 and yields an empty target; the cell then stays
                    // blank.
                    if (!target.isEmpty()) painter->drawImage(target, picture);
                } else if (!picture.isNull()) {
                    // Without gedgAdjust the picture is stretched over the whole cell, whatever
                    // its proportions.
                    painter->drawImage(rect, picture);
                }
            }
        }
    }
    // Sent last and for any cell, even with a closed table, so that handlers can draw over
    // everything before.
    Q_EMIT OnDrawColumnCell(painter, rect, DataCol, DataRow, column, State);
}

// Steps one record per wheel event, however large the turn, instead of scrolling. The event is
// accepted even if nothing moves, which keeps a surrounding scroll area still.
void TDBGridPlus::wheelEvent(QWheelEvent *event) {
    event->accept();
    db::Table *table = DataSource();
    if (!table || !table->isOpen()) return;
    const QPoint angle = event->angleDelta();
    // A sideways turn counts only when there is no vertical one.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0) return;
    // An open cell editor belongs to the record being left.
    UpdateData();
    if (delta > 0)
        table->prior();
    else
        table->next();
    // Still editing after a step: the record could not be stored.
    if (table->isEditing()) reportPostFailure();
}

// While a cell editor is open, Escape is left to the normal handling. Otherwise it cancels the
// record's changes, or, with nothing to cancel, is ignored so that it reaches the parent, such as
// a dialog that closes on it.
void TDBGridPlus::keyPressEvent(QKeyEvent *event) {
    db::Table *table = DataSource();
    if (event->key() == Qt::Key_Escape && state() != QAbstractItemView::EditingState) {
        // Escape drops the pending changes of the record, as a data grid does.
        if (table && table->isEditing()) {
            table->cancel();
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    QTableView::keyPressEvent(event);
}

void TDBGridPlus::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    // The view first takes an open editor's text into the previous row.
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
    db::Table *table = DataSource();
    // m_syncing is set while syncToTable() moves the current cell; the table is then already on
    // the record and must not be moved again. The same holds for a step sideways within the row.
    if (m_syncing || !current.isValid() || !table || !table->isOpen() || current.row() == table->recNo())
        return;
    // If the table refuses the move, the view has already gone ahead, so the current cell is put
    // back on the table's record after the message.
    if (!table->moveTo(current.row())) {
        reportPostFailure();
        syncToTable();
    }
}

void TDBGridPlus::tableMoved() {
    syncToTable();
}

// Brings the current cell to the table's record and keeps the column. Does nothing if the record
// lies outside the rows the model knows.
void TDBGridPlus::syncToTable() {
    db::Table *table = DataSource();
    if (!table || !table->isOpen() || table->recNo() < 0 || table->recNo() >= m_model->rowCount()) return;
    // The table moved by itself: an editor still open belongs to the row it
    // left and is dropped rather than written into the new one.
    if (m_editor && currentIndex().row() != table->recNo())
        closeEditor(m_editor, QAbstractItemDelegate::RevertModelCache);
    const int column = qMax(0, CurrentColumn());
    // With no columns at all the column becomes -1 and the index invalid, which the next line
    // catches.
    const QModelIndex target = m_model->index(table->recNo(), qMin(column, m_model->columnCount() - 1));
    if (!target.isValid()) return;
    if (target != currentIndex()) {
        m_syncing = true;
        // A grid that selects whole rows shows the whole current row selected.
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (selectionBehavior() == QAbstractItemView::SelectRows) flags |= QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(target, flags);
        m_syncing = false;
    }
    // Also done when the current cell is already right, as the record may have been scrolled out
    // of sight.
    scrollTo(target);
    verticalHeader()->viewport()->update();
}

// Speaks up only if the record is still being edited and the table gives an error text, so a step
// refused for another reason, with no edit pending, stays silent.
void TDBGridPlus::reportPostFailure() {
    db::Table *table = DataSource();
    if (table && table->isEditing() && !table->lastError().isEmpty())
        showMessage(MsgKind::Error, table->lastError(), MsgButton::Ok, this);
}

// Editors closed by the view itself pass through here too, so m_editor does not go on naming an
// editor that is finished.
void TDBGridPlus::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == m_editor) m_editor = nullptr;
    QTableView::closeEditor(editor, hint);
}

void TDBGridPlus::UpdateData() {
    if (!m_editor) return;
    QWidget *editor = m_editor;
    // Cleared before the commit: storing the value can make the table send signals that lead to
    // syncToTable(), which would close a still noted editor and revert its text.
    m_editor = nullptr;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace dvl::grid
