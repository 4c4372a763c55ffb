/*
 * Reads German number texts into scaled integers and formats them back. Reading takes two steps:
 * split() checks the text and cuts it into sign, integer and fraction digits, then toUnits()
 * scales and rounds them; parseDouble() uses the first step alone. Two-decimal texts come from
 * withDecimals(), while plain() and plainDouble() leave out trailing zeros. Rejected input travels
 * as an empty optional through each step, and no function keeps state between calls.
 */
#include "text/germannumber.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace dvl::num {
namespace {

// Integer digits the fixed point holds with four decimals in 64 bits.
constexpr int MaxIntegerDigits = 14;

// Accepts ASCII digits only, which lets toUnits() subtract '0' from each character. The empty text
// passes, so split() has to test for it separately.
bool allDigits(const QString &s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

struct Parts {
    bool negative = false;
    QString integer;
    QString fraction;
};

// Sign, digits and one comma; `grouped` also takes thousands groups in the digits.
std::optional<Parts> split(const QString &text, bool grouped) {
    QString t = text.trimmed();
    Parts p;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        p.negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    const QStringList halves = t.split(QLatin1Char(','));
    // A missing half reads as empty below, so "5," and ",5" both pass, while "1,2,3" stops here.
    if (halves.size() > 2) return std::nullopt;
    p.integer = halves.value(0);
    p.fraction = halves.value(1);
    // Without `grouped` the points stay in the text and fail the digit check further down. With
    // it, "1.234" becomes "1234", and "1.23" or "1234.567" is refused.
    if (grouped && p.integer.contains(QLatin1Char('.'))) {
        const QStringList groups = p.integer.split(QLatin1Char('.'));
        if (groups.front().isEmpty() || groups.front().size() > 3) return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3) return std::nullopt;
        p.integer = groups.join(QString());
    }
    if (!allDigits(p.integer) || !allDigits(p.fraction)) return std::nullopt;
    // Refuses the empty text, a lone sign and a lone comma.
    if (p.integer.isEmpty() && p.fraction.isEmpty()) return std::nullopt;
    return p;
}

std::optional<Units> toUnits(const std::optional<Parts> &parts) {
    if (!parts) return std::nullopt;
    QString integer = parts->integer;
    // Leading zeros must go before the length check, or a small number padded with zeros would
    // count as too large. One digit stays, so "000" becomes "0".
    while (integer.size() > 1 && integer.front() == QLatin1Char('0'))
        integer.remove(0, 1);
    if (integer.size() > MaxIntegerDigits) return std::nullopt;
    Units value = 0;
    for (QChar c : integer)
        value = value * 10 + (c.unicode() - '0');
    const QString fraction = parts->fraction;
    // Always appends four digits, filling up with zeros: "1,5" gives 15000.
    for (int i = 0; i < 4; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i].unicode() - '0' : 0);
    // The fifth decimal alone decides the rounding: "1,23456" gives 12345, then 12346. The sign is
    // applied afterwards, so negative numbers round away from zero too.
    if (fraction.size() > 4 && fraction[4] >= QLatin1Char('5')) ++value;
    return parts->negative ? -value : value;
}

// Expects bare digits without a sign. A point goes in wherever a multiple of three digits remains:
// "1234567" gets one before the 2 and one before the 5.
QString groupThousands(const QString &digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// That many decimals (0 to 4), rounded half away from zero, with or without groups.
QString withDecimals(Units value, bool groups, int decimals = 2) {
    decimals = qBound(0, decimals, 4);
    const bool negative = value < 0;
    // Magnitude in unsigned arithmetic, so the most negative value has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    quint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    // Adding half a step before dividing rounds half up on the magnitude. With two decimals the
    // step is 100, so 12345 gives 123, shown as "1,23".
    const quint64 kept = (magnitude + step / 2) / step;
    quint64 base = 1;
    for (int i = 0; i < decimals; ++i)
        base *= 10;
    QString integer = QString::number(kept / base);
    if (groups) integer = groupThousands(integer);
    // A negative value that rounds to zero loses its sign: -49 shows as "0,00", -50 as "-0,01".
    const QString sign = negative && kept != 0 ? QStringLiteral("-") : QString();
    if (decimals == 0) return sign + integer;
    const QString frac = QStringLiteral("%1").arg(kept % base, decimals, 10, QLatin1Char('0'));
    return sign + integer + QLatin1Char(',') + frac;
}

} // namespace

std::optional<Units> parse(const QString &text) {
    return toUnits(split(text, false));
}

std::optional<Units> parseGrouped(const QString &text) {
    return toUnits(split(text, true));
}

std::optional<double> parseDouble(const QString &text) {
    const std::optional<Parts> p = split(text, false);
    if (!p) return std::nullopt;
    bool ok = false;
    const QString c = (p->integer.isEmpty() ? QStringLiteral("0") : p->integer) + QLatin1Char('.') +
                      (p->fraction.isEmpty() ? QStringLiteral("0") : p->fraction);
    const double d = c.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return p->negative ? -d : d;
}

int decimalsOf(const QString &text) {
    const QString t = text.trimmed();
    const qsizetype comma = t.lastIndexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(t.size() - comma - 1);
}

QString plain(Units value) {
    const bool negative = value < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    QString text = QString::number(magnitude / Scale);
    QString frac = QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty()) text += QLatin1Char(',') + frac;
    return negative ? QLatin1Char('-') + text : text;
}

QString number(Units value, int decimals) {
    return withDecimals(value, true, decimals);
}

QString fixed(Units value) {
    return withDecimals(value, false);
}

QString currency(Units value) {
    return number(value) + QStringLiteral(" €");
}

QString plainDouble(double value) {
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german.toString(value, 'g', 15);
}

std::optional<Units> unitsOf(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        // Text may carry groups here, so "1.234" means 1234, not a decimal fraction.
        return parseGrouped(value.toString());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong() * Scale;
    default: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        // The bound lies just below the 64-bit limit of about 9.22e18, so llround() gets a value
        // it can represent.
        if (!ok || !std::isfinite(d) || std::fabs(d) * Scale >= 9.2e18) return std::nullopt;
        return Units(std::llround(d * Scale));
    }
    }
}

double toDouble(Units value) {
    return double(value) / double(Scale);
}

} // namespace dvl::num
