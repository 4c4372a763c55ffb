#include "captionfit.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QSet>
#include <QSizeGrip>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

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
    if (!window) return out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Controls of the window itself: a dialog it owns is checked as its own window.
        if (w->window() != window || !w->isVisibleTo(window) || w->width() <= 0) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                label->pixmap().cacheKey() != 0)
                continue;
            if (label->wordWrap()) {
                check(out, w, label->text(), label->heightForWidth(label->width()), label->height());
            } else {
                const QRect inside = label->contentsRect();
                const int margins = label->width() - inside.width() + 2 * label->margin();
                check(out, w, label->text(), textWidth(fm, label->text()) + margins, label->width());
            }
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            const auto *button = static_cast<QAbstractButton *>(w);
            if (button->text().isEmpty()) continue;
            check(out, w, button->text(), button->sizeHint().width(), button->width());
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            if (push->text().isEmpty()) continue;
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            check(out, w, push->text(), textWidth(fm, push->text()) + icon + 6, push->width());
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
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
                check(out, w, title, hfm.horizontalAdvance(title) + margin, header->sectionSize(i));
                // A column cut off by the grid's own edge is clipped as well.
                const int right = header->sectionPosition(i) + header->sectionSize(i);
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

/// One part of a control as its parent sees it, in the parent's coordinates:
/// what must stay visible of it, what it paints over whatever lies beneath,
/// where it wants its clicks and where it catches the clicks of what lies
/// beneath. A frame's lines are parts of their own.
struct Part {
    const QWidget *control = nullptr;
    QString kind;  ///< "Text", "Rahmen" or empty for the control whole
    QRect extent;  ///< the part unclipped, for the message
    QRect whole;   ///< the control's place
    QRect shows;   ///< must stay visible
    QRect paints;  ///< painted over what lies beneath
    QRect clicks;  ///< must get the clicks
    QRect catches; ///< takes the clicks from what lies beneath
    bool line = false;
};

/// Controls whose child widgets are their own business; every other widget
/// (a plain widget, frame, group box, page control, the window) holds
/// controls whose places count.
bool isControl(const QWidget *w) {
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QProgressBar *>(w) || qobject_cast<const QCalendarWidget *>(w) ||
           qobject_cast<const QMenuBar *>(w) || qobject_cast<const QToolBar *>(w) ||
           qobject_cast<const QSizeGrip *>(w) || qobject_cast<const QSplitterHandle *>(w) ||
           qobject_cast<const QKeySequenceEdit *>(w);
}

/// A child that counts: not hidden (a page of a page control counts, as a
/// click shows it), of some size, and not a window or a drawing aid of the
/// style.
bool counts(const QWidget *w) {
    if (w->isWindow() || w->width() <= 0 || w->height() <= 0) return false;
    if (qobject_cast<const QRubberBand *>(w) || qobject_cast<const QFocusFrame *>(w)) return false;
    return !w->isHidden() || qobject_cast<const QStackedWidget *>(w->parentWidget());
}

QList<QWidget *> countingChildren(const QWidget *parent) {
    // children() runs from the bottom of the stack to the top.
    QList<QWidget *> out;
    for (QObject *o : parent->children())
        if (o->isWidgetType() && counts(static_cast<QWidget *>(o))) out << static_cast<QWidget *>(o);
    return out;
}

/// Where a label's text is drawn inside it, as QLabel lays it out: contents
/// less margin and indent, aligned, wrapped at the label's width.
QRect labelText(const QLabel *label) {
    QRect cr =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QFontMetrics fm = label->fontMetrics();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!label->pixmap().isNull())
        return QStyle::alignedRect(label->layoutDirection(), align,
                                   label->pixmap().deviceIndependentSize().toSize(), cr) &
               label->rect();
    if (rich) return cr; // laid out by a text document: the whole contents count
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
        if (align & Qt::AlignRight) cr.setRight(cr.right() - indent);
        if (align & Qt::AlignTop) cr.setTop(cr.top() + indent);
        if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
    }
    int flags = int(align);
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    // Only a label with a buddy turns "&" into a mnemonic.
    if (label->buddy()) flags |= Qt::TextShowMnemonic;
    return label->style()->itemTextRect(fm, cr, flags, label->isEnabled(), label->text()) & label->rect();
}

/// The lines of a frame of `width` pixels round `r`.
QVector<QRect> ring(const QRect &r, int width) {
    if (width <= 0 || r.isEmpty()) return {};
    return {QRect(r.left(), r.top(), r.width(), width),
            QRect(r.left(), r.bottom() - width + 1, r.width(), width),
            QRect(r.left(), r.top(), width, r.height()),
            QRect(r.right() - width + 1, r.top(), width, r.height())};
}

/// The lines a plain frame draws: a rule across its middle, or its border.
QVector<QRect> frameLines(const QFrame *frame) {
    const QRect r = frame->frameRect();
    if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine) {
        const int t = frame->frameShadow() == QFrame::Plain ? frame->lineWidth()
                                                            : 2 * frame->lineWidth() + frame->midLineWidth();
        if (frame->frameShape() == QFrame::HLine)
            return {QRect(r.left(), r.top() + r.height() / 2 - t / 2, r.width(), qMax(1, t))};
        return {QRect(r.left() + r.width() / 2 - t / 2, r.top(), qMax(1, t), r.height())};
    }
    if (frame->frameShape() == QFrame::NoFrame) return {};
    return ring(r, frame->frameWidth());
}

/// Whether the layout (or one inside it) places `w`: the controls a layout
/// places lie side by side, whether or not it has placed them yet.
bool placedBy(const QLayout *layout, const QWidget *w) {
    if (!layout) return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || placedBy(item->layout(), w)) return true;
    }
    return false;
}

QString shortText(QString text) {
    text = drawnText(text).simplified();
    return text.size() > 40 ? text.left(38) + QStringLiteral("...") : text;
}

/// A control as a finding names it: its class, its name, and its text if it has one.
QString describe(const QWidget *w) {
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    else if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        text = memo->toPlainText();
    else if (auto *rich = qobject_cast<const QTextEdit *>(w))
        text = rich->toPlainText();
    QString out = nameOf(w);
    if (!text.isEmpty()) out += QStringLiteral(" \"%1\"").arg(shortText(text));
    return out;
}

QString rectText(const QRect &r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// The parts of `w` and of the controls inside it, in the coordinates of
/// w's parent (w's place there is `at`), clipped to what its holders show.
void collectParts(const QWidget *w, const QPoint &at, const QRect &clip, QVector<Part> &out) {
    const QRect whole(at, w->size());
    const QRect seen = whole & clip;
    if (seen.isEmpty()) return;
    const bool transparent = w->testAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect catches = transparent ? QRect() : seen;
    auto add = [&](Part part) {
        part.control = w;
        part.whole = whole;
        part.shows &= seen;
        part.paints &= seen;
        part.clicks &= seen;
        part.catches &= seen;
        out << part;
    };
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const bool framed = label->frameShape() != QFrame::NoFrame;
        const QRect text =
            label->text().isEmpty() && label->pixmap().isNull() ? QRect() : labelText(label).translated(at);
        const QRect shown = framed ? whole : text;
        add({.kind = framed ? QString() : QStringLiteral("Text"),
             .extent = shown,
             .shows = shown,
             .paints = label->autoFillBackground() ? whole : shown,
             .catches = catches});
        return;
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *button = static_cast<const QAbstractButton *>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const auto element = qobject_cast<const QCheckBox *>(w) ? QStyle::SE_CheckBoxClickRect
                                                                : QStyle::SE_RadioButtonClickRect;
        const QRect box = button->style()->subElementRect(element, &option, button).translated(at) & whole;
        add({.extent = box,
             .shows = box,
             .paints = button->autoFillBackground() ? whole : box,
             .clicks = box,
             .catches = catches});
        return;
    }
    if (isControl(w)) {
        add({.extent = whole, .shows = whole, .paints = whole, .clicks = whole, .catches = catches});
        return;
    }
    // A holder of controls: its own frame lines and title, what it fills,
    // and where it catches clicks; then the controls inside it.
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame;
        if (!group->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
        if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QStyle *style = group->style();
        const QRect frame =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
        for (const QRect &l : ring(frame.translated(at), 1))
            add({.kind = QStringLiteral("Rahmen"),
                 .extent = frame.translated(at),
                 .shows = l,
                 .paints = l,
                 .line = true});
        QRect title;
        if (!group->title().isEmpty())
            title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (group->isCheckable())
            title |= style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
        if (!title.isEmpty()) {
            title.translate(at);
            add({.kind = QStringLiteral("Titel"),
                 .extent = title,
                 .shows = title,
                 .paints = title,
                 .clicks = group->isCheckable() ? title : QRect()});
        }
    } else if (auto *frame = qobject_cast<const QFrame *>(w)) {
        for (const QRect &l : frameLines(frame)) {
            const QRect line = l.translated(at);
            add({.kind = QStringLiteral("Rahmen"),
                 .extent = whole,
                 .shows = line,
                 .paints = line,
                 .line = true});
        }
    }
    add({.extent = whole, .paints = w->autoFillBackground() ? whole : QRect(), .catches = catches});
    for (const QWidget *child : countingChildren(w)) {
        // Of a page control's pages only one shows at a time: each counts.
        collectParts(child, at + child->pos(), seen, out);
    }
}

/// Compares the controls of `parent` with one another, then the controls
/// inside each holder among them, and the sheets of scroll areas.
void compareChildren(const QWidget *parent, const QString &window, QStringList &out) {
    const QList<QWidget *> children = countingChildren(parent);
    // The pages of a page control lie on one another by design.
    if (!qobject_cast<const QStackedWidget *>(parent)) {
        QVector<QVector<Part>> parts;
        QVector<bool> laidOut;
        for (const QWidget *child : children) {
            laidOut << placedBy(parent->layout(), child);
            parts.append(QVector<Part>());
            collectParts(child, child->pos(), parent->rect(), parts.last());
        }
        QSet<QPair<const QWidget *, const QWidget *>> found;
        for (int lower = 0; lower < parts.size(); ++lower) {
            for (int upper = lower + 1; upper < parts.size(); ++upper) {
                if (laidOut[lower] && laidOut[upper]) continue;
                for (const Part &a : parts[lower]) {
                    for (const Part &b : parts[upper]) {
                        if ((a.line && b.line) || found.contains(qMakePair(a.control, b.control))) continue;
                        const bool painted = a.shows.intersects(b.paints);
                        const bool caught = a.clicks.intersects(b.catches);
                        if (!painted && !caught) continue;
                        found.insert(qMakePair(a.control, b.control));
                        const QString lowerText = a.kind.isEmpty() ? QString() : a.kind + QLatin1Char(' ');
                        // Clicks are caught by the upper control whole, whatever it shows.
                        const QString upperKind =
                            painted && !b.kind.isEmpty() ? b.kind + QLatin1Char(' ') : QString();
                        out << QStringLiteral("Fenster \"%1\", in %2: %3 %4%5 liegt unter %6 %7%8, %9")
                                   .arg(window, nameOf(parent), describe(a.control), lowerText,
                                        rectText(a.extent), describe(b.control), upperKind,
                                        rectText(painted ? b.extent : b.whole),
                                        painted ? QStringLiteral("verdeckt")
                                                : QStringLiteral("Klicks treffen es nicht"));
                    }
                }
            }
        }
    }
    for (const QWidget *child : children) {
        if (auto *area = qobject_cast<const QScrollArea *>(child)) {
            if (area->widget() && !area->widget()->isHidden()) compareChildren(area->widget(), window, out);
        } else if (!isControl(child)) {
            compareChildren(child, window, out);
        }
    }
}

} // namespace

QStringList coveredControls(QWidget *window) {
    QStringList out;
    if (!window) return out;
    QString name = window->windowTitle();
    if (name.isEmpty()) name = nameOf(window);
    compareChildren(window, name, out);
    return out;
}

void stackControls(QWidget *form) {
    auto *column = new QVBoxLayout(form);
    for (QObject *o : form->children())
        if (o->isWidgetType() && !static_cast<QWidget *>(o)->isWindow())
            column->addWidget(static_cast<QWidget *>(o));
}

namespace {

void checkWindow(QWidget *window) {
    const QStringList clipped = clippedCaptions(window);
    if (!clipped.isEmpty())
        ADD_FAILURE() << "Abgeschnittene Texte im Fenster \"" << window->windowTitle().toStdString()
                      << "\":\n  " << clipped.join(QStringLiteral("\n  ")).toStdString();
    const QStringList covered = coveredControls(window);
    if (!covered.isEmpty())
        ADD_FAILURE() << "Verdeckte Bedienelemente:\n  "
                      << covered.join(QStringLiteral("\n  ")).toStdString();
}

class CheckOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || qobject_cast<QMenu *>(widget)) return false;
        if (event->type() == QEvent::Show) {
            // Once the layout has settled.
            m_unchecked.insert(widget);
            QPointer<QWidget> window(widget);
            QTimer::singleShot(0, this, [this, window] {
                if (window && m_unchecked.remove(window) && window->isVisible()) checkWindow(window);
            });
        } else if (event->type() == QEvent::Hide && m_unchecked.remove(widget)) {
            // Hidden, closed or deleted before the event loop ran: checked as it was shown.
            checkWindow(widget);
        }
        return false;
    }

private:
    QSet<const QWidget *> m_unchecked; ///< shown and not checked yet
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
