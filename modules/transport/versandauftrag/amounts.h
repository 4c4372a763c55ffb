#pragma once

#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QLineEdit;

namespace dvl::db {
class Table;
}

namespace dvl::versandauftrag {

/// An amount in whole ten-thousandths, as the database keeps currency fields.
using Amount = qint64;
inline constexpr Amount AmountScale = 10000;

/// Reads a German number ("7,25", "12", ",5"): digits, at most one decimal
/// comma and up to four decimals, never negative. Empty text reads as 0.
/// nullopt with a German message in *error for anything else.
std::optional<Amount> readAmount(const QString &text, QString *error = nullptr);
/// The shortest German form of an amount: decimal comma, no thousands
/// separators, no trailing zeros ("0,3", "12", "0").
QString amountText(Amount value);

/// An amount field's stored value (a null value counts 0).
Amount amountOf(const QVariant &value);
/// The value a currency field takes for an amount.
QVariant amountValue(Amount value);

/// Binds a single-line edit to a currency field of a table, in German numbers:
/// it shows the current record's value; what is typed goes into the record
/// only while it reads as an amount (otherwise the record keeps the value it
/// had), and leaving the edit with anything else says so and keeps the
/// typing. A read-only binding only shows.
class AmountBinding : public QObject {
    Q_OBJECT
public:
    AmountBinding(db::Table &table, QLineEdit *edit, const QString &field, bool readOnly = false);

    /// Shows the current record's value.
    void load();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typed(const QString &text);
    void finished();

    db::Table &m_table;
    QPointer<QLineEdit> m_edit;
    QString m_field;
    QVariant m_loaded; ///< the record's value when the edit last showed it
    bool m_telling = false;
};

} // namespace dvl::versandauftrag
