#pragma once

#include <QColor>
#include <QFont>
#include <QToolButton>

/// A flat button with a hover look: while the mouse is over it, it shows its
/// highlight font (and colour) and, when wanted, its highlight caption. With
/// DefaultDrawing off it draws only its caption (no glyph), centred.
class TPrivat_SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TPrivat_SpeedButton(QWidget *parent = nullptr);

    bool DefaultDrawing() const { return m_defaultDrawing; }
    void setDefaultDrawing(bool on);
    bool ShowHighLight() const { return m_showHighLight; }
    void setShowHighLight(bool on) { m_showHighLight = on; }
    QString HighLightCaption() const { return m_highLightCaption; }
    void setHighLightCaption(const QString &caption) { m_highLightCaption = caption; }
    bool ShowHighLightCaption() const { return m_showHighLightCaption; }
    void setShowHighLightCaption(bool on) { m_showHighLightCaption = on; }
    QFont HighlightFont() const { return m_highlightFont; }
    /// The colour of the highlight font; invalid keeps the text colour.
    QColor HighlightFontColor() const { return m_highlightColor; }
    /// Copies the font (and its colour); applied at once while the button is hovered.
    void setHighlightFont(const QFont &font, const QColor &color = QColor());
    /// The text colour outside hovering.
    QColor fontColor() const;
    void setFontColor(const QColor &color);
    /// Transparent: a flat button leaves its background to its parent.
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on);
    /// Whether the hover font is in use.
    bool Highlighting() const { return m_highlighting; }

    /// Runs when the mouse enters or leaves the button.
    void DoMouseEnter();
    void DoMouseLeave();

Q_SIGNALS:
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColor(const QColor &color);

    bool m_defaultDrawing = false;
    bool m_showHighLight = true;
    QString m_highLightCaption;
    bool m_showHighLightCaption = true;
    bool m_transparent = true;
    QFont m_highlightFont;
    QColor m_highlightColor;
    bool m_highlighting = false;
    QFont m_savedFont;
    QColor m_savedColor;
    QString m_savedCaption;
    bool m_captionSaved = false;
};
