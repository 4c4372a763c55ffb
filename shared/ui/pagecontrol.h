#pragma once

#include <QSize>
#include <QString>

class QMainWindow;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace dvl::ui {

/// How the tabs of a page control are drawn.
enum class TabLook {
    Tabs,       ///< the platform's tabs
    Buttons,    ///< raised buttons in the window's colours; the shown page's is pressed
    GreyButtons ///< raised grey buttons; the shown page's is pressed and darker
};

/// The tabs and pages of a page control.
struct PageControlStyle {
    int tabWidth = 0;  ///< every tab this wide, however long its caption; 0: as wide as its caption
    int tabHeight = 0; ///< every tab this high; 0: as high as its caption
    TabLook look = TabLook::Tabs;
    bool pageFrame = true; ///< false: the pages without a frame round them (document mode)
};

/// The page control of an entry window with pages, "PageControl1", in parent.
QTabWidget *addPageControl(QWidget *parent, const PageControlStyle &style = {});
/// The same as the window's central widget.
QTabWidget *addPageControl(QMainWindow *window, const PageControlStyle &style = {});

/// How a page scrolls its sheet.
struct SheetPageStyle {
    bool formSheet = true;            ///< the white sheet of an on-screen form; false: a plain one
    bool horizontalBar = true;        ///< false: the page scrolls only up and down
    bool scrollBoxTakesFocus = false; ///< true: the scroll box itself is reached by Tab and clicks
};

/// A page and the sheet it scrolls.
struct SheetPage {
    QScrollArea *scrollBox = nullptr;
    QWidget *sheet = nullptr;
};

/// A page of the page control that scrolls a sheet of a fixed size: the
/// scroll box "ScrollBox<n>" (n counting the pages from 1) holding the sheet,
/// bringing each focused control into view.
SheetPage addSheetPage(QTabWidget *pages, const QString &caption, const QSize &sheetSize,
                       const SheetPageStyle &style = {});

} // namespace dvl::ui
