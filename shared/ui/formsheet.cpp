#include "ui/formsheet.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace dvl::ui {

int fieldEditWidth(const db::TableDef &table, const QString &field, const EditMeasure &measure) {
    const db::Field *f = table.field(field);
    if (!f) return editWidth(measure.missing, measure);
    return editWidth(f->size > 0 ? f->size : measure.unsized, measure);
}

QFont formEditFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    return font;
}

QFont formFont(const QString &family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void showAsKeptValue(QLineEdit *edit) {
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: #f0f0f0; color: red; }"));
}

QWidget *addFormSheet(QScrollArea *scrollBox, const QSize &size) {
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("Formular"));
    sheet->setFixedSize(size);
    // A child widget leaves its background to its parent unless this is set, so the white Window
    // colour would not show.
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(palette);
    scrollBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scrollBox->setWidget(sheet);
    return sheet;
}

QFrame *addFormFrame(QWidget *sheet, const QRect &geometry, bool verticalRule) {
    auto *frame = new QFrame(sheet);
    frame->setFrameShape(verticalRule ? QFrame::VLine : QFrame::Box);
    frame->setGeometry(geometry);
    return frame;
}

QLabel *addFormText(QWidget *sheet, const QString &text, const QRect &geometry, const QFont &font,
                    const QColor &color) {
    auto *label = new QLabel(text, sheet);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The default argument is an invalid colour, which keeps the palette the label already has.
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

QFrame *addFormBox(QWidget *sheet, const QString &title, const QRect &frame, const QFont &titleFont) {
    QFrame *box = addFormFrame(sheet, frame);
    // A long title wraps within the box.
    const int width = frame.width() - 8;
    // The rectangle has no height because only the width limits the wrapping; boundingRect()
    // returns the height the wrapped lines need.
    const int height =
        QFontMetrics(titleFont).boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, title).height();
    addFormText(sheet, title, {frame.left() + 4, frame.top() + 2, width, height}, titleFont,
                formTitleColor());
    return box;
}

} // namespace dvl::ui
