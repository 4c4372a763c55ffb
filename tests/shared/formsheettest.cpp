/*
 * Checks the building blocks of a paper-like form: a white sheet in a scroll area, titled boxes,
 * free text and lines. All positions are given in pixels of the sheet, and the tests compare the
 * finished widgets with them.
 */
#include "ui/formsheet.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

using namespace dvl::ui;

namespace {

TEST(FormSheetTest, sheetIsWhiteAndOfItsSizeInsideTheScrollBox) {
    QScrollArea box;
    QWidget *sheet = addFormSheet(&box, {790, 1200});
    EXPECT_EQ(box.widget(), sheet);
    EXPECT_EQ(sheet->size(), QSize(790, 1200));
    // Equal limits fix the size, so the scroll area scrolls the sheet and does not stretch it to
    // its own size.
    EXPECT_EQ(sheet->minimumSize(), sheet->maximumSize());
    EXPECT_EQ(sheet->palette().color(QPalette::Window), QColor(Qt::white));
    // Without this the white in the palette would not be painted by a plain child widget.
    EXPECT_TRUE(sheet->autoFillBackground());
}

TEST(FormSheetTest, boxIsAFrameWithItsTitleInBlueAtTheTopLeft) {
    QWidget sheet;
    QFrame *frame =
        addFormBox(&sheet, QStringLiteral("2 Empfänger"), {10, 150, 370, 196}, formFont("Arial", 11));
    EXPECT_EQ(frame->geometry(), QRect(10, 150, 370, 196));
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    const QList<QLabel *> labels = sheet.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    QLabel *title = labels.first();
    EXPECT_EQ(title->text(), QStringLiteral("2 Empfänger"));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(title->font().family(), QStringLiteral("Arial"));
    // Sizes are in pixels and not points, so the text keeps its proportion to the box on every
    // screen resolution.
    EXPECT_EQ(title->font().pixelSize(), 11);
    // Frame and title are both placed in the sheet's coordinates, which is why their rectangles
    // can be compared directly.
    EXPECT_TRUE(frame->geometry().contains(title->geometry()));
    // The title sits 4 pixels right of and 2 below the box's corner at (10, 150).
    EXPECT_EQ(title->geometry().topLeft(), QPoint(14, 152));
}

TEST(FormSheetTest, aLongTitleWrapsWithinItsBox) {
    QWidget sheet;
    const QFont font = formFont("Arial", 11);
    addFormBox(&sheet,
               QStringLiteral("8 Die unterzeichnende Stelle bescheinigt, daß die oben bezeichneten Waren"),
               {10, 10, 120, 80}, font);
    QLabel *title = sheet.findChild<QLabel *>();
    ASSERT_NE(title, nullptr);
    // At 120 pixels the text needs several lines, and the label has to grow in height for them or
    // the rest would be cut off.
    EXPECT_GE(title->height(), 3 * QFontMetrics(font).height());
    // The box starts at 10 and is 120 wide, so 130 is its right edge.
    EXPECT_LE(title->geometry().right(), 130);
}

TEST(FormSheetTest, textKeepsItsColourOrTheWindowsAndWrapsInItsPlace) {
    QWidget sheet;
    QLabel *heading = addFormText(&sheet, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), {410, 46, 360, 20},
                                  formFont("Arial", 14, true));
    EXPECT_TRUE(heading->font().bold());
    // With no colour given, the text follows the window's palette and not the blue of the box
    // titles.
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), sheet.palette().color(QPalette::WindowText));
    EXPECT_TRUE(heading->wordWrap());
    EXPECT_EQ(heading->geometry(), QRect(410, 46, 360, 20));
    // One pixel wide and 600 high: with the last argument set, the frame is drawn as a single
    // upright line and not as a box.
    QFrame *rule = addFormFrame(&sheet, {628, 518, 1, 600}, true);
    EXPECT_EQ(rule->frameShape(), QFrame::VLine);
}

} // namespace
