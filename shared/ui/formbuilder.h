#pragma once

#include "ui/clickbox.h"
#include "ui/fieldbinder.h"
#include "ui/formsheet.h"

#include <functional>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace dvl::ui {

/// A single-line edit on `parent`, named after its field, in the font, at
/// its place, bound to the field.
QLineEdit *addBoundEdit(FieldBinder &binder, QWidget *parent, const QString &field, const QRect &geometry,
                        const QFont &font);

/// Shows an edit as the item number the position list gives: red, read-only,
/// reached by a click only.
void showAsItemNumber(QLineEdit *edit);

/// A width in characters of the edit font, measured as the builder's edits.
struct Chars {
    int count;
};

/// A caption (UTF-8) with the fields whose edits stand one under another
/// beneath it.
struct CaptionedFields {
    const char *caption;
    QPoint at;
    QStringList fields;
};

/// Builds the controls of an on-screen form on one parent, each bound to its
/// field through the binder: captions, edits as wide as their fields (or of
/// a width given), columns of edits, framed boxes, check and click boxes,
/// kept values and the item number. The window says what its form shows; the
/// builder says how each piece is sized, coloured and bound.
class FormBuilder {
public:
    /// What every piece the builder makes shares.
    struct Look {
        QFont editFont;
        /// The measure of an edit as wide as its field.
        EditMeasure measure = {};
        int editHeight = 20;
        /// Captions: their font (the parent's when not set) and colour.
        QFont captionFont = {};
        QColor captionColor = formTitleColor();
        /// Height of a caption of one line, and what each further line adds.
        int captionHeight = 16;
        int captionLine = 14;
        /// From a caption's top to the first edit of its column, and the
        /// pitch of the column's edits.
        int captionToEdit = 18;
        int linePitch = 21;
        /// The help topic of the edits (their "helpContext"); 0: none.
        int helpContext = 0;
    };

    FormBuilder(FieldBinder &binder, QWidget *parent, Look look);

    /// The same builder on another parent (a group box, another page).
    FormBuilder on(QWidget *parent) const;
    /// The same builder with captions in another font (bold headings).
    FormBuilder withCaptions(const QFont &font) const;
    /// The same builder whose edits carry that help topic.
    FormBuilder withHelp(int helpContext) const;

    QWidget *parent() const { return m_parent; }
    FieldBinder &binder() const { return *m_binder; }
    const Look &look() const { return m_look; }
    /// Runs for every edit the builder makes, in order (a tab list, the first edit).
    void onEdit(std::function<void(QLineEdit *)> hook) { m_onEdit = std::move(hook); }

    /// Width of the field's edit by the look's measure.
    int width(const QString &field) const;
    /// Width of an edit of that many characters by the look's measure.
    int width(Chars characters) const { return editWidth(characters.count, m_look.measure); }

    /// The field's edit at its place, as wide as the field (or `width`), of
    /// the look's height.
    QLineEdit *edit(const QString &field, QPoint at, int width = 0);
    /// The field's edit at its place, that many characters wide.
    QLineEdit *edit(const QString &field, QPoint at, Chars characters) {
        return edit(field, at, width(characters));
    }
    /// The field's edit as wide as the field, yet no wider than `maxWidth`
    /// (when given).
    QLineEdit *fittedEdit(const QString &field, QPoint at, int maxWidth);
    /// The field's edit at exactly that place.
    QLineEdit *edit(const QString &field, const QRect &geometry);
    /// Edits of the fields one under another, `pitch` apart, each as wide as
    /// its field (no wider than `maxWidth` when given); returns the y below the last.
    int column(const QStringList &fields, QPoint at, int pitch, int maxWidth = 0);

    /// A caption in the look's font and colour, wrapped within its place.
    QLabel *caption(const QString &text, const QRect &geometry);
    /// A caption of that many lines as wide as given, or as its text (and 4
    /// pixels) when no width is given.
    QLabel *caption(const QString &text, QPoint at, int width = 0, int lines = 1);
    /// A caption with the fields' edits one under another beneath it (the
    /// column alone when the caption is empty).
    void captionedColumn(const QString &text, QPoint at, const QStringList &fields);
    /// Captioned columns in their order (the order Tab walks them).
    void captionedColumns(const QVector<CaptionedFields> &columns);
    /// A framed box with its title at the top-left corner.
    QFrame *box(const QString &title, const QRect &frame, const QFont &titleFont);

    /// A check box on the field with its stored values.
    QCheckBox *check(const QString &field, const QString &caption, const QRect &geometry,
                     const CheckValues &values = {});
    /// A click box on the field (grey until the field holds one of its values).
    ClickBox *clickBox(const QString &field, const QString &caption, const QRect &geometry,
                       const ClickValues &values = {});

    /// An edit of the field whose value the program keeps: bound, shown red
    /// on grey, not written by the user.
    QLineEdit *keptValue(const QString &field, const QRect &geometry);
    /// The item number the position list gives, not bound: red, read-only,
    /// in the edit font; `maxLength` 0 leaves the edit's own.
    QLineEdit *itemNumber(const QString &name, const QRect &geometry, int maxLength = 0);

private:
    FieldBinder *m_binder;
    QWidget *m_parent;
    Look m_look;
    std::function<void(QLineEdit *)> m_onEdit;
};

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
