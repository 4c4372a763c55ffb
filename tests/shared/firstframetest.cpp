/*
 * Checks the callback that fires once a window's first frame is painted, and the report that an
 * environment variable switches on. Both tests let the event loop run, since showing and painting
 * happen there.
 */
#include "app/firstframe.h"
#include "testenv.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

using namespace dvl;

namespace {

TEST(FirstFrameTest, theCallComesOnceAfterTheShownWindowIsPaintedAndNotBefore) {
    QWidget window;
    auto *label = new QLabel(QStringLiteral("Beleg-Nr. : 5"), &window);
    int calls = 0;
    bool labelPainted = false;
    afterFirstFrame(&window, [&] {
        ++calls;
        // Records the label's state at the moment of the call, since by the end of the test it
        // would be visible anyway.
        labelPainted = label->isVisible() && !label->visibleRegion().isEmpty();
    });
    QTest::qWait(50);
    EXPECT_EQ(calls, 0) << "a window that is not shown has no frame";
    window.resize(300, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 5000));
    EXPECT_TRUE(labelPainted);
    // Forces another paint, which must not bring a second call.
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
}

TEST(FirstFrameTest, withoutTheVariableNothingIsReported) {
    // The variable belongs to the whole process, so its value is kept and put back for later
    // tests.
    const QByteArray old = qgetenv(firstFrameVariable());
    qunsetenv(firstFrameVariable());
    QWidget window;
    bool ended = false;
    EXPECT_FALSE(reportFirstFrameWhenAsked(&window, [&] { ended = true; }));
    window.show();
    QTest::qWait(100);
    EXPECT_FALSE(ended);
    if (!old.isEmpty()) qputenv(firstFrameVariable(), old);
}

} // namespace
