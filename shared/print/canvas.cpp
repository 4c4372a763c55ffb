#include "print/canvas.h"

#include "print/fonts.h"

namespace dvl::print {

void RecordingCanvas::drawText(int x, int y, const QString &text, Align align) {
    CanvasItem item;
    item.kind = CanvasItem::Kind::Text;
    item.x = x;
    item.y = y;
    item.text = text;
    item.font = m_font;
    item.align = align;
    item.sheet = m_sheet;
    m_items.append(item);
}

int RecordingCanvas::textWidth(const QString &text) const { return measureText(m_font, text); }

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2) {
    CanvasItem item;
    item.kind = CanvasItem::Kind::Line;
    item.x = x1;
    item.y = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.sheet = m_sheet;
    m_items.append(item);
}

void RecordingCanvas::drawRect(int left, int top, int right, int bottom) {
    CanvasItem item;
    item.kind = CanvasItem::Kind::Rect;
    item.x = left;
    item.y = top;
    item.x2 = right;
    item.y2 = bottom;
    item.sheet = m_sheet;
    m_items.append(item);
}

void RecordingCanvas::newPage() {
    CanvasItem item;
    item.kind = CanvasItem::Kind::NewPage;
    item.sheet = m_sheet;
    m_items.append(item);
    ++m_sheet;
}

QVector<CanvasItem> RecordingCanvas::texts() const {
    QVector<CanvasItem> list;
    for (const CanvasItem &item : m_items)
        if (item.kind == CanvasItem::Kind::Text)
            list.append(item);
    return list;
}

const CanvasItem *RecordingCanvas::findText(const QString &text) const {
    for (const CanvasItem &item : m_items)
        if (item.kind == CanvasItem::Kind::Text && item.text == text)
            return &item;
    return nullptr;
}

QVector<CanvasItem> RecordingCanvas::textsAt(int x, int y) const {
    QVector<CanvasItem> list;
    for (const CanvasItem &item : m_items)
        if (item.kind == CanvasItem::Kind::Text && item.x == x && item.y == y)
            list.append(item);
    return list;
}

void RecordingCanvas::clear() {
    m_items.clear();
    m_sheet = 0;
}

} // namespace dvl::print
