#include "ui/pagecontrol.h"

#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

namespace dvl::ui {
namespace {

/// The style sheet of the tab bar; empty where the platform's tabs stand as they are.
QString tabStyleSheet(const PageControlStyle &style) {
    QStringList tab;
    if (style.tabWidth > 0) tab << QStringLiteral("width: %1px;").arg(style.tabWidth);
    if (style.tabHeight > 0) tab << QStringLiteral("height: %1px;").arg(style.tabHeight);
    QString selected;
    switch (style.look) {
    case TabLook::Tabs:
        break;
    case TabLook::Buttons:
        // A button as wide as its caption keeps some room beside it.
        tab << QStringLiteral("border: 2px outset palette(mid); padding: 3px %1; margin: 2px;")
                   .arg(style.tabWidth > 0 ? QStringLiteral("0") : QStringLiteral("12px"));
        selected = QStringLiteral("border-style: inset; background: palette(midlight);");
        break;
    case TabLook::GreyButtons:
        tab << QStringLiteral("margin: 1px; border: 2px outset #c8c8c8; background: #e4e4e4;");
        selected = QStringLiteral("border-style: inset; background: #d0d0d0;");
        break;
    }
    if (tab.isEmpty()) return {};
    QString sheet = QStringLiteral("QTabBar::tab { %1 }").arg(tab.join(QLatin1Char(' ')));
    if (!selected.isEmpty()) sheet += QStringLiteral("QTabBar::tab:selected { %1 }").arg(selected);
    return sheet;
}

} // namespace

QTabWidget *addPageControl(QWidget *parent, const PageControlStyle &style) {
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(QStringLiteral("PageControl1"));
    if (!style.pageFrame) pages->setDocumentMode(true);
    // Tabs of one width stay side by side from the left, however wide the bar.
    if (style.tabWidth > 0) pages->tabBar()->setExpanding(false);
    const QString sheet = tabStyleSheet(style);
    if (!sheet.isEmpty()) pages->tabBar()->setStyleSheet(sheet);
    return pages;
}

QTabWidget *addPageControl(QMainWindow *window, const PageControlStyle &style) {
    QTabWidget *pages = addPageControl(static_cast<QWidget *>(window), style);
    window->setCentralWidget(pages);
    return pages;
}

SheetPage addSheetPage(QTabWidget *pages, const QString &caption, const QSize &sheetSize,
                       const SheetPageStyle &style) {
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("ScrollBox%1").arg(pages->count() + 1));
    if (!style.scrollBoxTakesFocus) area->setFocusPolicy(Qt::NoFocus);
    if (!style.horizontalBar) area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget *sheet = nullptr;
    if (style.formSheet) {
        sheet = addFormSheet(area, sheetSize);
    } else {
        sheet = new QWidget;
        sheet->setFixedSize(sheetSize);
        area->setWidget(sheet);
    }
    keepFocusInView(area);
    pages->addTab(area, caption);
    return {area, sheet};
}

} // namespace dvl::ui
