#pragma once

#include "db/tabledef.h"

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

/// How wide an edit as wide as its field is: 8 pixels a character of the
/// edit font ("Courier New", 13 pixels) and the frame's padding. A field the
/// table does not hold counts `missing` characters, a field without a size
/// (every kind but text) `unsized`.
struct EditMeasure {
    int padding = 8;
    int missing = 10;
    int unsized = 0;
};

/// The measure of edits with a wider frame (the item windows, the movement
/// certificate).
inline constexpr EditMeasure wideFrameEdits{.padding = 10};

/// The measure of the one-sheet forms' edits: a field without a size shows
/// eight characters.
inline constexpr EditMeasure sheetFormEdits{.missing = 8, .unsized = 8};

/// Width of an edit that shows a whole text of that many characters.
inline int editWidth(int characters, const EditMeasure &measure = {}) {
    return 8 * characters + measure.padding;
}

/// Width of an edit that shows a whole field of the table.
int fieldEditWidth(const db::TableDef &table, const QString &field, const EditMeasure &measure = {});

/// The font of the forms' edits: "Courier New", 13 pixels.
QFont formEditFont();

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
