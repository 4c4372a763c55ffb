#pragma once

#include "print/canvas.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace dvl::db {
class Table;
}

namespace dvl::print {

/// Draws the text at a sheet position; an empty text draws nothing.
void drawNonEmpty(Canvas &canvas, int x, int y, const QString &text, Align align = Align::Left);
/// Draws a field of the document as its text at a sheet position; an empty
/// field draws nothing.
void drawField(Canvas &canvas, const db::Table &doc, int x, int y, const QString &field,
               Align align = Align::Left);
/// Draws fields one under another, `step` apart, starting at (x, y); an empty
/// field leaves its line blank.
void drawFields(Canvas &canvas, const db::Table &doc, int x, int y, int step, const QStringList &fields);

/// Draws a text into the boxes of a comb field: character i (counted from 0)
/// at x + i * pitch, so the first character stands at x. Blanks keep their box
/// empty; an empty text draws nothing.
void drawComb(Canvas &canvas, int x, int y, int pitch, const QString &text);
/// The same for a field of the document.
void drawCombField(Canvas &canvas, const db::Table &doc, int x, int y, int pitch, const QString &field);

/// Reports the progress of a page routine (0 to 100) at its fixed points.
using Progress = std::function<void(int)>;
/// Reports the value when there is someone to report it to.
inline void reportProgress(const Progress &progress, int value) {
    if (progress) progress(value);
}

} // namespace dvl::print
