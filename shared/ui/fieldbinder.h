#pragma once

#include "db/table.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace dvl::ui {

class ClickBox;

/// A field's value as its edit shows it: number fields (Float, Currency) as
/// German numbers in the plain form ("12,5"), other fields as their text.
QString numberText(const db::Table &table, const QString &field);

/// What a number edit takes beyond being a German number. The default takes
/// every number its field's kind holds (a sign; more than four decimals of a
/// currency field round).
struct NumberRules {
    /// Refuses a value below 0.
    bool refuseNegative = false;
    /// Refuses more decimals than this; -1 takes any.
    int maxDecimals = -1;
};

/// Why a number field refuses the typed text under the rules (the German
/// message shown on leaving the edit); empty when it takes it. Empty text is
/// taken (it empties the field).
QString numberRefusal(const db::Field &field, const QString &text, const NumberRules &rules = {});

/// The stored values of a check box on a text field ("X"/" ", "J"/"N" ...).
/// Boolean fields ignore them. A stored value reads as checked when it equals
/// `checked` without regard to case and surrounding blanks; with `caseExact`
/// only the very letters count, so that a box shows ticked exactly when the
/// page routine that compares them exactly prints its cross.
struct CheckValues {
    QString checked = QStringLiteral("X");
    QString unchecked = QStringLiteral(" ");
    bool caseExact = false;
};

/// Binds controls to the fields of one table by field name, as data-aware
/// controls: every control shows its field of the current record (reloaded on
/// each recordChanged) and writes what the user types into the record buffer,
/// which starts editing the record; the table stores it when it is posted.
/// Text fields limit the input to the field's size. Controls bound to the same
/// field show each other's changes at once.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    explicit FieldBinder(db::Table &table, QObject *parent = nullptr);

    db::Table &table() { return m_table; }

    /// A single-line edit; integer fields accept only whole numbers, date
    /// fields take "dd.MM.yyyy" (leaving one that holds no date says so and
    /// keeps the typing; Escape there shows the record's value again),
    /// number fields show and read German numbers ("12,5") and refuse other
    /// text (and what their rules refuse) with a message on leaving, keeping
    /// the typing and the stored value; Escape there shows the record's value
    /// again.
    QLineEdit *bind(QLineEdit *edit, const QString &field);
    /// The rules of a number field's edits, before or after they are bound.
    void setNumberRules(const QString &field, const NumberRules &rules);
    /// A memo (multi-line); Enter makes a line break.
    QPlainTextEdit *bind(QPlainTextEdit *memo, const QString &field);
    /// A check box on a Boolean field or on a text field with its stored values.
    QCheckBox *bind(QCheckBox *box, const QString &field, const CheckValues &values = {});
    /// A click box: grey while the field holds neither of its values; only
    /// the user's clicks write the field.
    ClickBox *bind(ClickBox *box, const QString &field);

    /// The first control bound to the field, or nullptr.
    QWidget *control(const QString &field) const;
    /// Shows the current record in every control.
    void load();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        CheckValues values;
    };
    const db::Field *fieldDef(const QString &name) const;
    void add(QWidget *widget, const QString &field, const CheckValues &values = {});
    void loadOne(const Binding &binding);
    void updateEditable();
    void write(QWidget *source, const QString &field, const QVariant &value);
    bool editable() const;
    /// The message that refuses an edit's text, empty when the field takes it.
    QString refusal(const QString &field, const QString &text) const;

    db::Table &m_table;
    QVector<Binding> m_bindings;
    bool m_loading = false;
    bool m_refusing = false;
    /// A number edit's field value from before its typing, while that typing lasts.
    QHash<QWidget *, QVariant> m_before;
    /// Number rules by field name in lower case.
    QHash<QString, NumberRules> m_numberRules;
};

} // namespace dvl::ui
