/*
 * Tests the Enter key navigation, the colour mark of the focused control and the handling of
 * SIGTERM, with real widgets, key events and a real signal. The widget tests install a helper on a
 * Form, then call show(), which lays out and activates the window, and afterwards read the focus
 * widget or the palettes. The termination test needs no window, but the watcher must be installed
 * before the signal is raised.
 */
#include "app/termination.h"
#include "captionfit.h"
#include "testenv.h"
#include "ui/enterkey.h"
#include "ui/focusmark.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <csignal>

using namespace dvl;

namespace {

// The window comes first because the other members are its children and it deletes them. The order
// of declaration is also the tab order, so the next usable control after first is memo.
struct Form {
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *hidden = new QLineEdit(&window);
    QLineEdit *disabled = new QLineEdit(&window);
    QPlainTextEdit *memo = new QPlainTextEdit(&window);
    QLineEdit *kept = new QLineEdit(&window);
    QCheckBox *box = new QCheckBox(QStringLiteral("Kumulierung"), &window);
    QLabel *caption = new QLabel(QStringLiteral("Feld 7"), &window);

    Form() {
        // An explicit hide() outlasts window.show(), which would otherwise show this child too.
        hidden->hide();
        disabled->setEnabled(false);
    }
    void show() {
        // Without a layout the controls would all lie on one another at their default place.
        dvltest::stackControls(&window);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(EnterKeyTest, enterMovesToTheNextControlThatTakesTheFocusButMemosAndMarkedControlsKeepIt) {
    Form f;
    ui::installEnterNavigation(&f.window);
    ui::setKeepsEnter(f.kept);
    f.show();
    f.first->setFocus();
    QSignalSpy returns(f.first, &QLineEdit::returnPressed);
    QTest::keyClick(f.first, Qt::Key_Return);
    // The hidden and the disabled edit are passed over; the key is swallowed.
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    // The edit never saw the key: navigation took it before returnPressed could be emitted.
    EXPECT_EQ(returns.count(), 0);
    QTest::keyClick(f.memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    // Enter keeps its normal meaning in a memo and adds a line break.
    EXPECT_EQ(f.memo->toPlainText(), "\n");
    f.kept->setFocus();
    QTest::keyClick(f.kept, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.kept);
    // Enter with Shift or Ctrl is left alone.
    f.first->setFocus();
    QTest::keyClick(f.first, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.first);
}

// With false as the second argument the focus moves just the same, but the key also reaches the
// edit, which emits returnPressed once.
TEST(EnterKeyTest, enterPassedOnStillReachesTheControl) {
    Form f;
    ui::installEnterNavigation(&f.window, false);
    f.show();
    f.first->setFocus();
    QSignalSpy returns(f.first, &QLineEdit::returnPressed);
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    EXPECT_EQ(returns.count(), 1);
}

TEST(FocusMarkTest, focusedCheckBoxIsNavyOnWhiteAndGetsItsColoursBack) {
    Form f;
    // Copied before the mark is installed, as the reference for the colours that must come back.
    const QPalette before = f.box->palette();
    ui::markFocus(f.box);
    f.show();
    f.box->setFocus();
    EXPECT_EQ(f.box->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(f.box->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // A check box does not fill its background by itself, so the navy Window colour would stay
    // unseen without this.
    EXPECT_TRUE(f.box->autoFillBackground());
    f.first->setFocus();
    EXPECT_EQ(f.box->palette().color(QPalette::Window), before.color(QPalette::Window));
    EXPECT_EQ(f.box->palette().color(QPalette::WindowText), before.color(QPalette::WindowText));
    EXPECT_FALSE(f.box->autoFillBackground());
}

// With a list of labels the mark goes to them and the check box keeps its own colours. On leaving,
// the labels take the given palette, blue on (240, 240, 240), and not the one they had before.
TEST(FocusMarkTest, captionLabelsCanCarryTheMarkAndTakeGivenColoursOnLeaving) {
    Form f;
    ui::markFocus(f.box, {f.caption}, ui::buttonFaceBlue());
    f.show();
    f.box->setFocus();
    EXPECT_EQ(f.caption->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_NE(f.box->palette().color(QPalette::Window), QColor(0, 0, 128));
    f.first->setFocus();
    EXPECT_EQ(f.caption->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(f.caption->palette().color(QPalette::Window), QColor(240, 240, 240));
}

TEST(TerminationTest, sigtermArrivesAsASignalOfTheEventLoop) {
    // Without a handler in place, SIGTERM would end the test program.
    TerminationWatcher &watcher = TerminationWatcher::install();
    QSignalSpy spy(&watcher, &TerminationWatcher::terminationRequested);
    ::raise(SIGTERM);
    // wait() counts signals that arrive while it runs. One emitted straight from within raise()
    // would come too early and let it time out, so this also shows that the event loop delivers
    // it.
    EXPECT_TRUE(spy.wait(2000));
    EXPECT_TRUE(watcher.requested());
}

} // namespace
