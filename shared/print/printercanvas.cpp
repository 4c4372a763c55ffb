/*
 * Paints text, lines and rectangles given in sheet positions on a painter already scaled to 0.1
 * mm. Each position passes through the page frame just before painting, while setFont keeps the
 * geometry that both drawing and measuring text use. The painter must be active before
 * construction, because the constructor sets its pen and brush.
 */
#include "print/printercanvas.h"

#include <cmath>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace dvl::print {

PrinterCanvas::PrinterCanvas(QPainter &painter, QPagedPaintDevice *device, const PageFrame &frame)
    : m_painter(painter), m_device(device), m_frame(frame) {
    setFont(FontSpec{});
    // Lines 0.2 mm wide, centred on their positions (a printer's one-pixel
    // pen would all but vanish at 1200 dpi); rectangles are outlines.
    QPen pen(Qt::black);
    pen.setWidthF(2.0);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void PrinterCanvas::setFont(const FontSpec &font) {
    m_font = font;
    m_geometry = fontGeometry(font);
}

void PrinterCanvas::drawText(int x, int y, const QString &text, Align align) {
    if (text.isEmpty()) return;
    const double width = QFontMetricsF(m_geometry.font).horizontalAdvance(text) * m_geometry.scaleX;
    // x is the reference point: right-aligned text 120 wide at 500 starts at 380, centred text at
    // 440.
    double left = x;
    if (align == Align::Right)
        left -= width;
    else if (align == Align::Center)
        left -= width / 2.0;
    const QPointF at = m_frame.toPrintable(left, y);
    m_painter.save();
    // Qt draws on the baseline: the cell's top is one ascent above it.
    m_painter.translate(at.x(), at.y() + m_geometry.ascent);
    // Scaling follows the move, so the position itself stays unscaled; restore() then keeps the
    // font's scale away from later lines and rectangles.
    m_painter.scale(m_geometry.scaleX, m_geometry.scaleY);
    m_painter.setFont(m_geometry.font);
    m_painter.drawText(QPointF(0, 0), text);
    m_painter.restore();
}

int PrinterCanvas::textWidth(const QString &text) const {
    return int(std::lround(QFontMetricsF(m_geometry.font).horizontalAdvance(text) * m_geometry.scaleX));
}

void PrinterCanvas::drawLine(int x1, int y1, int x2, int y2) {
    m_painter.drawLine(m_frame.toPrintable(x1, y1), m_frame.toPrintable(x2, y2));
}

void PrinterCanvas::drawRect(int left, int top, int right, int bottom) {
    m_painter.drawRect(
        QRectF(m_frame.toPrintable(left, top), m_frame.toPrintable(right, bottom)).normalized());
}

void PrinterCanvas::newPage() {
    if (m_device) m_device->newPage();
    ++m_sheets;
}

} // namespace dvl::print
