/*
 * Lays out a declaration's on-screen form from a list of boxes. addFormBoxes works down the lines
 * of a box and along the fields of a line, and leaves the making of each edit to the caller's
 * function, so it need not know how an edit is bound. addCountEdit makes an edit that only
 * displays its text.
 */
#include "declaration/formboxes.h"

#include "ui/formsheet.h"

#include <QLineEdit>

namespace dvl::declaration {
namespace {

constexpr int lineHeight = 21;
// Edits 21 pixels high at this pitch leave a gap of 2 pixels between lines.
constexpr int linePitch = 23;

/// Width of an edit that shows a whole field ("Courier New" 13 pixels).
int fieldWidth(const db::TableDef &table, const QString &field) {
    // A field of size 35 gets 8 * 35 + 10 = 290 pixels; a name the table does not know is treated
    // as 10 characters, 90 pixels.
    const db::Field *f = table.field(field);
    return 8 * (f ? f->size : 10) + 10;
}

} // namespace

QVector<FormLine> singleLines(const QStringList &fields) {
    QVector<FormLine> lines;
    for (const QString &f : fields)
        lines.append({{f}, {}});
    return lines;
}

void addFormBoxes(QWidget *sheet, const QVector<FormBox> &boxes, const db::TableDef &table,
                  const QFont &titleFont, const FormEditMaker &makeEdit) {
    for (const FormBox &box : boxes) {
        ui::addFormBox(sheet, box.title, box.frame, titleFont);
        int y = box.frame.top() + 20;
        for (const FormLine &line : box.lines) {
            int x = box.frame.left() + 6;
            if (!line.caption.isEmpty()) {
                ui::addFormText(sheet, line.caption, {x, y + 3, box.captionWidth, 16}, titleFont);
                // Moves on by the full caption room, not the text's length, so the first edits of
                // captioned lines in a box line up.
                x += box.captionWidth + 5;
            }
            for (const QString &field : line.fields) {
                // In a frame from 0 to 199 an edit starting at x = 6 gets at most 189 pixels, even
                // if its field asks for 290.
                const int w = qMin(fieldWidth(table, field), box.frame.right() - 4 - x);
                QLineEdit *edit = makeEdit(field, {x, y, w, lineHeight});
                edit->setObjectName(field);
                x += w + 6;
            }
            y += linePitch;
        }
    }
}

QLineEdit *addCountEdit(QWidget *sheet, const QRect &geometry, const QFont &font) {
    auto *edit = new QLineEdit(sheet);
    edit->setGeometry(geometry);
    edit->setFont(font);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, Qt::red);
    edit->setPalette(p);
    return edit;
}

} // namespace dvl::declaration
