/*
 * Keeps drawing calls as a list of items in call order, which the lookups then search from the
 * front. The font and the sheet number are state: a text takes the font set last, and an item
 * takes the number of sheets begun before it.
 */
#include "print/canvas.h"

#include "print/fonts.h"

namespace dvl::print {

void RecordingCanvas::record(CanvasItem item) {
    item.sheet = m_sheet;
    m_items.append(item);
}

void RecordingCanvas::drawText(int x, int y, const QString &text, Align align) {
    record({.kind = CanvasItem::Kind::Text, .x = x, .y = y, .text = text, .font = m_font, .align = align});
}

int RecordingCanvas::textWidth(const QString &text) const {
    return measureText(m_font, text);
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2) {
    record({.kind = CanvasItem::Kind::Line, .x = x1, .y = y1, .x2 = x2, .y2 = y2});
}

void RecordingCanvas::drawRect(int left, int top, int right, int bottom) {
    record({.kind = CanvasItem::Kind::Rect, .x = left, .y = top, .x2 = right, .y2 = bottom});
}

void RecordingCanvas::newPage() {
    // Recorded before the counter moves, so the break belongs to the sheet it ends: the first one
    // is on sheet 0, what follows on sheet 1.
    record({.kind = CanvasItem::Kind::NewPage});
    ++m_sheet;
}

QVector<CanvasItem> RecordingCanvas::texts() const {
    QVector<CanvasItem> list;
    for (const CanvasItem &item : m_items)
        if (item.kind == CanvasItem::Kind::Text) list.append(item);
    return list;
}

const CanvasItem *RecordingCanvas::findText(const QString &text) const {
    // The result points into m_items, so it is valid only until the next item is recorded or
    // clear() runs.
    for (const CanvasItem &item : m_items)
        if (item.kind == CanvasItem::Kind::Text && item.text == text) return &item;
    return nullptr;
}

QVector<CanvasItem> RecordingCanvas::textsAt(int x, int y) const {
    QVector<CanvasItem> list;
    for (const CanvasItem &item : m_items)
        if (item.kind == CanvasItem::Kind::Text && item.x == x && item.y == y) list.append(item);
    return list;
}

// The current font stays set; only the items and the sheet number start over.
void RecordingCanvas::clear() {
    m_items.clear();
    m_sheet = 0;
}

} // namespace dvl::print
