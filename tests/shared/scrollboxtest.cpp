/*
 * Checks that ui::keepFocusInView() scrolls a scroll area to the control that gets the focus, and
 * when it must leave the position alone. Each test builds its own ScrollForm, moves the focus and
 * then compares the scroll bar's value or the visible part of the form. The window has to be shown
 * and active first, because focus changes take effect in the active window.
 */
#include "ui/scrollbox.h"
#include "ui/enterkey.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace dvl;

namespace {

/// A scroll box 200 high over a form 1000 high with a box at the top, one in
/// the middle and one at the bottom.
struct ScrollForm {
    QScrollArea area;
    // setWidget() hands the form to the area, and the edits are children of the form, so the area
    // frees them all.
    QWidget *form = new QWidget;
    QLineEdit *top = new QLineEdit(form);
    QLineEdit *middle = new QLineEdit(form);
    QLineEdit *bottom = new QLineEdit(form);

    ScrollForm() {
        form->setFixedSize(300, 1000);
        top->setGeometry(10, 10, 200, 21);
        middle->setGeometry(10, 500, 200, 21);
        bottom->setGeometry(10, 960, 200, 21);
        area.setWidget(form);
        area.resize(320, 200);
        ui::keepFocusInView(&area);
        area.show();
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    }
    int position() const { return area.verticalScrollBar()->value(); }
    // Widget geometry and scroll position are both in the form's coordinates. The control has to
    // be visible whole; a partly cut one does not count.
    bool inView(QWidget *w) const {
        const QRect shown(QPoint(0, position()), area.viewport()->size());
        return shown.contains(w->geometry());
    }
};

TEST(ScrollBoxTest, aControlGettingTheFocusComesIntoViewHoweverItGetsIt) {
    ScrollForm f;
    f.top->setFocus();
    EXPECT_EQ(f.position(), 0);
    // From code, as the Enter key moves on.
    ui::focusNextControl(f.top);
    ASSERT_EQ(QApplication::focusWidget(), f.middle);
    EXPECT_TRUE(f.inView(f.middle));
    f.bottom->setFocus();
    EXPECT_TRUE(f.inView(f.bottom));
    // The bottom edit ends at 980 and the viewport is at most 200 high, so showing it whole takes
    // a position of at least 780.
    EXPECT_GT(f.position(), 700);
    f.top->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(f.inView(f.top));
    EXPECT_LT(f.position(), 10);
}

// The form's own handler scrolls to 400 during FocusIn. At most 400 to 599 is then visible, which
// holds the middle edit at 500 to 520, so there is no reason to scroll again.
TEST(ScrollBoxTest, aPositionTheFormSetsOnEnteringStandsWhileTheControlIsInView) {
    ScrollForm f;
    struct SetOnEnter : QObject {
        ScrollForm *form;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::FocusIn) form->area.verticalScrollBar()->setValue(400);
            // Lets the event go on to the edit and to other filters.
            return false;
        }
    } filter;
    filter.form = &f;
    f.middle->installEventFilter(&filter);
    f.top->setFocus();
    f.middle->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.position(), 400);
}

TEST(ScrollBoxTest, controlsOutsideTheScrollBoxLeaveItAlone) {
    ScrollForm f;
    // A child of the area itself, not of the scrolled form. Declared after f, it is destroyed
    // first and leaves its parent before the area deletes its children.
    QLineEdit outside(&f.area);
    outside.setGeometry(0, 0, 10, 10);
    f.bottom->setFocus();
    const int before = f.position();
    outside.setFocus();
    EXPECT_EQ(f.position(), before);
}

TEST(ScrollBoxTest, theFocusAWindowGivesBackOnBecomingActiveMovesNothing) {
    ScrollForm f;
    f.top->setFocus();
    // Scrolled by the bar, away from the control with the focus.
    f.area.verticalScrollBar()->setValue(600);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f.area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.area));
    // Proves that the focus did return to the top edit, which at position 600 lies out of view.
    ASSERT_EQ(QApplication::focusWidget(), f.top);
    EXPECT_EQ(f.position(), 600);
    // A move of the focus brings the control into view as always.
    f.middle->setFocus(Qt::TabFocusReason);
    // The detour over the middle edit is needed: setFocus() on the widget that already has the
    // focus sends no FocusIn.
    f.top->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(f.inView(f.top));
}

} // namespace
