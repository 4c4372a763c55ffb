#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace dvl {

/// A currency amount as the scaled integer (value x 10000).
struct Currency {
    qint64 scaled = 0;
    static Currency fromDouble(double v) { return Currency{qRound64(v * 10000.0)}; }
    double toDouble() const { return double(scaled) / 10000.0; }
    friend bool operator==(const Currency &, const Currency &) = default;
};

/// How a value is kept in the settings file: the three value kinds of the
/// registry key the suite used to live in.
enum class RegKind { Integer32, String, Binary8 };

/// One stored value: its kind and its content.
struct RegValue {
    RegKind kind = RegKind::String;
    qint32 integer = 0;
    QString text;
    QByteArray binary;
};

/// The suite's settings key `Software\Quelmar\DovarisLight` of the current user,
/// kept as one file under $XDG_CONFIG_HOME (default ~/.config). Writes replace the
/// file atomically under a lock that ends with its holder, so a crash never
/// leaves half a file or a stale lock, and two programs writing at once keep
/// both values.
class Registry {
public:
    static constexpr const char *KeyPath = "Software\\Quelmar\\DovarisLight";

    /// The settings file of the current user.
    static QString filePath();

    /// Opens the key, creating the file (and its folder) when missing.
    bool open();
    bool isOpen() const { return m_open; }

    /// A settings file that cannot be read as one (garbage, half a file,
    /// another shape, a folder) is renamed to a name of its own beside it and
    /// a fresh, empty one takes its place: the new name of the damaged file,
    /// nothing when the file is sound or missing. Only the launcher calls it.
    static std::optional<QString> keepDamagedFile();

    std::optional<RegValue> value(const QString &name) const;
    /// Stores one value, replacing an earlier one of that name.
    bool setValue(const QString &name, const RegValue &value);

private:
    bool m_open = false;
    QString m_path;
};

/// Opens the suite's settings key for reading and writing; false when the file
/// cannot be opened or created.
bool OpenRegistry(std::unique_ptr<Registry> &registry);

/// What a read gives: the value, and whether the key could be opened at all.
struct RegistryRead {
    QVariant value;
    bool opened = true;
};

/// The stored value of that name converted by the default's type, or the default.
/// Integers (also small and byte) are 32-bit values, Booleans 32-bit values
/// (non-zero reads True), strings strings, currency, dates and doubles 8-byte
/// binary values. Other types of default read nothing. A value stored in another
/// kind than the default asks for gives the default. A key that cannot be
/// opened gives the default with `opened` false; telling the user is the
/// caller's part (ui/registryaccess.h).
RegistryRead readRegistryValue(const QString &name, const QVariant &defaultValue);

/// Stores the value in the kind of its type; values of other types are not
/// written. False when the key could not be opened or the value not stored.
bool writeRegistryValue(const QString &name, const QVariant &value);

/// The warning for a key that cannot be opened, "Dir Registry konnte nicht geöffnet werden!".
QString registryOpenFailedText();

/// Dates are kept as days since 30 December 1899 (a double).
double dateToSerial(const QDateTime &dateTime);
QDateTime serialToDate(double serial);

} // namespace dvl

Q_DECLARE_METATYPE(dvl::Currency)
