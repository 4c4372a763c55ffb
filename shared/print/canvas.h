#pragma once

#include <QString>
#include <QVector>

namespace dvl::print {

/// Horizontal alignment of a text at its reference point.
enum class Align { Left, Right, Center };

/// A print font. Heights and widths are in 0.1 mm; the height is the em height
/// (character height without internal leading).
struct FontSpec {
    QString family = QStringLiteral("Courier New");
    int height = 40;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Average character width for a narrow font (the advance of a monospaced
    /// font); 0 keeps the font's own width.
    int width = 0;
    /// The height is the character cell (ascent + descent, a positive font
    /// height of the Windows font call) instead of the em height.
    bool cellHeight = false;
    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

/// What page routines draw on, in sheet positions: 0.1 mm from the sheet's
/// top-left corner, y downward. A text's reference point is the top of its
/// character cell (left edge, right edge or middle by its alignment). The page
/// frame maps sheet positions to the device exactly once, so page code never
/// sees the printer.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setFont(const FontSpec &font) = 0;
    virtual FontSpec font() const = 0;
    virtual void drawText(int x, int y, const QString &text, Align align = Align::Left) = 0;
    /// Width of the text in the current font, in 0.1 mm.
    virtual int textWidth(const QString &text) const = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(int left, int top, int right, int bottom) = 0;
    /// Starts a new sheet within the same print job.
    virtual void newPage() = 0;
};

/// One thing drawn on a recording canvas.
struct CanvasItem {
    enum class Kind { Text, Line, Rect, NewPage };
    Kind kind = Kind::Text;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    QString text;
    FontSpec font;
    Align align = Align::Left;
    /// Sheet of the job the item is on, counted from 0.
    int sheet = 0;
};

/// A canvas that keeps every item, for tests of page layouts. Text widths are
/// measured with the real font metrics (or the narrow width where one is set).
class RecordingCanvas : public Canvas {
public:
    void setFont(const FontSpec &font) override { m_font = font; }
    FontSpec font() const override { return m_font; }
    void drawText(int x, int y, const QString &text, Align align = Align::Left) override;
    int textWidth(const QString &text) const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int left, int top, int right, int bottom) override;
    void newPage() override;

    const QVector<CanvasItem> &items() const { return m_items; }
    QVector<CanvasItem> texts() const;
    /// The first text item with exactly this text, or nullptr.
    const CanvasItem *findText(const QString &text) const;
    /// Text items at exactly this position.
    QVector<CanvasItem> textsAt(int x, int y) const;
    int sheetCount() const { return m_sheet + 1; }
    void clear();

private:
    /// Keeps the item, on the current sheet.
    void record(CanvasItem item);

    FontSpec m_font;
    QVector<CanvasItem> m_items;
    int m_sheet = 0;
};

} // namespace dvl::print
