#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace dvl::ui {

/// Blue of the box titles on the forms' on-screen copies.
inline QColor formTitleColor() {
    return QColor(0, 0, 255);
}

/// Width of an edit that shows a whole text field of that many characters in
/// the entry windows' edit font ("Courier New", 13 pixels: 8 pixels a
/// character and the frame).
inline int editWidth(int characters) {
    return 8 * characters + 8;
}

/// A font of the forms' texts by family and pixel size.
QFont formFont(const QString &family, int pixels, bool bold = false);

/// The white sheet of an on-screen form, of a fixed size, inside a scroll
/// area (the form's scroll box) that keeps it at the top and centred.
QWidget *addFormSheet(QScrollArea *scrollBox, const QSize &size);

/// An edit whose value the program keeps (a count, a sum): red on grey.
void showAsKeptValue(QLineEdit *edit);

/// A box of the form: a frame with its title in blue at the top-left corner.
QFrame *addFormBox(QWidget *sheet, const QString &title, const QRect &frame, const QFont &titleFont);

/// A fixed text of the form (heading or note), wrapped within its place.
QLabel *addFormText(QWidget *sheet, const QString &text, const QRect &geometry, const QFont &font,
                    const QColor &color = QColor());

/// A frame or rule of the form without a title.
QFrame *addFormFrame(QWidget *sheet, const QRect &geometry, bool verticalRule = false);

} // namespace dvl::ui
