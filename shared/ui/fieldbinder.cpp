/*
 * Ties Qt input controls to the fields of one db::Table, in both directions. Record changes run
 * load, which passes each binding to loadOne; user input runs through the lambdas connected in
 * bind, which check it and hand it to write, and write refreshes the other controls on the same
 * field. m_loading marks changes made by the program, so that memos and check boxes do not write
 * them back. m_before and m_refusing carry the state of a number edit's typing and of a message
 * being shown.
 */
#include "ui/fieldbinder.h"

#include "text/dateformat.h"
#include "text/germannumber.h"
#include "ui/clickbox.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <iterator>

namespace dvl::ui {
namespace {

// Takes nullptr, so a fieldDef result can be passed unchecked. Integer fields do not count: a
// validator limits them and their text goes to the table as typed.
bool isNumber(const db::Field *f) {
    return f && (f->type == db::FieldType::Float || f->type == db::FieldType::Currency);
}

// A number field's value as a German number, or nothing when the text is not one.
std::optional<QVariant> numberValue(const db::Field &f, const QString &text) {
    // Currency text is read into num::Units first and then turned into a double, so the stored
    // value is one the units can hold.
    if (f.type == db::FieldType::Currency) {
        const std::optional<num::Units> units = num::parse(text);
        if (!units) return std::nullopt;
        return QVariant(num::toDouble(*units));
    }
    const std::optional<double> d = num::parseDouble(text);
    if (!d) return std::nullopt;
    return QVariant(*d);
}

// "höchstens vier Nachkommastellen"
QString atMostDecimals(int n) {
    static const char *const words[] = {"keine", "eine", "zwei", "drei", "vier", "fünf", "sechs"};
    // n must not be negative, which numberRefusal checks before calling. 0 to 6 are written as
    // words, larger counts as digits: 2 gives "höchstens zwei Nachkommastellen", 7 gives
    // "höchstens 7 Nachkommastellen".
    const QString count = n < int(std::size(words)) ? QString::fromUtf8(words[n]) : QString::number(n);
    return QStringLiteral("höchstens %1 %2")
        .arg(count, n == 1 ? QStringLiteral("Nachkommastelle") : QStringLiteral("Nachkommastellen"));
}

QString normalizedMemo(QString text) {
    // The pair goes first: replacing single '\r' before it would turn one "\r\n" into two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

// The first check that fails supplies the message: no number, then below 0, then too many
// decimals. The sign check relies on the parse before it, as it reads the parsed value.
QString numberRefusal(const db::Field &field, const QString &text, const NumberRules &rules) {
    if (text.trimmed().isEmpty()) return {};
    const std::optional<QVariant> value = numberValue(field, text);
    if (!value) return QStringLiteral("'%1' ist keine gültige Zahl.").arg(text.trimmed());
    if (rules.refuseNegative && value->toDouble() < 0)
        return QStringLiteral("Bitte geben Sie eine Zahl größer oder gleich 0 ein!");
    // Counted on the typed text, because a double no longer tells how many decimals were typed.
    // With maxDecimals 2, "12,345" is refused; with 0 only whole numbers pass, and -1 skips the
    // check.
    if (rules.maxDecimals >= 0 && num::decimalsOf(text) > rules.maxDecimals)
        return QStringLiteral("Bitte geben Sie %1 ein!").arg(atMostDecimals(rules.maxDecimals));
    return {};
}

QString numberText(const db::Table &table, const QString &field) {
    const db::Field *f = table.def().field(field);
    const QVariant v = table.value(field);
    if (!f || v.isNull()) return {};
    if (f->type == db::FieldType::Currency) {
        // A currency value that cannot be expressed in units shows as empty text.
        const std::optional<num::Units> units = num::unitsOf(v);
        return units ? num::plain(*units) : QString();
    }
    if (f->type == db::FieldType::Float) return num::plainDouble(v.toDouble());
    return table.text(field);
}

FieldBinder::FieldBinder(db::Table &table, QObject *parent) : QObject(parent), m_table(table) {
    connect(&m_table, &db::Table::recordChanged, this, &FieldBinder::load);
    // A state change only changes whether the controls take input: the first
    // keystroke starts editing before its value reaches the buffer.
    connect(&m_table, &db::Table::stateChanged, this, &FieldBinder::updateEditable);
}

const db::Field *FieldBinder::fieldDef(const QString &name) const {
    return m_table.def().field(name);
}

void FieldBinder::setNumberRules(const QString &field, const NumberRules &rules) {
    // The key is lowered here and in refusal, so the rules are found however the caller spells the
    // field's case. Setting rules again for the same field replaces the earlier ones.
    m_numberRules.insert(field.toLower(), rules);
}

QString FieldBinder::refusal(const QString &field, const QString &text) const {
    const db::Field *f = fieldDef(field);
    // A field without an entry gets default NumberRules, which refuse only text that is no number.
    // Fields of other types are never refused here.
    return isNumber(f) ? numberRefusal(*f, text, m_numberRules.value(field.toLower())) : QString();
}

bool FieldBinder::editable() const {
    return m_table.isEditing() || (m_table.isOpen() && m_table.hasRecord());
}

void FieldBinder::add(QWidget *widget, const QString &field, const CheckValues &values) {
    // A misspelt field name would leave the control silently unbound.
    if (!fieldDef(field))
        qWarning("FieldBinder: the table %s has no field %s", qPrintable(m_table.def().name),
                 qPrintable(field));
    // Destroyed controls leave a null QPointer behind. They are dropped only when the next control
    // is added, so code walking m_bindings has to expect null widgets.
    m_bindings.removeIf([](const Binding &b) { return b.widget.isNull(); });
    m_bindings.append({widget, field, values});
    loadOne(m_bindings.last());
}

QLineEdit *FieldBinder::bind(QLineEdit *edit, const QString &field) {
    const db::Field *f = fieldDef(field);
    // A size of 0 leaves the edit's own length limit in place.
    if (f && f->type == db::FieldType::String && f->size > 0) edit->setMaxLength(f->size);
    if (f && (f->type == db::FieldType::Integer || f->type == db::FieldType::SmallInt))
        edit->setValidator(new QIntValidator(edit));
    // textEdited is emitted for the user's typing but not for setText, so loadOne cannot trigger a
    // write here and no m_loading test is needed.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, field](const QString &text) {
        const db::Field *f = fieldDef(field);
        if (!f) return;
        if (text.trimmed().isEmpty()) {
            // Emptied text is written as a null value for every field type, not as an empty
            // string.
            write(edit, field, QVariant());
        } else if (f->type == db::FieldType::Date) {
            const QDate date = QDate::fromString(text.trimmed(), dateFormat());
            // A half-typed date is not written; the record keeps its last date until the whole
            // text reads as one.
            if (date.isValid()) write(edit, field, date);
        } else if (isNumber(f)) {
            // Text that is refused never reaches the buffer: the value from
            // before the typing stays (a prefix such as "12" of "12.5" was a number).
            if (!m_before.contains(edit)) m_before.insert(edit, m_table.value(field));
            if (refusal(field, text).isEmpty())
                write(edit, field, *numberValue(*f, text));
            else if (m_table.value(field) != m_before.value(edit))
                write(edit, field, m_before.value(edit));
        } else {
            write(edit, field, text);
        }
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
        // A date that does not read as one is refused: the typing stays for
        // mending (Escape puts the record's value back), the record keeps its date.
        const db::Field *f = fieldDef(field);
        if (f && f->type == db::FieldType::Date) {
            const QString text = edit->text().trimmed();
            // The message box takes the focus from the edit, which can emit editingFinished again;
            // m_refusing makes that nested call return instead of showing a second message.
            if (m_refusing || text.isEmpty() || QDate::fromString(text, dateFormat()).isValid()) return;
            m_refusing = true;
            showMessage(MsgKind::Warning,
                        QStringLiteral("Bitte geben Sie ein gültiges Datum ein (TT.MM.JJJJ)!"), MsgButton::Ok,
                        edit->window());
            m_refusing = false;
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A number field refuses what is no number or breaks its rules; the
        // typing stays to be mended.
        const QString why = refusal(field, edit->text());
        // Accepted text ends the typing, so the next one starts from the value now in the field.
        if (why.isEmpty()) m_before.remove(edit);
        if (!why.isEmpty() && !m_refusing && !edit->isReadOnly()) {
            m_refusing = true;
            showMessage(MsgKind::Error, why, MsgButton::Ok, edit->window());
            edit->setFocus();
            m_refusing = false;
        }
    });
    const db::Field *f0 = fieldDef(field);
    // Only these types can hold refused text, so only their edits need the Escape handling in
    // eventFilter.
    if (f0 && (f0->type == db::FieldType::Date || isNumber(f0))) edit->installEventFilter(this);
    add(edit, field);
    return edit;
}

QPlainTextEdit *FieldBinder::bind(QPlainTextEdit *memo, const QString &field) {
    // Unlike textEdited, textChanged also fires for setPlainText, so without the m_loading test
    // showing a record would write to it.
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, field] {
        if (m_loading) return;
        const db::Field *f = fieldDef(field);
        QString text = memo->toPlainText();
        // Too long a text is cut at the end: with size 5, "abcdefg" becomes "abcde". The guard
        // keeps setPlainText from re-entering this handler, so the cut text is written once,
        // below. The cursor is moved because setPlainText puts it at the start.
        if (f && f->size > 0 && text.size() > f->size) {
            text.truncate(f->size);
            m_loading = true;
            memo->setPlainText(text);
            memo->moveCursor(QTextCursor::End);
            m_loading = false;
        }
        write(memo, field, text);
    });
    add(memo, field);
    return memo;
}

QCheckBox *FieldBinder::bind(QCheckBox *box, const QString &field, const CheckValues &values) {
    // toggled also fires for setChecked, hence the guard. The stored values are captured here for
    // writing and kept in the binding for loadOne to compare against.
    connect(box, &QCheckBox::toggled, this, [this, box, field, values](bool on) {
        if (m_loading) return;
        const db::Field *f = fieldDef(field);
        if (!f) return;
        write(box, field,
              f->type == db::FieldType::Boolean ? QVariant(on)
                                                : QVariant(on ? values.checked : values.unchecked));
    });
    add(box, field, values);
    return box;
}

ClickBox *FieldBinder::bind(ClickBox *box, const QString &field) {
    // clicked is not emitted by setCheckState, so loading a record writes nothing back and needs
    // no guard.
    connect(box, &QCheckBox::clicked, this, [this, box, field] {
        if (const db::Field *f = fieldDef(field)) write(box, field, box->valueOf(*f));
    });
    add(box, field);
    return box;
}

bool FieldBinder::eventFilter(QObject *watched, QEvent *event) {
    // Escape in a date edit that holds no date, or in a number edit whose
    // text is refused, shows the record's value again.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
        const QString text = edit->text().trimmed();
        for (const Binding &b : std::as_const(m_bindings)) {
            if (b.widget != edit) continue;
            const db::Field *f = fieldDef(b.field);
            const bool refused =
                f && !text.isEmpty() &&
                (f->type == db::FieldType::Date ? !QDate::fromString(text, dateFormat()).isValid()
                                                : !refusal(b.field, text).isEmpty());
            // Text that is fine leaves Escape to its usual use, such as closing a dialog; only an
            // Escape that restored a value is consumed.
            if (!refused) break;
            loadOne(b);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget *FieldBinder::control(const QString &field) const {
    // Bindings stand in the order they were added, so the earliest living control wins.
    for (const Binding &b : m_bindings)
        if (b.widget && b.field.compare(field, Qt::CaseInsensitive) == 0) return b.widget;
    return nullptr;
}

void FieldBinder::load() {
    for (const Binding &b : std::as_const(m_bindings))
        loadOne(b);
}

void FieldBinder::updateEditable() {
    const bool canEdit = editable();
    for (const Binding &b : std::as_const(m_bindings)) {
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget))
            edit->setReadOnly(!canEdit);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(b.widget))
            memo->setReadOnly(!canEdit);
        else if (auto *box = qobject_cast<QCheckBox *>(b.widget))
            box->setEnabled(canEdit);
    }
}

void FieldBinder::loadOne(const Binding &b) {
    if (!b.widget) return;
    const db::Field *f = fieldDef(b.field);
    const bool canEdit = editable();
    // Restored at the end rather than cleared, so a nested call does not lift the guard of the
    // outer one.
    const bool wasLoading = m_loading;
    m_loading = true;
    if (auto *edit = qobject_cast<QLineEdit *>(b.widget)) {
        // Showing the record's value ends any typing in this edit, so its remembered value no
        // longer applies.
        m_before.remove(edit);
        const QString text = isNumber(f) ? numberText(m_table, b.field) : m_table.text(b.field);
        // Setting equal text would still move the cursor and drop the undo history.
        if (edit->text() != text) edit->setText(text);
        edit->setReadOnly(!canEdit);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(b.widget)) {
        // toPlainText separates lines with '\n'. Stored "\r\n" would otherwise differ on every
        // load and reset the memo each time.
        const QString text = normalizedMemo(m_table.text(b.field));
        if (memo->toPlainText() != text) memo->setPlainText(text);
        // Must come before the QCheckBox branch, whose cast also matches a ClickBox.
        memo->setReadOnly(!canEdit);
    } else if (auto *click = qobject_cast<ClickBox *>(b.widget)) {
        const Qt::CheckState state = f ? click->stateOf(*f, m_table.value(b.field)) : Qt::PartiallyChecked;
        if (click->checkState() != state) click->setCheckState(state);
        click->setEnabled(canEdit);
    } else if (auto *box = qobject_cast<QCheckBox *>(b.widget)) {
        const QVariant v = m_table.value(b.field);
        const Qt::CaseSensitivity sensitivity = b.values.caseExact ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // With checked "X", a stored "x " ticks the box, but not under caseExact. The null test
        // matters when `checked` is blank: a null value reads as empty text and would match it.
        const bool on =
            f && f->type == db::FieldType::Boolean
                ? v.toBool()
                : v.toString().trimmed().compare(b.values.checked.trimmed(), sensitivity) == 0 && !v.isNull();
        if (box->isChecked() != on) box->setChecked(on);
        box->setEnabled(canEdit);
    }
    m_loading = wasLoading;
}

void FieldBinder::write(QWidget *source, const QString &field, const QVariant &value) {
    // When the table reports false, the other controls are left as they are.
    if (!m_table.setValue(field, value)) return;
    // Other controls on the same field follow at once.
    for (const Binding &b : std::as_const(m_bindings))
        if (b.widget && b.widget != source && b.field.compare(field, Qt::CaseInsensitive) == 0) loadOne(b);
}

} // namespace dvl::ui
