#include "tprivat_speedbutton.h"

#include <QPainter>
#include <QStyleOptionToolButton>

TPrivat_SpeedButton::TPrivat_SpeedButton(QWidget *parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    m_highlightFont = font();
}

void TPrivat_SpeedButton::setDefaultDrawing(bool on) {
    m_defaultDrawing = on;
    update();
}

void TPrivat_SpeedButton::setHighlightFont(const QFont &font) {
    m_highlightFont = font;
    if (m_highlighting)
        setFont(m_highlightFont);
}

void TPrivat_SpeedButton::DoMouseEnter() {
    if (!m_highlighting) {
        if (isEnabled() && m_showHighLight) {
            m_savedFont = font();
            setFont(m_highlightFont);
            m_highlighting = true;
        }
        if (m_showHighLightCaption) {
            m_savedCaption = text();
            m_captionSaved = true;
            setText(!m_highLightCaption.isEmpty() ? m_highLightCaption : text().trimmed());
        }
    }
    Q_EMIT OnMouseEnter();
}

void TPrivat_SpeedButton::DoMouseLeave() {
    if (m_highlighting) {
        m_highlighting = false;
        setFont(m_savedFont);
    }
    if (m_captionSaved) {
        m_captionSaved = false;
        setText(m_savedCaption);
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
    const QRect area = rect().adjusted(1, 1, -1, -1);
    if (!autoRaise()) {
        QStyleOptionButton frame;
        frame.initFrom(this);
        if (isDown())
            frame.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_PushButtonBevel, &frame, &painter, this);
    } else if (autoFillBackground()) {
        painter.fillRect(rect(), palette().color(backgroundRole()));
    }
    if (isDown() && isCheckable() && isChecked() && !m_highlighting)
        painter.fillRect(rect(), QBrush(palette().color(QPalette::Midlight), Qt::Dense4Pattern));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
