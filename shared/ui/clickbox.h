#pragma once

#include "ui/focusmark.h"

#include <optional>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace dvl::db {
struct Field;
}

namespace dvl::ui {

/// What a click box writes into a one-character text field. Stored values
/// compare with blanks around them removed and without regard to case; the
/// empty text is a value of its own, apart from null.
struct ClickValues {
    QString on = QStringLiteral("X");
    QString off = QStringLiteral("");
};

/// A check box on a Boolean or one-character text field with three states:
/// grey while the field is null or holds neither of its two values, ticked,
/// unticked. Clicks go grey, ticked, unticked, ticked ... and never back to
/// grey. A Boolean gets true and false, a text field `on` and `off`. An
/// optional caption label beside the box clicks it too. Bind it with
/// FieldBinder::bind; only clicks write the field.
class ClickBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ClickBox(const QString &caption, QWidget *parent = nullptr, ClickValues values = {});

    const ClickValues &values() const { return m_values; }

    /// A label that serves as the box's caption: a click on it is a click on
    /// the box (and gives the box the focus).
    void setCaptionLabel(QLabel *label);
    QLabel *captionLabel() const { return m_label; }
    /// Box and caption label show the focus mark together; on leaving (and
    /// until first focused) they get `leave` colours, without them their own
    /// back. Call it after setCaptionLabel.
    void markFocus(std::optional<MarkColors> leave = std::nullopt);

    /// The state that shows a stored value of the field.
    Qt::CheckState stateOf(const db::Field &field, const QVariant &stored) const;
    /// The value the field gets for the box's state after a click.
    QVariant valueOf(const db::Field &field) const;

protected:
    void nextCheckState() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClickValues m_values;
    QPointer<QLabel> m_label;
};

} // namespace dvl::ui
