/*
 * Measures whether captions fit their controls, on request or for windows as they are shown. The
 * measuring function walks a window's child widgets, works out the needed size by kind of control
 * and collects a line for each shortfall. The automatic check puts one event filter on the
 * application, queues a measurement when a window is shown and turns the lines into a test
 * failure. The application object must exist before that filter is installed, and a queued
 * measurement runs only once events are processed.
 */
#include "captionfit.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolButton>

namespace dvltest {
namespace {

/// A caption as it is drawn: the mnemonic marks gone, "&&" a single "&".
QString drawnText(QString text) {
    // The double mark is parked as \x01 so that removing the single ones spares it: "A&&B &C"
    // becomes "A\x01B &C", then "A\x01B C", then "A&B C".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

/// The widest line of a caption.
int textWidth(const QFontMetrics &fm, const QString &text) {
    int width = 0;
    // Lines are compared, not added up: "&Ja\nNein" needs the wider of "Ja" and "Nein".
    for (const QString &line : drawnText(text).split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

QString nameOf(const QWidget *w) {
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
}

void check(QStringList &out, const QWidget *w, const QString &text, int needed, int has) {
    // An exact fit passes: 80 needed in 80 adds nothing, 81 in 80 adds a line.
    if (needed > has)
        out << QStringLiteral("%1 \"%2\": braucht %3, hat %4").arg(nameOf(w), text).arg(needed).arg(has);
}

} // namespace

QStringList clippedCaptions(QWidget *window, bool columnsWithinGrids) {
    QStringList out;
    // An empty list thus means either no clipped text or no window.
    if (!window) return out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo() ignores whether the window itself is shown, so a window can be measured
        // before it appears.
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Rich text and images cannot be measured as plain characters in the label's font. A
            // null pixmap has cache key 0.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                label->pixmap().cacheKey() != 0)
                continue;
            // A wrapped label runs out of room downwards, so the two numbers reported here are
            // heights.
            if (label->wordWrap()) {
                check(out, w, label->text(), label->heightForWidth(label->width()), label->height());
            } else {
                const QRect inside = label->contentsRect();
                // The space lost at the sides: width 100, inside 96 and margin 3 give 100 - 96 + 2
                // * 3 = 10.
                const int margins = label->width() - inside.width() + 2 * label->margin();
                check(out, w, label->text(), textWidth(fm, label->text()) + margins, label->width());
            }
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            const auto *button = static_cast<QAbstractButton *>(w);
            if (button->text().isEmpty()) continue;
            // The size hint already contains the indicator and its gap, so nothing is added.
            check(out, w, button->text(), button->sizeHint().width(), button->width());
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            if (push->text().isEmpty()) continue;
            // A text 60 wide beside a 16 wide icon needs 60 + (16 + 4) + 6 = 86.
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            check(out, w, push->text(), textWidth(fm, push->text()) + icon + 6, push->width());
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
            // Only an icon beside the text takes away width; one above it does not.
            const bool beside =
                tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull();
            const int icon = beside ? tool->iconSize().width() + 4 : 0;
            check(out, w, tool->text(), textWidth(fm, tool->text()) + icon + 2, tool->width());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (group->title().isEmpty()) continue;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
            // The style decides where the title starts, depending on frame and check box. Only the
            // left edge is used: starting at 9, a title 120 wide needs 129.
            const QRect title =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            check(out, w, group->title(), title.left() + textWidth(fm, group->title()), group->width());
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model()) continue;
            const QFontMetrics hfm(header->font());
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
                if (title.isEmpty()) continue;
                // Header titles are measured as they stand, so an "&" counts towards the width.
                check(out, w, title, hfm.horizontalAdvance(title) + margin, header->sectionSize(i));
                // A column cut off by the grid's own edge is clipped as well.
                const int right = header->sectionPosition(i) + header->sectionSize(i);
                // Section positions do not depend on scrolling: a column at 250 that is 80 wide
                // ends at 330 and is reported in a header 300 wide.
                if (columnsWithinGrids && right > header->width())
                    out << QStringLiteral("%1 \"%2\": Spalte endet bei %3, das Gitter bei %4")
                               .arg(nameOf(w), title)
                               .arg(right)
                               .arg(header->width());
            }
        }
    }
    return out;
}

namespace {

// Only watches: each path through the filter returns false, so the event goes on to its receiver.
class CheckOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
        // Child widgets get Show events too, but are covered by measuring their window. Menus are
        // windows of their own and are left out.
        if (!widget->isWindow() || qobject_cast<QMenu *>(widget)) return false;
        // Once the layout has settled; a window gone by then is passed over.
        QPointer<QWidget> window(widget);
        // With `this` as context, the pending call is dropped if the filter is destroyed first.
        QTimer::singleShot(0, this, [window] {
            if (!window || !window->isVisible()) return;
            const QStringList clipped = clippedCaptions(window);
            if (!clipped.isEmpty())
                ADD_FAILURE() << "Abgeschnittene Texte im Fenster \"" << window->windowTitle().toStdString()
                              << "\":\n  " << clipped.join(QStringLiteral("\n  ")).toStdString();
        });
        return false;
    }
};

} // namespace

void checkCaptionsOfShownWindows() {
    static CheckOnShow *filter = nullptr;
    // A second filter would report each clipped text twice.
    if (filter) return;
    filter = new CheckOnShow(qApp);
    qApp->installEventFilter(filter);
}

} // namespace dvltest
