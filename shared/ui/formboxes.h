#pragma once

#include "ui/formsheet.h"

#include <functional>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QWidget;

namespace dvl::ui {

/// A line of a form box: an optional caption, then its fields from left to right.
struct FormLine {
    QStringList fields;
    QString caption;
    int captionWidth = 190;
};

/// A box of an on-screen form: its title, its frame and its lines. Boxes
/// without lines stand on the form as on the paper, with nothing to enter.
struct FormBoxDef {
    QString title;
    QRect frame;
    QVector<FormLine> lines;
};

/// One line per field.
inline QVector<FormLine> singleLines(const QStringList &fields) {
    QVector<FormLine> lines;
    for (const QString &f : fields)
        lines.append({{f}, {}});
    return lines;
}

/// How the boxes' edits are made: the width a field wants, and the edit
/// itself at its place (bound or not, the caller's choice).
struct FormEdits {
    std::function<int(const QString &field)> width;
    std::function<QLineEdit *(const QString &field, const QRect &geometry)> make;
    int lineHeight = 21;
    int linePitch = 23;
};

/// Lays out the boxes in order (the order Tab walks them): each frame with its
/// title, its lines' captions, and its edits, each no wider than the frame.
inline void addFormBoxes(QWidget *sheet, const QVector<FormBoxDef> &boxes, const QFont &font,
                         const FormEdits &edits) {
    for (const FormBoxDef &box : boxes) {
        addFormBox(sheet, box.title, box.frame, font);
        int y = box.frame.top() + 20;
        for (const FormLine &line : box.lines) {
            int x = box.frame.left() + 6;
            if (!line.caption.isEmpty()) {
                addFormText(sheet, line.caption, {x, y + 3, line.captionWidth, 16}, font);
                x += line.captionWidth + 5;
            }
            for (const QString &field : line.fields) {
                const int w = qMin(edits.width(field), box.frame.right() - 4 - x);
                edits.make(field, {x, y, w, edits.lineHeight});
                x += w + 6;
            }
            y += edits.linePitch;
        }
    }
}

} // namespace dvl::ui
