/*
 * Shows a nullable field as a three-state check box. stateOf() turns a stored value into a state,
 * and valueOf() turns the state after a click back into a value to store. A caption label takes
 * part through an event filter, which passes its left clicks on to the box.
 */
#include "ui/clickbox.h"

#include "db/tabledef.h"

#include <QLabel>
#include <QMouseEvent>

namespace dvl::ui {

ClickBox::ClickBox(const QString &caption, QWidget *parent, ClickValues values)
    : QCheckBox(caption, parent), m_values(std::move(values)) {
    setTristate(true);
    setCheckState(Qt::PartiallyChecked);
}

void ClickBox::setCaptionLabel(QLabel *label) {
    if (m_label) m_label->removeEventFilter(this);
    m_label = label;
    if (m_label) m_label->installEventFilter(this);
}

void ClickBox::markFocus(std::optional<MarkColors> leave) {
    QList<QWidget *> targets{this};
    if (m_label) targets << m_label.data();
    // Before the first focus they look as after leaving.
    if (leave)
        for (QWidget *w : std::as_const(targets))
            paintMark(w, *leave);
    ui::markFocus(this, targets, leave);
}

Qt::CheckState ClickBox::stateOf(const db::Field &field, const QVariant &stored) const {
    if (stored.isNull()) return Qt::PartiallyChecked;
    if (field.type == db::FieldType::Boolean) return stored.toBool() ? Qt::Checked : Qt::Unchecked;
    // With the default values " x " shows ticked, "" and " " unticked, and "J" grey.
    const QString text = stored.toString().trimmed();
    if (text.compare(m_values.on.trimmed(), Qt::CaseInsensitive) == 0) return Qt::Checked;
    if (text.compare(m_values.off.trimmed(), Qt::CaseInsensitive) == 0) return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

QVariant ClickBox::valueOf(const db::Field &field) const {
    // Grey would come out as off here, but nextCheckState() never leaves the box grey after a
    // click.
    const bool on = checkState() == Qt::Checked;
    if (field.type == db::FieldType::Boolean) return on;
    QString text = (on ? m_values.on : m_values.off).trimmed();
    // A null text would be stored as null: the empty text must stay a value.
    if (text.isNull()) text = QString::fromLatin1("");
    return text;
}

void ClickBox::nextCheckState() {
    // Replaces QCheckBox's own tristate cycle, which would pass through grey again.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool ClickBox::eventFilter(QObject *watched, QEvent *event) {
    // The event's type first: the label's pointer is not looked at while it is being destroyed.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_label && isEnabled()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A release after dragging off the label is no click.
        if (mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            // click() runs nextCheckState() and emits clicked, which FieldBinder listens for;
            // setCheckState() alone would not emit it.
            click();
            return true;
        }
    }
    return QCheckBox::eventFilter(watched, event);
}

} // namespace dvl::ui
