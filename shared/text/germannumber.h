#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace dvl::num {

/// Amounts are exact fixed point: whole ten-thousandths in a 64-bit integer,
/// the unit the database keeps currency fields in. Sums of them are integer
/// sums; texts round to two decimals (half away from zero) only when formatted.
using Units = qint64;
constexpr Units Scale = 10000;

/// Reads a German number: optional sign, digits, at most one decimal comma,
/// blanks around it ignored; more than four decimals round half away from
/// zero. The empty text, thousands separators and anything else fail, as
/// does a number too large for the fixed point.
std::optional<Units> parse(const QString &text);
/// As parse(), but also takes well-formed thousands groups ("1.234,50"):
/// one to three leading digits, then groups of exactly three.
std::optional<Units> parseGrouped(const QString &text);
/// A German number text as a double (rates and other fields that are not
/// money); the same rules as parse(), without the limit of four decimals.
std::optional<double> parseDouble(const QString &text);
/// The decimals a number text carries: the digits after its decimal comma
/// (0 without one), so that an entry can refuse what parse() would round.
int decimalsOf(const QString &text);

/// The plain form: shortest text, no thousands separators ("1234,5", "0", "-3").
QString plain(Units value);
/// The number form: two decimals with thousands separators ("98.765,40");
/// `decimals` (0 to 4) gives another count of decimals ("12,5" with one).
QString number(Units value, int decimals = 2);
/// The fixed form: two decimals without thousands separators ("98765,40").
QString fixed(Units value);
/// The currency form: the number form, a plain blank and "€" ("98.765,40 €").
QString currency(Units value);
/// A double in the plain form, up to 15 significant digits ("0,19", "12,5").
QString plainDouble(double value);

/// The units of a value as the database layer hands it out (a currency
/// field's double, an integer, or a German text); nothing for null and for
/// text that is not a number.
std::optional<Units> unitsOf(const QVariant &value);
/// Units as the double a currency field takes.
double toDouble(Units value);

} // namespace dvl::num
