/*
 * Moves the keyboard focus about in real, shown windows and counts how often the handlers set with
 * onFocusLeave and onFocusEnter run. The fixture holds one window with two tab pages; a test hooks
 * one of its edits, moves the focus by key, mouse, page switch or setFocus, and then reads a
 * counter, the current page and the focus widget. Handlers that call focusOnNextPage move page and
 * focus themselves, so those tests also check where the hop ends. Focus events need an active
 * window, which is why the tests wait for activation before they rely on them.
 */
#include "ui/focushop.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace dvl::ui;

namespace {

/// A window with two pages: two edits on the first, two on the second.
class FocusHopTest : public ::testing::Test {
protected:
    // The widgets made without a parent get one from addTab and from the layouts, so the window
    // ends up owning them. The order of creation matters: Qt's default tab order follows it, so
    // Tab goes from first to last.
    void SetUp() override {
        pages = new QTabWidget(&window);
        auto *front = new QWidget;
        auto *frontLayout = new QVBoxLayout(front);
        first = new QLineEdit(front);
        last = new QLineEdit(front);
        frontLayout->addWidget(first);
        frontLayout->addWidget(last);
        auto *back = new QWidget;
        auto *backLayout = new QVBoxLayout(back);
        backEdit = new QLineEdit(back);
        backLast = new QLineEdit(back);
        backLayout->addWidget(backEdit);
        backLayout->addWidget(backLast);
        pages->addTab(front, QStringLiteral("Vorderseite"));
        pages->addTab(back, QStringLiteral("Rückseite"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(pages);
        window.show();
        window.activateWindow();
        // Activation comes from the window system some time after the call. In a window that is
        // not active, setFocus only notes the widget for later and sends no focus event, so the
        // handlers under test would stay silent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Runs the event loop once after the change, so that posted events are dealt with before the
    // test looks at the result.
    void focus(QWidget *w) {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Held by value and owner of the tab widget and the edits below: they die with it and must not
    // be deleted by a test.
    QWidget window;
    QTabWidget *pages = nullptr;
    QLineEdit *first = nullptr;
    QLineEdit *last = nullptr;
    QLineEdit *backEdit = nullptr;
    QLineEdit *backLast = nullptr;
};

TEST_F(FocusHopTest, leavingForAnotherControlOfTheWindowFiresByTabAndByFocus) {
    int fired = 0;
    onFocusLeave(last, [&] { ++fired; });
    // The hooked edit is not the one being left here, so the count has to stay at 0.
    focus(first);
    EXPECT_EQ(fired, 0);
    focus(last);
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_EQ(fired, 1);
    // Coming back to the edit adds nothing; leaving it by setFocus, with no key involved, takes
    // the count from 1 to 2.
    focus(last);
    focus(first);
    EXPECT_EQ(fired, 2);
}

TEST_F(FocusHopTest, focusGoingToAnotherWindowDoesNotFire) {
    int fired = 0;
    onFocusLeave(last, [&] { ++fired; });
    focus(last);
    QWidget other;
    auto *otherEdit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    otherEdit->setFocus();
    QApplication::processEvents();
    // The edit did lose the focus, but to a control of a different window, which is not a leaving
    // in the sense of onFocusLeave.
    EXPECT_EQ(fired, 0);
    // Back in the window the edit has the focus again without a hop.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(fired, 0);
}

TEST_F(FocusHopTest, nextPageFollowsThePageOfTheControlAndWrapsRound) {
    onFocusLeave(last, [&] { focusOnNextPage(pages, last, backEdit); });
    // backEdit sits on page 1 of pages 0 and 1, so the next page wraps round to 0. The page is
    // counted from the control that was left: counted from a tab already switched to 0, the hop
    // would end on page 1 again.
    onFocusLeave(backEdit, [&] { focusOnNextPage(pages, backEdit, first); });
    focus(last);
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), backEdit);
    // Choosing the first page by its tab leaves the back edit: the hop lands in
    // the first edit of the first page.
    pages->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

// Each side's last edit hops to the other side; the round trip leaves each
// page with its last edit as the one it last had the focus in.
struct RoundTripCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char *name;
    // True leaves last on page 0, false leaves backLast on page 1.
    bool fromFront;
    // The way of leaving: the Tab key, a mouse click on the other edit of the same page, or a
    // switch of the page itself.
    enum { Tab, Click, PageTab } how;
};

class FocusHopRoundTrip : public FocusHopTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(FocusHopRoundTrip, aHopRunsOnceForEachLeavingAlsoAfterARoundTrip) {
    const RoundTripCase &c = GetParam();
    int hops = 0;
    onFocusLeave(last, [&] {
        ++hops;
        focusOnNextPage(pages, last, backEdit);
    });
    onFocusLeave(backLast, [&] {
        ++hops;
        focusOnNextPage(pages, backLast, first);
    });
    focus(last);
    QTest::keyClick(last, Qt::Key_Tab);
    focus(backLast);
    QTest::keyClick(backLast, Qt::Key_Tab);
    ASSERT_EQ(pages->currentIndex(), 0);
    ASSERT_EQ(QApplication::focusWidget(), first);
    // The trip above ends on page 0, where backLast is hidden and cannot take the focus. One more
    // hop from last brings page 1 to the front for the cases that start there.
    if (!c.fromFront) {
        focus(last);
        QTest::keyClick(last, Qt::Key_Tab);
        ASSERT_EQ(pages->currentIndex(), 1);
    }
    // The preparation has already hopped two or three times; only the leaving that follows may
    // count.
    hops = 0;
    QLineEdit *from = c.fromFront ? last : backLast;
    QLineEdit *neighbour = c.fromFront ? first : backEdit;
    focus(from);
    switch (c.how) {
    case RoundTripCase::Tab:
        QTest::keyClick(from, Qt::Key_Tab);
        break;
    case RoundTripCase::Click:
        QTest::mouseClick(neighbour, Qt::LeftButton);
        break;
    case RoundTripCase::PageTab:
        // Switches to the very page the hop aims at, so the expected page and edit are the same as
        // for Tab and Click.
        pages->setCurrentIndex(c.fromFront ? 1 : 0);
        break;
    }
    // The hop moves the focus and the page on its own account; a 2 here would mean that this set a
    // handler off a second time.
    EXPECT_EQ(hops, 1);
    EXPECT_EQ(pages->currentIndex(), c.fromFront ? 1 : 0);
    EXPECT_EQ(QApplication::focusWidget(), c.fromFront ? backEdit : first);
}

// The last argument turns a case's name into the test's suffix, so a failure reads as
// Table/FocusHopRoundTrip with frontByTab at its end instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Table, FocusHopRoundTrip,
                         ::testing::Values(RoundTripCase{"frontByTab", true, RoundTripCase::Tab},
                                           RoundTripCase{"frontByClick", true, RoundTripCase::Click},
                                           RoundTripCase{"frontByPageTab", true, RoundTripCase::PageTab},
                                           RoundTripCase{"backByTab", false, RoundTripCase::Tab},
                                           RoundTripCase{"backByClick", false, RoundTripCase::Click},
                                           RoundTripCase{"backByPageTab", false, RoundTripCase::PageTab}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FocusHopMenuTest, theMenuBarTakingTheKeyboardDoesNotFire) {
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("&Schließen"));
    auto *edit = new QLineEdit;
    window.setCentralWidget(edit);
    int fired = 0;
    onFocusLeave(edit, [&] { ++fired; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // Alt pressed and let go: the menu bar takes the keyboard, Escape gives it back.
    QTest::keyClick(edit, Qt::Key_Alt);
    // Proves the premise: had the bar not taken the focus, a count of 0 at the end would say
    // nothing.
    ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    EXPECT_EQ(fired, 0);
}

TEST_F(FocusHopTest, enteringCountsByTabClickOrCodeButNotTheFocusAWindowGivesBack) {
    int entered = 0;
    onFocusEnter(last, [&] { ++entered; });
    struct Case {
        Qt::FocusReason reason;
        int counted;
    };
    const Case cases[] = {{Qt::TabFocusReason, 1},          {Qt::BacktabFocusReason, 1},
                          {Qt::MouseFocusReason, 1},        {Qt::OtherFocusReason, 1},
                          {Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.reason));
        // Each round starts from the other edit, so that the next setFocus is a real change; the
        // counter is cleared only after this move.
        focus(first);
        entered = 0;
        last->setFocus(c.reason);
        // Needed above all for the two cases that expect 0: the focus did arrive, it just was not
        // counted.
        ASSERT_EQ(QApplication::focusWidget(), last);
        EXPECT_EQ(entered, c.counted);
        // Focus set again on the focused control is no entering either.
        last->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(entered, c.counted);
    }
    // The handler runs before the change is announced.
    focus(first);
    QList<int> order;
    onFocusEnter(last, [&] { order << 1; });
    // The window serves as context object, so the connection ends with it. The signal adds 2 and
    // the enter handler adds 1, which makes the list show who came first.
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&](QWidget *, QWidget *now) {
        if (now == last) order << 2;
    });
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(order, (QList<int>{1, 2}));
}

} // namespace
