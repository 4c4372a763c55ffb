#pragma once

#include "print/canvas.h"
#include "print/fonts.h"
#include "print/pageframe.h"

class QPainter;
class QPagedPaintDevice;

namespace dvl::print {

/// A canvas that paints on a painter whose unit is 0.1 mm with its origin at
/// the printable area's top-left corner, y downward. Sheet positions go
/// through the page frame once; text is drawn with the top of its character
/// cell at the reference point.
class PrinterCanvas : public Canvas {
public:
    /// The device gets the further sheets of the job (newPage); may be null
    /// when the painter draws one picture only.
    PrinterCanvas(QPainter &painter, QPagedPaintDevice *device, const PageFrame &frame);

    void setFont(const FontSpec &font) override;
    FontSpec font() const override { return m_font; }
    void drawText(int x, int y, const QString &text, Align align = Align::Left) override;
    int textWidth(const QString &text) const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int left, int top, int right, int bottom) override;
    void newPage() override;

    const PageFrame &frame() const { return m_frame; }
    int sheetCount() const { return m_sheets; }

private:
    QPainter &m_painter;
    QPagedPaintDevice *m_device;
    PageFrame m_frame;
    FontSpec m_font;
    FontGeometry m_geometry;
    int m_sheets = 1;
};

} // namespace dvl::print
