/*
 * Swaps the button's font, colour and caption while the mouse is over it, and paints a plain
 * centred caption unless default drawing is on. DoMouseEnter saves the normal look before
 * replacing it and DoMouseLeave puts it back. Two flags, m_highlighting and m_captionSaved, tell
 * which parts are saved at the moment, and the setters consult the first so that a change made
 * during hovering is not lost.
 */
#include "tprivat_speedbutton.h"

#include "ui/mnemonics.h"

#include <QPainter>
#include <QStyleOptionButton>

TPrivat_SpeedButton::TPrivat_SpeedButton(QWidget *parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Until setHighlightFont is called, hovering therefore keeps the font the button was built
    // with.
    m_highlightFont = font();
}

void TPrivat_SpeedButton::setDefaultDrawing(bool on) {
    m_defaultDrawing = on;
    update();
}

void TPrivat_SpeedButton::setTransparent(bool on) {
    m_transparent = on;
    update();
}

QColor TPrivat_SpeedButton::fontColor() const {
    return palette().color(QPalette::ButtonText);
}

void TPrivat_SpeedButton::applyColor(const QColor &color) {
    // An invalid colour means "leave the colour alone", which lets a highlight font come without
    // one.
    if (!color.isValid()) return;
    QPalette p = palette();
    // The Disabled group is left out so that a disabled button keeps its grey caption.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            p.setColor(group, role, color);
    setPalette(p);
}

void TPrivat_SpeedButton::setFontColor(const QColor &color) {
    // During hovering the new colour only replaces the saved one and appears on leaving; applied
    // at once, it would cover the highlight and then be overwritten by the old colour.
    if (m_highlighting)
        m_savedColor = color;
    else
        applyColor(color);
}

void TPrivat_SpeedButton::setHighlightFont(const QFont &font, const QColor &color) {
    m_highlightFont = font;
    m_highlightColor = color;
    if (m_highlighting) {
        setFont(m_highlightFont);
        applyColor(m_highlightColor);
    }
}

void TPrivat_SpeedButton::DoMouseEnter() {
    if (!m_highlighting) {
        // Font and caption are handled apart: a disabled button keeps its font and colour but
        // still shows its hover caption.
        if (isEnabled() && m_showHighLight) {
            m_savedFont = font();
            m_savedColor = fontColor();
            setFont(m_highlightFont);
            applyColor(m_highlightColor);
            m_highlighting = true;
        }
        // A caption is remembered once, so that a second enter without a leave
        // cannot take the hover caption for the real one.
        if (m_showHighLightCaption && !m_captionSaved) {
            m_savedCaption = text();
            m_captionSaved = true;
            // Without a highlight caption the normal one is shown trimmed: "  Neu " becomes "Neu".
            setText(!m_highLightCaption.isEmpty() ? m_highLightCaption : text().trimmed());
            dvl::ui::yieldMnemonicAgain(this);
        }
    }
    Q_EMIT OnMouseEnter();
}

void TPrivat_SpeedButton::DoMouseLeave() {
    // Restoring depends on what was saved, not on the show settings, so turning a setting off
    // during hovering still brings the normal look back.
    if (m_highlighting) {
        m_highlighting = false;
        setFont(m_savedFont);
        applyColor(m_savedColor);
    }
    if (m_captionSaved) {
        m_captionSaved = false;
        setText(m_savedCaption);
        dvl::ui::yieldMnemonicAgain(this);
    }
    Q_EMIT OnMouseLeave();
}

void TPrivat_SpeedButton::enterEvent(QEnterEvent *event) {
    QToolButton::enterEvent(event);
    DoMouseEnter();
}

void TPrivat_SpeedButton::leaveEvent(QEvent *event) {
    QToolButton::leaveEvent(event);
    DoMouseLeave();
}

void TPrivat_SpeedButton::paintEvent(QPaintEvent *event) {
    if (m_defaultDrawing) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    const bool flat = autoRaise();
    if (flat) {
        if (!m_transparent) painter.fillRect(rect(), palette().color(QPalette::Button));
    } else {
        QStyleOptionButton frame;
        frame.initFrom(this);
        if (isDown() || (isCheckable() && isChecked())) frame.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_PushButtonBevel, &frame, &painter, this);
    }
    // A pressed button of an exclusive group shows the checked pattern unless hovered.
    if (isCheckable() && isChecked() && autoExclusive() && !m_highlighting)
        painter.fillRect(rect(), QBrush(palette().color(QPalette::Midlight), Qt::Dense4Pattern));
    // The Inactive group is not used, so the caption looks the same when its window is in the
    // background.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
