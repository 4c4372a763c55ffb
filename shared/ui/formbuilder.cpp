/*
 * Creates the widgets of an on-screen form at given places and binds most of them to table fields
 * through a FieldBinder. The overloads of edit, fittedEdit and column all end in the edit that
 * takes a rectangle, where the help topic is set and the onEdit hook runs. Sizes, fonts and
 * colours come from the Look, and the on and with... methods return changed copies that share the
 * same binder.
 */
#include "ui/formbuilder.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace dvl::ui {

QLineEdit *addBoundEdit(FieldBinder &binder, QWidget *parent, const QString &field, const QRect &geometry,
                        const QFont &font) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(field);
    edit->setFont(font);
    edit->setGeometry(geometry);
    // Binding also loads the field's value, so the returned edit already shows the current record.
    return binder.bind(edit, field);
}

void showAsItemNumber(QLineEdit *edit) {
    edit->setReadOnly(true);
    // Tab passes the edit by, while a click still allows its text to be selected and copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette red = edit->palette();
    red.setColor(QPalette::Text, Qt::red);
    edit->setPalette(red);
}

// The binder is kept as a plain pointer and must outlive the builder and its copies.
FormBuilder::FormBuilder(FieldBinder &binder, QWidget *parent, Look look)
    : m_binder(&binder), m_parent(parent), m_look(std::move(look)) {}

FormBuilder FormBuilder::on(QWidget *parent) const {
    // The copy takes the onEdit hook as it is now; a hook set on either builder later does not
    // reach the other.
    FormBuilder other = *this;
    other.m_parent = parent;
    return other;
}

FormBuilder FormBuilder::withCaptions(const QFont &font) const {
    FormBuilder other = *this;
    other.m_look.captionFont = font;
    return other;
}

FormBuilder FormBuilder::withHelp(int helpContext) const {
    FormBuilder other = *this;
    other.m_look.helpContext = helpContext;
    return other;
}

int FormBuilder::width(const QString &field) const {
    return fieldEditWidth(m_binder->table().def(), field, m_look.measure);
}

QLineEdit *FormBuilder::edit(const QString &field, const QRect &geometry) {
    QLineEdit *e = addBoundEdit(*m_binder, m_parent, field, geometry, m_look.editFont);
    if (m_look.helpContext != 0) e->setProperty("helpContext", m_look.helpContext);
    // Runs last, so the hook gets an edit that is placed, bound and filled.
    if (m_onEdit) m_onEdit(e);
    return e;
}

QLineEdit *FormBuilder::edit(const QString &field, QPoint at, int width) {
    return edit(field, QRect(at.x(), at.y(), width > 0 ? width : this->width(field), m_look.editHeight));
}

QLineEdit *FormBuilder::fittedEdit(const QString &field, QPoint at, int maxWidth) {
    // A field 200 wide with maxWidth 120 gives 120; with maxWidth 0 it gives 200.
    return edit(field, at, maxWidth > 0 ? qMin(width(field), maxWidth) : width(field));
}

// Three fields from y 100 with pitch 21 stand at 100, 121 and 142, and 163 is returned. An empty
// list returns the starting y.
int FormBuilder::column(const QStringList &fields, QPoint at, int pitch, int maxWidth) {
    int y = at.y();
    for (const QString &field : fields) {
        fittedEdit(field, {at.x(), y}, maxWidth);
        y += pitch;
    }
    return y;
}

QLabel *FormBuilder::caption(const QString &text, const QRect &geometry) {
    // A resolve mask of 0 means no attribute of the caption font was set, so the parent's font is
    // used.
    const QFont font = m_look.captionFont.resolveMask() ? m_look.captionFont : m_parent->font();
    return addFormText(m_parent, text, geometry, font, m_look.captionColor);
}

QLabel *FormBuilder::caption(const QString &text, QPoint at, int width, int lines) {
    const QFont font = m_look.captionFont.resolveMask() ? m_look.captionFont : m_parent->font();
    // The text is measured as a single line, so a caption meant to wrap needs a width given.
    if (width <= 0) width = QFontMetrics(font).horizontalAdvance(text) + 4;
    // With the default Look, three lines give 16 + 14 * 2 = 44 pixels.
    const int height = m_look.captionHeight + m_look.captionLine * (lines - 1);
    return caption(text, {at.x(), at.y(), width, height});
}

void FormBuilder::captionedColumn(const QString &text, QPoint at, const QStringList &fields) {
    if (!text.isEmpty()) caption(text, at);
    // The distance is kept even without a caption, so the edits line up with those of captioned
    // columns beside it.
    column(fields, {at.x(), at.y() + m_look.captionToEdit}, m_look.linePitch);
}

void FormBuilder::captionedColumns(const QVector<CaptionedFields> &columns) {
    for (const CaptionedFields &c : columns)
        captionedColumn(QString::fromUtf8(c.caption), c.at, c.fields);
}

QFrame *FormBuilder::box(const QString &title, const QRect &frame, const QFont &titleFont) {
    return addFormBox(m_parent, title, frame, titleFont);
}

QCheckBox *FormBuilder::check(const QString &field, const QString &caption, const QRect &geometry,
                              const CheckValues &values) {
    auto *box = new QCheckBox(caption, m_parent);
    box->setObjectName(field);
    box->setGeometry(geometry);
    return m_binder->bind(box, field, values);
}

ClickBox *FormBuilder::clickBox(const QString &field, const QString &caption, const QRect &geometry,
                                const ClickValues &values) {
    // The values go into the box itself, which the binder asks for its state and its value; bind
    // therefore takes none, unlike check.
    auto *box = new ClickBox(caption, m_parent, values);
    box->setObjectName(field);
    box->setGeometry(geometry);
    return m_binder->bind(box, field);
}

QLineEdit *FormBuilder::keptValue(const QString &field, const QRect &geometry) {
    // Made without going through edit, so the onEdit hook does not see it and it gets no help
    // topic.
    QLineEdit *e = addBoundEdit(*m_binder, m_parent, field, geometry, m_look.editFont);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    showAsKeptValue(e);
    return e;
}

// Neither the binder nor the onEdit hook learns of this edit; `name` is only its object name, and
// the caller fills in the text.
QLineEdit *FormBuilder::itemNumber(const QString &name, const QRect &geometry, int maxLength) {
    auto *e = new QLineEdit(m_parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setFont(m_look.editFont);
    if (maxLength > 0) e->setMaxLength(maxLength);
    showAsItemNumber(e);
    return e;
}

} // namespace dvl::ui
