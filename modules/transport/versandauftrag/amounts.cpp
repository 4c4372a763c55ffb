/*
 * Converts between German number text and whole ten-thousandths, and ties a line edit to a
 * currency field of a table. Typed text runs through readAmount and amountValue into the record;
 * the way back goes through amountOf and amountText to the edit. AmountBinding also remembers the
 * value it last loaded, which typed writes back while the text can't be read, so the constructor
 * loads once before the user can type.
 */
#include "amounts.h"

#include "db/table.h"
#include "ui/messages.h"

#include <limits>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace dvl::versandauftrag {
namespace {

constexpr int MaxDecimals = 4;

QString notANumber() {
    return QStringLiteral("Bitte geben Sie eine Zahl ein (z. B. 7,25)!");
}

} // namespace

std::optional<Amount> readAmount(const QString &text, QString *error) {
    auto fail = [error](const QString &why) -> std::optional<Amount> {
        if (error) *error = why;
        return std::nullopt;
    };
    const QString t = text.trimmed();
    if (t.isEmpty()) return Amount(0);
    int i = 0;
    // The size test catches a lone "-": its rest is empty, and empty text reads as 0. "--5"
    // already fails in the inner call and so counts as no number.
    if (t.startsWith(QLatin1Char('-'))) {
        // A negative number only when the rest reads as one.
        if (readAmount(t.mid(1)).has_value() && t.size() > 1)
            return fail(QStringLiteral("Bitte geben Sie eine Zahl größer oder gleich 0 ein!"));
        return fail(notANumber());
    }
    if (t.startsWith(QLatin1Char('+'))) ++i;
    Amount whole = 0;
    int digits = 0;
    // The largest whole part that still fits after scaling, 922337203685477. Testing it after each
    // digit ends the loop long before whole * 10 could overflow.
    constexpr Amount limit = std::numeric_limits<Amount>::max() / AmountScale;
    // isDigit also accepts digits of other scripts, for which the subtraction of '0' would give a
    // wrong value; the bound of 128 keeps to ASCII.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digits) {
        whole = whole * 10 + (t[i].unicode() - '0');
        if (whole > limit) return fail(QStringLiteral("Die Zahl ist zu groß."));
    }
    Amount fraction = 0;
    int decimals = 0;
    if (i < t.size() && t[i] == QLatin1Char(',')) {
        for (++i; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++decimals)
            if (decimals < MaxDecimals) fraction = fraction * 10 + (t[i].unicode() - '0');
    }
    // Left-over characters fail here, and so does text without a digit, such as "+" or ",". "7,"
    // passes and reads as 7.
    if (i != t.size() || digits + decimals == 0) return fail(notANumber());
    if (decimals > MaxDecimals)
        return fail(QStringLiteral("Bitte geben Sie höchstens vier Nachkommastellen ein!"));
    // Pads to four places: "7,25" arrives with fraction 25 and two decimals, becomes 2500 and
    // returns 7 * 10000 + 2500 = 72500.
    for (int d = decimals; d < MaxDecimals; ++d)
        fraction *= 10;
    // With the whole part at its limit, the fraction may be at most 5807. The subtraction tests
    // this without forming a sum that overflows.
    if (fraction > std::numeric_limits<Amount>::max() - whole * AmountScale)
        return fail(QStringLiteral("Die Zahl ist zu groß."));
    return whole * AmountScale + fraction;
}

QString amountText(Amount value) {
    const bool negative = value < 0;
    // Magnitude as unsigned, so that the smallest value has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    QString text = QString::number(magnitude / AmountScale);
    quint64 fraction = magnitude % AmountScale;
    if (fraction != 0) {
        // The leading zeros carry the place value: a fraction of 5 becomes "0005" and prints as
        // ",0005", while 2500 is cut to ",25".
        QString decimals = QStringLiteral("%1").arg(fraction, MaxDecimals, 10, QLatin1Char('0'));
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += QLatin1Char(',') + decimals;
    }
    return negative ? QLatin1Char('-') + text : text;
}

Amount amountOf(const QVariant &value) {
    if (value.isNull() || !value.isValid()) return 0;
    // The table gives currency as units; whole ten-thousandths are exact in it.
    return qRound64(value.toDouble() * double(AmountScale));
}

QVariant amountValue(Amount value) {
    return QVariant(double(value) / double(AmountScale));
}

AmountBinding::AmountBinding(db::Table &table, QLineEdit *edit, const QString &field, bool readOnly)
    : QObject(edit), m_table(table), m_edit(edit), m_field(field) {
    // The binding is a child of the edit and is deleted with it. The table is held by reference
    // and must outlive the binding.
    connect(&m_table, &db::Table::recordChanged, this, &AmountBinding::load);
    if (readOnly) {
        edit->setReadOnly(true);
        edit->setEnabled(false);
    } else {
        // textEdited reports the user's typing and not setText, so load can fill the edit without
        // writing to the record.
        connect(edit, &QLineEdit::textEdited, this, &AmountBinding::typed);
        connect(edit, &QLineEdit::editingFinished, this, &AmountBinding::finished);
        edit->installEventFilter(this);
    }
    load();
}

void AmountBinding::load() {
    if (!m_edit) return;
    m_loaded = m_table.value(m_field);
    m_edit->setText(m_loaded.isNull() ? QString() : amountText(amountOf(m_loaded)));
}

void AmountBinding::typed(const QString &text) {
    // Blank text stores null, unreadable text the value last loaded. With 5 loaded, "7" stores 7
    // and a following "7x" puts 5 back, unless a load came in between.
    const QVariant value = text.trimmed().isEmpty()
                               ? QVariant()
                               : (readAmount(text) ? amountValue(*readAmount(text)) : m_loaded);
    // Null and 0 are the same to amountOf, so the null test is what lets a cleared field replace a
    // stored 0. Equal values cause no write.
    if (value.isNull() != m_table.value(m_field).isNull() ||
        amountOf(value) != amountOf(m_table.value(m_field)))
        m_table.setValue(m_field, value);
}

void AmountBinding::finished() {
    if (!m_edit || m_telling) return;
    QString error;
    if (readAmount(m_edit->text(), &error)) return;
    // The message takes the focus for a moment; that is no second leaving.
    m_telling = true;
    showMessage(MsgKind::Warning, error);
    m_telling = false;
    m_edit->setFocus(Qt::OtherFocusReason);
}

bool AmountBinding::eventFilter(QObject *watched, QEvent *event) {
    // Escape in an edit that reads as no number puts the stored value back.
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !readAmount(m_edit->text())) {
        load();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dvl::versandauftrag
