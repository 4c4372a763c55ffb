/*
 * Builds page controls in real windows and measures the result: tab sizes, painted colours, object
 * names and scroll positions. The tab tests share one helper that opens a window with a short and
 * a long caption, so a width that depends on the caption shows up at once. The last test puts
 * sheets larger than the window on the pages and checks that focusing a control scrolls to it.
 * Windows must be shown before anything is measured, as layout and painting depend on it.
 */
#include "ui/pagecontrol.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace dvl;

namespace {

/// A shown window whose page control has a short and a long caption.
struct PagedWindow {
    // Declared before `pages`, because the constructor passes its address on to create the page
    // control, and members are initialised in this order.
    QMainWindow window;
    QTabWidget *pages;

    explicit PagedWindow(const ui::PageControlStyle &style) : pages(ui::addPageControl(&window, style)) {
        pages->addTab(new QWidget, QStringLiteral("Hauptseite"));
        pages->addTab(new QWidget, QStringLiteral("Erläuterungen des Ausführers / Exporteurs"));
        window.resize(900, 300);
        window.show();
        // Waits until the window is on screen, so tab rectangles and colours are those of the laid
        // out bar. It is an EXPECT because GoogleTest's ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QRect tab(int index) const { return pages->tabBar()->tabRect(index); }
    /// The colour of a tab's face, inside its border.
    QColor face(int index) const {
        return pages->tabBar()->grab().toImage().pixelColor(tab(index).topLeft() + QPoint(7, 7));
    }
};

TEST(PageControlTest, tabsOfAGivenSizeAreAllOfItWhateverTheirCaptions) {
    const struct {
        ui::PageControlStyle style;
    } cases[] = {{{.tabWidth = 200}},
                 {{.tabWidth = 393, .tabHeight = 18}},
                 {{.tabWidth = 110, .look = ui::TabLook::Buttons}},
                 {{.tabWidth = 354, .tabHeight = 20, .look = ui::TabLook::GreyButtons, .pageFrame = false}}};
    for (const auto &c : cases) {
        PagedWindow w(c.style);
        SCOPED_TRACE(c.style.tabWidth);
        EXPECT_EQ(w.tab(0).size(), w.tab(1).size());
        // The style may add a little for border and padding: a width of 200 passes from 200 to 211
        // pixels.
        EXPECT_GE(w.tab(0).width(), c.style.tabWidth);
        EXPECT_LT(w.tab(0).width(), c.style.tabWidth + 12);
        // Checked only where the case asks for a height; 18 passes up to 29.
        if (c.style.tabHeight > 0) EXPECT_LT(w.tab(0).height(), c.style.tabHeight + 12);
        // Side by side from the left, not stretched over the bar.
        EXPECT_EQ(w.tab(1).left(), w.tab(0).right() + 1);
        EXPECT_FALSE(w.pages->tabBar()->expanding());
        // Document mode is Qt's way of leaving out the frame around the pages, so it must be the
        // opposite of `pageFrame`.
        EXPECT_EQ(w.pages->documentMode(), !c.style.pageFrame);
    }
    // Without a given width the tabs follow their captions, so the short one must be narrower.
    for (ui::TabLook look : {ui::TabLook::Tabs, ui::TabLook::Buttons}) {
        PagedWindow w({.look = look});
        EXPECT_LT(w.tab(0).width(), w.tab(1).width());
    }
}

TEST(PageControlTest, buttonTabsShowTheShownPagePressed) {
    // The first tab added is the current one, so tab 0 starts out pressed; after the switch the
    // two colours must have changed places.
    PagedWindow grey({.tabWidth = 354, .tabHeight = 20, .look = ui::TabLook::GreyButtons});
    EXPECT_EQ(grey.face(0), QColor(0xd0, 0xd0, 0xd0));
    EXPECT_EQ(grey.face(1), QColor(0xe4, 0xe4, 0xe4));
    grey.pages->setCurrentIndex(1);
    EXPECT_EQ(grey.face(0), QColor(0xe4, 0xe4, 0xe4));
    EXPECT_EQ(grey.face(1), QColor(0xd0, 0xd0, 0xd0));

    PagedWindow raised({.look = ui::TabLook::Buttons});
    // No fixed colours are expected for this look: both are sampled first, must differ, and must
    // swap when the page changes.
    const QColor pressed = raised.face(0);
    const QColor released = raised.face(1);
    EXPECT_NE(pressed, released);
    raised.pages->setCurrentIndex(1);
    EXPECT_EQ(raised.face(0), released);
    EXPECT_EQ(raised.face(1), pressed);
}

TEST(PageControlTest, thePageControlIsTheWindowsCentralWidgetOrStandsInItsParent) {
    QMainWindow window;
    QTabWidget *central = ui::addPageControl(&window);
    EXPECT_EQ(window.centralWidget(), central);
    EXPECT_EQ(central->objectName(), QStringLiteral("PageControl1"));
    // The default style leaves the tab bar without a style sheet of its own.
    EXPECT_TRUE(central->tabBar()->styleSheet().isEmpty());

    QWidget parent;
    QTabWidget *inner = ui::addPageControl(&parent, {.look = ui::TabLook::Buttons});
    EXPECT_EQ(inner->parentWidget(), &parent);
    // The numbering starts again for each parent, so both controls carry the same name.
    EXPECT_EQ(inner->objectName(), QStringLiteral("PageControl1"));
}

TEST(PageControlTest, aSheetPageScrollsItsSheetAndBringsTheFocusedControlIntoView) {
    const struct {
        ui::SheetPageStyle style;
    } cases[] = {{{}}, {{.formSheet = false, .horizontalBar = false}}, {{.scrollBoxTakesFocus = true}}};
    for (const auto &c : cases) {
        QMainWindow window;
        QTabWidget *pages = ui::addPageControl(&window);
        const ui::SheetPage front =
            ui::addSheetPage(pages, QStringLiteral("Vorderseite"), {700, 1300}, c.style);
        const ui::SheetPage back = ui::addSheetPage(pages, QStringLiteral("Rückseite"), {700, 1200}, c.style);
        // The boxes are numbered through within one page control, which keeps their names
        // distinct.
        EXPECT_EQ(front.scrollBox->objectName(), QStringLiteral("ScrollBox1"));
        EXPECT_EQ(back.scrollBox->objectName(), QStringLiteral("ScrollBox2"));
        EXPECT_EQ(pages->widget(1), back.scrollBox);
        EXPECT_EQ(pages->tabText(1), QStringLiteral("Rückseite"));
        EXPECT_EQ(back.scrollBox->widget(), back.sheet);
        // Equal minimum and maximum fix the sheet's size, so the scroll area has to scroll it and
        // cannot squeeze it into the window.
        EXPECT_EQ(front.sheet->minimumSize(), QSize(700, 1300));
        EXPECT_EQ(front.sheet->maximumSize(), QSize(700, 1300));
        // Compares two truth values: the sheet is white exactly when `formSheet` is set. The
        // scroll bar and focus checks below work the same way.
        EXPECT_EQ(front.sheet->palette().color(QPalette::Window) == QColor(Qt::white), c.style.formSheet);
        EXPECT_EQ(front.scrollBox->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff,
                  !c.style.horizontalBar);
        EXPECT_EQ(bool(front.scrollBox->focusPolicy() & Qt::TabFocus), c.style.scrollBoxTakesFocus);

        // Added after the page was made, so scrolling to the focused control must also work for
        // controls that come later.
        auto *bottom = new QLineEdit(front.sheet);
        bottom->setGeometry(10, 1250, 200, 21);
        window.resize(760, 400);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        bottom->setFocus();
        // The edit ends at 1250 + 21 = 1271 and the window is 400 high, so showing it whole takes
        // a scroll value above 871.
        EXPECT_GT(front.scrollBox->verticalScrollBar()->value(), 800);
    }
}

} // namespace
