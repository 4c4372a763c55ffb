/*
 * Lays out captions and rows of edits on a page, leaving the creation of each edit to the caller's
 * function.
 */
#include "ui/captionedboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace dvl::ui {
namespace {

// "Z17_1" on line 2 is "Z17_2".
QString onLine(const QString &field, int line) {
    // The first line keeps the name as given; later lines replace its trailing digits.
    if (line == 1) return field;
    QString name = field;
    static const QRegularExpression lastNumber(QStringLiteral("\\d+$"));
    return name.replace(lastNumber, QString::number(line));
}

} // namespace

void addCaptionedBoxes(QWidget *page, const QVector<CaptionedBox> &boxes,
                       const CaptionedEditMaker &makeEdit) {
    for (const CaptionedBox &box : boxes) {
        auto *label = new QLabel(box.caption, page);
        label->move(box.x, box.y);
        label->adjustSize();
        // A count below one still gives one line.
        for (int line = 1; line <= qMax(1, box.lines); ++line) {
            int x = box.x;
            for (const CaptionedBox::Edit &e : box.edits) {
                makeEdit(onLine(e.field, line), page, {x, box.y + 16 + 23 * (line - 1), e.width, 21});
                x += e.width + 5;
            }
        }
    }
}

} // namespace dvl::ui
