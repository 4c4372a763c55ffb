/*
 * Checks that a scroll area inside a window's layout scrolls down to a line edit that gets the
 * focus and back up again.
 */
#include "ui/scrollfocus.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

TEST(ScrollFocusTest, aScrollBoxFollowsTheFocusDownAndBackUp) {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *area = new QScrollArea;
    layout->addWidget(area);
    auto *content = new QWidget;
    content->resize(300, 2000);
    auto *top = new QLineEdit(content);
    auto *bottom = new QLineEdit(content);
    bottom->move(0, 1950);
    area->setWidget(content);
    dvl::ui::keepFocusInView(area);
    window.resize(320, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    top->setFocus();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    bottom->setFocus();
    // The edit begins at 1950 and the view is less than 200 high, so a position above 1750 is
    // needed to show it; 1700 is a looser bound.
    EXPECT_GT(area->verticalScrollBar()->value(), 1700);
    top->setFocus();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}
