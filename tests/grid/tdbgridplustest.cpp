/*
 * Tests the database grid by sending mouse, wheel and key events to a shown widget and checking
 * its signals, the table's current record and the painted pixels. The fixture gives each test a
 * database table of five rows with a grid bound to it. Title-click tests first call
 * recordClicks(), which connects the grid's title events to one list; click() then causes entries
 * and log() reads them. Positions are passed in grid coordinates and mapped to the child widget
 * that gets the event. The last two tests need no fixture and check the picture fitting, rounding
 * and modifier helpers directly.
 */
#include "grid/tdbgridplus.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace dvl;
using namespace dvl::grid;

namespace {

// The tests address columns by the order of these fields: 0 is Name, 1 is Zahl and 2 is Notiz.
// Name is the primary key, so the five rows need different names.
db::TableDef gridTable() {
    return db::TableDef{
        .name = QStringLiteral("Zeilen"),
        .fields = {db::strField("Name", 20), db::intField("Zahl"), db::memoField("Notiz")},
        .indexes = {db::primaryKey({"Name"})},
    };
}

/// A shown grid over five rows "A" to "E" with Zahl 1 to 5.
class GridTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(
            database.open(dataPath() + QStringLiteral("Grid.abs"), db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(database.ensureTable(gridTable()));
        // Zahl runs one ahead of the zero-based row number: row 0 holds 1 and row 4 holds 5. Later
        // checks rely on this.
        int n = 1;
        for (const char *name : {"A", "B", "C", "D", "E"})
            ASSERT_TRUE(
                database.insertOrIgnore(gridTable(), {{"Name", QString::fromLatin1(name)}, {"Zahl", n++}}));
        table = std::make_unique<db::Table>(database, gridTable());
        ASSERT_TRUE(table->open());
        grid = std::make_unique<TDBGridPlus>();
        grid->setDataSource(table.get());
        grid->resize(500, 300);
        grid->show();
        // Title and cell positions come from the laid-out window, so no test starts before it is
        // really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }
    // The grid goes first because it was given a raw pointer to the table, and the table goes
    // before the database it was opened on.
    void TearDown() override {
        grid.reset();
        table.reset();
        SuiteFixture::TearDown();
    }

    /// Middle of a data column's title, in grid coordinates.
    QPoint titlePos(int column) const {
        QHeaderView *h = grid->horizontalHeader();
        // The viewport position already allows for horizontal scrolling; a section starting at 100
        // with a width of 60 gives x = 130.
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        return h->viewport()->mapTo(grid.get(), QPoint(x, h->height() / 2));
    }
    /// Middle of the indicator column's title.
    QPoint indicatorTitlePos() const {
        // The indicator column is the grid's vertical header, so x comes from that header and y
        // from the title row; the point lies in the corner where they meet.
        const QRect indicator = grid->verticalHeader()->geometry();
        return QPoint(indicator.center().x(), grid->horizontalHeader()->geometry().center().y());
    }
    QPoint cellPos(int row, int column) const {
        const QRect r = grid->visualRect(grid->gridModel()->index(row, column));
        return grid->viewport()->mapTo(grid.get(), r.center());
    }

    /// Presses at one place and releases at another, as the mouse would: the
    /// release goes to the widget that took the press.
    void click(QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        // The deepest child at the press position takes both events. The release point is mapped
        // to that same widget and may therefore lie outside it.
        QWidget *target = grid->childAt(press);
        ASSERT_NE(target, nullptr);
        QTest::mousePress(target, button, modifiers, target->mapFrom(grid.get(), press));
        QTest::mouseRelease(target, button, modifiers, target->mapFrom(grid.get(), release));
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
        click(at, at, button, modifiers);
    }

    void wheel(int angle, QWidget *over = nullptr) {
        QWidget *target = over ? over : grid->viewport();
        const QPoint at = target->rect().center();
        // The vertical angle is in eighths of a degree: 120 is one notch away from the user, a
        // negative value turns towards the user.
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    /// Everything the title-click events report, in order.
    QStringList recordClicks() {
        // The connections below keep this raw pointer, so the list has to stay the same object
        // while the grid lives. Tests empty it with clear() and call this method once.
        auto *log = new QStringList;
        m_log.reset(log);
        QObject::connect(grid.get(), &TDBGridPlus::OnColumnClick, grid.get(),
                         [log](int c, Qt::MouseButton b, Qt::KeyboardModifiers m, int, int) {
                             // The general event logs column, button and modifiers as numbers,
                             // while the button-specific events log only their name and the
                             // column.
                             log->append(QStringLiteral("click %1 %2 %3").arg(c).arg(int(b)).arg(int(m)));
                         });
        QObject::connect(
            grid.get(), &TDBGridPlus::OnColumnLeftClick, grid.get(),
            [log](int c, Qt::KeyboardModifiers, int, int) { log->append(QStringLiteral("left %1").arg(c)); });
        QObject::connect(grid.get(), &TDBGridPlus::OnColumnRightClick, grid.get(),
                         [log](int c, Qt::KeyboardModifiers, int, int) {
                             log->append(QStringLiteral("right %1").arg(c));
                         });
        QObject::connect(grid.get(), &TDBGridPlus::OnColumnMiddleClick, grid.get(),
                         [log](int c, Qt::KeyboardModifiers, int, int) {
                             log->append(QStringLiteral("middle %1").arg(c));
                         });
        QObject::connect(grid.get(), &TDBGridPlus::OnTitleClick, grid.get(),
                         [log](int c) { log->append(QStringLiteral("title %1").arg(c)); });
        return {};
    }
    QStringList log() const { return m_log ? *m_log : QStringList(); }

    db::Database database;
    std::unique_ptr<db::Table> table;
    std::unique_ptr<TDBGridPlus> grid;
    std::unique_ptr<QStringList> m_log;
};

// Builds the same text as the OnColumnClick recorder, so the two formats must change together. A
// left shift-click on column 0 gives "click 0 1 33554432".
QString clickText(int column, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    return QStringLiteral("click %1 %2 %3").arg(column).arg(int(button)).arg(int(modifiers));
}

// One title click: the native-click set in force, the click itself and the complete log it must
// leave, in order.
struct TitleClickCase {
    const char *name;
    TdbeNativeClick nativeClick;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int column;
    QStringList expected;
};

// A click whose modifiers equal the native set exactly goes to the view and logs only "title". A
// different one fires the general column event and then the one for its button. With ctrl and
// shift as the native set, shift alone is no match, so it logs "click" and "left".
TEST_F(GridTest, titleClicksFireColumnEventsUnlessTheyAreNativeClicks) {
    const TitleClickCase cases[] = {
        {"plain click keeps the view's own title click", {}, Qt::LeftButton, {}, 0, {"title 0"}},
        {"shift-click on the first title",
         {},
         Qt::LeftButton,
         Qt::ShiftModifier,
         0,
         {clickText(0, Qt::LeftButton, Qt::ShiftModifier), "left 0"}},
        {"ctrl right-click on the third title",
         {},
         Qt::RightButton,
         Qt::ControlModifier,
         2,
         {clickText(2, Qt::RightButton, Qt::ControlModifier), "right 2"}},
        {"alt middle-click",
         {},
         Qt::MiddleButton,
         Qt::AltModifier,
         1,
         {clickText(1, Qt::MiddleButton, Qt::AltModifier), "middle 1"}},
        {"shift as native: shift-click is the view's",
         NativeClickKey::ncssShift,
         Qt::LeftButton,
         Qt::ShiftModifier,
         1,
         {"title 1"}},
        {"shift as native: plain click is a column click",
         NativeClickKey::ncssShift,
         Qt::LeftButton,
         {},
         1,
         {clickText(1, Qt::LeftButton, {}), "left 1"}},
        {"ctrl+shift as native: shift alone is a column click",
         NativeClickKey::ncssShift | NativeClickKey::ncssCtrl,
         Qt::LeftButton,
         Qt::ShiftModifier,
         0,
         {clickText(0, Qt::LeftButton, Qt::ShiftModifier), "left 0"}},
    };
    recordClicks();
    for (const TitleClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one grid and one log, so both the entries and the native set of the case
        // before must be replaced.
        m_log->clear();
        grid->setNativeClick(c.nativeClick);
        click(titlePos(c.column), c.button, c.modifiers);
        EXPECT_EQ(log(), c.expected);
    }
}

TEST_F(GridTest, pressOnOneTitleAndReleaseOnAnotherFiresNothing) {
    recordClicks();
    // Shift makes this a column click under the default empty native set, so the empty log comes
    // from the differing titles and not from the modifiers.
    click(titlePos(0), titlePos(1), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(log(), QStringList());
    // The next complete click still counts.
    click(titlePos(1), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(log(), (QStringList{clickText(1, Qt::LeftButton, Qt::ShiftModifier), "left 1"}));
}

TEST_F(GridTest, leavingTheTitleWhilePressedDropsTheClick) {
    recordClicks();
    QWidget *target = grid->childAt(titlePos(0));
    QTest::mousePress(target, Qt::LeftButton, Qt::ShiftModifier, target->mapFrom(grid.get(), titlePos(0)));
    // The pointer goes down into a data cell and returns to the title before the release. Press
    // and release places are equal, so only the excursion between them can cancel the click.
    QTest::mouseMove(target, target->mapFrom(grid.get(), cellPos(1, 0)));
    QTest::mouseMove(target, target->mapFrom(grid.get(), titlePos(0)));
    QTest::mouseRelease(target, Qt::LeftButton, Qt::ShiftModifier, target->mapFrom(grid.get(), titlePos(0)));
    EXPECT_EQ(log(), QStringList());
}

TEST_F(GridTest, indicatorTitleReportsMinusOne) {
    recordClicks();
    ASSERT_TRUE(grid->indicatorShown());
    // Both start at 99 so that the zeros below prove that MouseToCell() wrote them. It counts the
    // indicator as raw column 0, whereas the click events report it as -1.
    int column = 99, row = 99;
    grid->MouseToCell(indicatorTitlePos().x(), indicatorTitlePos().y(), column, row);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);
    click(indicatorTitlePos(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(log(), (QStringList{clickText(-1, Qt::LeftButton, Qt::ShiftModifier), "left -1"}));
    // Without the indicator the first data column is raw column 0 and reports 0.
    grid->setIndicatorShown(false);
    // Pending layout work has to run first, since titlePos() reads the header's position after the
    // indicator is gone.
    QApplication::processEvents();
    m_log->clear();
    click(titlePos(0), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(log(), (QStringList{clickText(0, Qt::LeftButton, Qt::ShiftModifier), "left 0"}));
}

TEST_F(GridTest, titleFontOfTextHeight13GivesA17PixelTitleRow) {
    QFont font = grid->font();
    int pixels = 4;
    // Tries the grid's own font first and then raises the pixel size up to 40, because the size
    // that gives a text height of 13 depends on the installed font.
    while (QFontMetrics(font).height() != 13 && pixels < 40)
        font.setPixelSize(++pixels);
    ASSERT_EQ(QFontMetrics(font).height(), 13);
    grid->setTitleFont(font);
    grid->setDefaultRowHeight(17);
    QApplication::processEvents();
    // The title row is the text height plus 4: 13 + 4 = 17. The last check uses the same sum for
    // the larger font.
    EXPECT_EQ(grid->horizontalHeader()->height(), 17);
    // A later change of the title font sizes the title row again.
    QFont larger = font;
    larger.setPixelSize(pixels + 6);
    grid->setTitleFont(larger);
    QApplication::processEvents();
    EXPECT_EQ(grid->horizontalHeader()->height(), QFontMetrics(larger).height() + 4);
}

TEST_F(GridTest, eachWheelStepMovesTheCurrentRecordByOne) {
    // Record numbers start at 0, so the turns below go 0, 1, 2 and back to 1.
    ASSERT_EQ(table->recNo(), 0);
    wheel(-120);
    EXPECT_EQ(table->recNo(), 1);
    wheel(-120);
    EXPECT_EQ(table->recNo(), 2);
    wheel(120);
    EXPECT_EQ(table->recNo(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    // From record 1 the first turn reaches record 0 and the second has nowhere to go, so the table
    // stays on the first record.
    wheel(120);
    wheel(120);
    EXPECT_EQ(table->recNo(), 0);
    // A large turn is still one step.
    wheel(-360);
    EXPECT_EQ(table->recNo(), 1);
    // The view itself does not scroll.
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    // Over the titles the wheel steps records as well.
    wheel(-120, grid->horizontalHeader()->viewport());
    EXPECT_EQ(table->recNo(), 2);
}

TEST_F(GridTest, wheelWithoutATableDoesNothing) {
    // The grid loses its table while it is shown; the wheel must cope with that, and the model
    // reports no rows.
    grid->setDataSource(nullptr);
    wheel(-120);
    EXPECT_EQ(grid->gridModel()->rowCount(), 0);
}

TEST_F(GridTest, currentRowFollowsTheTableAndTheTableFollowsTheGrid) {
    // Moving the table must move the grid's current row; the click afterwards tests the opposite
    // direction.
    ASSERT_TRUE(table->moveTo(3));
    EXPECT_EQ(grid->currentIndex().row(), 3);
    click(cellPos(1, 1));
    EXPECT_EQ(table->recNo(), 1);
    EXPECT_EQ(table->value("Name").toString(), QStringLiteral("B"));
    EXPECT_EQ(grid->CurrentColumn(), 1);
    // Row() counts the title row as 0, so the record with index 1 is row 2, while CurrentColumn()
    // counts data columns without the indicator.
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridTest, defaultRowHeightAppliesToAllRowsAndAResizedRowSetsIt) {
    grid->setDefaultRowHeight(17);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(grid->rowHeight(r), 17);
    // A height of 0 is ignored and the 17 set before stays in force.
    grid->setDefaultRowHeight(0);
    EXPECT_EQ(grid->DefaultRowHeight(), 17);
    grid->setRowSizingAllowed(true);
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // The user drags the border of the third row.
    grid->verticalHeader()->resizeSection(2, 30);
    EXPECT_EQ(grid->DefaultRowHeight(), 30);
    // Resizing one row sets the height of them all, so the grid never shows rows of different
    // heights.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(grid->rowHeight(r), 30);
    grid->setRowSizingAllowed(false);
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(GridTest, onChangeDrawingDecidesWhichCellsAreDrawnHighlighted) {
    // Holds column and row of the cells that were painted with the selected flag; the draw handler
    // below fills it during grab().
    QSet<QPair<int, int>> highlighted;
    QObject::connect(grid.get(), &TDBGridPlus::OnChangeDrawing, grid.get(),
                     [](int col, int row, TGridDrawState, bool &on) {
                         if (col == 1 && row == 3) on = true;
                         if (col == 0 && row == 0) on = false;
                     });
    QObject::connect(
        grid.get(), &TDBGridPlus::OnDrawColumnCell, grid.get(),
        [&highlighted](QPainter *, const QRect &, int col, int row, const TColumn &, TGridDrawState state) {
            if (state.testFlag(GridDrawFlag::gdSelected)) highlighted.insert({col, row});
        });
    grid->setCurrentIndex(grid->gridModel()->index(0, 0));
    // grab() paints at once, so the draw events have arrived before the next line reads the set.
    grid->grab();
    EXPECT_EQ(highlighted, (QSet<QPair<int, int>>{{1, 3}}));
    // Without a handler the current cell is the highlighted one.
    QObject::disconnect(grid.get(), &TDBGridPlus::OnChangeDrawing, nullptr, nullptr);
    highlighted.clear();
    grid->setCurrentIndex(grid->gridModel()->index(2, 2));
    grid->grab();
    EXPECT_EQ(highlighted, (QSet<QPair<int, int>>{{2, 2}}));
}

/// Dark pixels of an image inside a rectangle.
int inkIn(const QImage &image, const QRect &rect) {
    int ink = 0;
    // The loops include bottom() and right(), because a QRect's last pixel is at left + width - 1.
    // The rectangle has to lie inside the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
}

TEST_F(GridTest, memoCellsAreDrawnWrapped) {
    ASSERT_TRUE(table->moveTo(1));
    table->setValue("Notiz", QStringLiteral("eins zwei drei vier fünf sechs sieben"));
    ASSERT_TRUE(table->post());
    // A tall row and a column of only 60 pixels make the text need several lines and leave room to
    // show them.
    grid->setDefaultRowHeight(80);
    grid->setColumnWidth(2, 60);
    // The current cell is moved away from the memo, so that a dark highlight is not counted as
    // text.
    grid->setCurrentIndex(grid->gridModel()->index(0, 0));
    const QRect cell = grid->visualRect(grid->gridModel()->index(1, 2));
    const int lineHeight = QFontMetrics(grid->font()).height();
    // Everything below the first line of text.
    const QRect below(cell.left() + 2, cell.top() + 2 + lineHeight + 1, cell.width() - 4,
                      cell.height() - lineHeight - 6);
    const QImage wrapped = grid->viewport()->grab().toImage();
    EXPECT_GT(inkIn(wrapped, below), 0);
    // Without memo drawing the text stays on the first line, so the same region must hold no dark
    // pixel.
    grid->setDrawMemo(TgedmMemo::gedmNo);
    const QImage single = grid->viewport()->grab().toImage();
    EXPECT_EQ(inkIn(single, below), 0);
}

TEST_F(GridTest, gridNeverAddsOrDeletesRows) {
    ASSERT_TRUE(table->last());
    grid->setFocus();
    // From the last row, Down is the key that could append a record; Insert and Ctrl+Delete then
    // try to add and delete one.
    grid->setCurrentIndex(grid->gridModel()->index(4, 0));
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Insert);
    QTest::keyClick(grid.get(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table->recordCount(), 5);
    EXPECT_EQ(grid->gridModel()->rowCount(), 5);
    // The counts alone would miss a new record that is begun but not posted, so the editing state
    // is checked too.
    EXPECT_FALSE(table->isEditing());
}

TEST_F(GridTest, numberCellsTakeWholeNumbersOnly) {
    DBGridModel *model = grid->gridModel();
    const QModelIndex zahl = model->index(2, 1);
    // In turn: letters, a decimal comma, an empty text and a number beyond the 32-bit limit of
    // 2147483647.
    for (const char *bad : {"abc", "1,5", "", "99999999999"})
        EXPECT_FALSE(model->setData(zahl, QString::fromLatin1(bad))) << bad;
    // The refused writes aimed at row 2, yet the table is still on row 0, whose Zahl is 1.
    EXPECT_EQ(table->value("Zahl").toInt(), 0 + 1) << "the table stays where it was";
    // Surrounding blanks and a minus sign are accepted, and a successful write moves the table to
    // the record of the edited cell.
    EXPECT_TRUE(model->setData(zahl, QStringLiteral(" -42 ")));
    EXPECT_EQ(table->recNo(), 2);
    EXPECT_EQ(table->value("Zahl").toInt(), -42);
    ASSERT_TRUE(table->post());

    // Typed into the cell, letters do not get in.
    grid->setFocus();
    grid->setCurrentIndex(model->index(3, 1));
    QTest::keyClick(grid.get(), Qt::Key_F2);
    // The open editor is a child of the viewport, where the view places it over the cell.
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // Selecting the old 4 lets the typed text replace it; the "x" is refused on entry, which
    // leaves "12".
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1x2"));
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor hands its text over from the event loop
    EXPECT_EQ(table->recNo(), 3);
    ASSERT_TRUE(table->post());
    EXPECT_EQ(table->value("Zahl").toInt(), 12);
}

TEST_F(GridTest, escapeDropsThePendingChangesOfTheRecord) {
    grid->setFocus();
    grid->setCurrentIndex(grid->gridModel()->index(1, 1));
    // Changes row 1 from 2 to 77 without posting, so the new value is still pending when Escape
    // arrives.
    ASSERT_TRUE(grid->gridModel()->setData(grid->gridModel()->index(1, 1), QStringLiteral("77")));
    ASSERT_TRUE(table->isEditing());
    QTest::keyClick(grid.get(), Qt::Key_Escape);
    EXPECT_FALSE(table->isEditing());
    EXPECT_EQ(table->value("Zahl").toInt(), 2);
}

// A picture is scaled by the smaller of the two side ratios and centred in the cell. 100x50 in
// 40x40 scales by 0.4 to 40x20, and the 20 free pixels put it 10 down.
TEST(GridPicture, fittedPicturesKeepTheirShapeRoundedHalfToEven) {
    struct Case {
        QSize picture;
        QRect cell;
        QRect expected;
    };
    // In the second case 2x1 scales by 2.5 to 5x2.5, the height becomes 2, and the top is 20 + (10
    // - 2) / 2 = 24. An empty picture ends as an empty rectangle at the cell's centre.
    const Case cases[] = {
        {{100, 50}, {0, 0, 40, 40}, {0, 10, 40, 20}},
        {{2, 1}, {10, 20, 5, 10}, {10, 24, 5, 2}},  // height 2.5 rounds down to 2
        {{2, 3}, {0, 0, 5, 100}, {0, 46, 5, 8}},    // height 7.5 rounds up to 8
        {{10, 10}, {0, 0, 31, 20}, {5, 0, 20, 20}}, // free space 11: 5 on the left
        {{0, 0}, {0, 0, 30, 20}, {15, 10, 0, 0}},   // no picture: ratio 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitPictureRect(c.picture, c.cell), c.expected)
            << c.picture.width() << "x" << c.picture.height();
    // Exact halves go to the even neighbour, so 0.5 gives 0 and both 1.5 and 2.5 give 2; 2.51 is
    // past the half and gives 3.
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(2.51), 3);
}

TEST(GridNativeClick, modifiersBecomeTheNativeClickSet) {
    EXPECT_EQ(nativeClickOf({}), TdbeNativeClick());
    // The keypad flag has no counterpart in the set and is dropped, so it cannot spoil the
    // comparison with the native set.
    EXPECT_EQ(nativeClickOf(Qt::ShiftModifier | Qt::KeypadModifier),
              TdbeNativeClick(NativeClickKey::ncssShift));
    EXPECT_EQ(nativeClickOf(Qt::ControlModifier | Qt::AltModifier),
              NativeClickKey::ncssCtrl | NativeClickKey::ncssAlt);
}

} // namespace
