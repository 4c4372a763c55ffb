/*
 * Keeps typed settings in a JSON file and converts them to and from QVariant. The free functions
 * open a Registry for each call and map the variant's type to one of three stored kinds: integer,
 * string or bytes. Reads go to the file every time, so changes by other programs are seen. Writes
 * to an existing file take a lock beside it, read the whole file, change one entry and replace the
 * file. open() must succeed before value() or setValue() does anything.
 */
#include "settings/registry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

namespace dvl {
namespace {

const char *kindName(RegKind kind) {
    switch (kind) {
    case RegKind::Integer32: return "dword";
    case RegKind::String: return "string";
    case RegKind::Binary8: return "binary";
    }
    return "";
}

// An unknown kind, or an entry that is no JSON object, gives nullopt, which readRegistryValue()
// treats like a missing value.
std::optional<RegValue> fromJson(const QJsonValue &json) {
    const QJsonObject obj = json.toObject();
    const QString kind = obj.value(QLatin1String("kind")).toString();
    const QJsonValue data = obj.value(QLatin1String("data"));
    RegValue v;
    if (kind == QLatin1String("dword")) {
        v.kind = RegKind::Integer32;
        // Data that is not a whole number reads as 0.
        v.integer = qint32(data.toInteger());
    } else if (kind == QLatin1String("string")) {
        v.kind = RegKind::String;
        v.text = data.toString();
    } else if (kind == QLatin1String("binary")) {
        v.kind = RegKind::Binary8;
        v.binary = QByteArray::fromHex(data.toString().toLatin1());
    } else {
        return std::nullopt;
    }
    return v;
}

QJsonObject toJson(const RegValue &v) {
    QJsonObject obj;
    obj.insert(QLatin1String("kind"), QLatin1String(kindName(v.kind)));
    switch (v.kind) {
    case RegKind::Integer32: obj.insert(QLatin1String("data"), qint64(v.integer)); break;
    case RegKind::String: obj.insert(QLatin1String("data"), v.text); break;
    case RegKind::Binary8: obj.insert(QLatin1String("data"), QString::fromLatin1(v.binary.toHex())); break;
    }
    return obj;
}

// Reads the stored values. A missing or blank file counts as empty settings and succeeds; false
// means that something is there but cannot be read as settings, and callers must then not write
// over it.
bool readFile(const QString &path, QJsonObject *values, QString *error) {
    QFile file(path);
    if (!file.exists()) {
        *values = {};
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray content = file.readAll();
    if (content.trimmed().isEmpty()) {
        *values = {};
        return true;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &parseError);
    if (!doc.isObject()) {
        *error = parseError.errorString();
        return false;
    }
    // Another JSON shape is no settings file either: writing over it would
    // lose what it holds.
    const QJsonValue stored = doc.object().value(QLatin1String("values"));
    // An object without "values" is accepted and reads as empty.
    if (!stored.isObject() && !stored.isUndefined()) {
        *error = QStringLiteral("values");
        return false;
    }
    *values = stored.toObject();
    return true;
}

// The write lock of the settings file: an open-file-description lock on a
// file beside it, which the kernel drops when its holder ends in any way, so
// a writer that was killed never blocks the next one.
class WriteLock {
public:
    // The lock sits on a separate file because writeFile() replaces the settings file: a lock on
    // that file would stay with the replaced one and not stop the next writer. Callers must check
    // isLocked(), as the constructor can give up.
    explicit WriteLock(const QString &settingsPath) {
        m_fd = ::open(QFile::encodeName(settingsPath + QLatin1String(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        // A living writer holds it for one read and one replace: wait a while.
        for (int attempt = 0; attempt < 500; ++attempt) {
            // The zeros matter: a length of 0 covers the whole file, and this kind of lock
            // requires a process id of 0.
            struct flock fl{};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            if (::fcntl(m_fd, F_OFD_SETLK, &fl) == 0) {
                m_locked = true;
                return;
            }
            // 500 attempts with 10 ms between them give up after about five seconds.
            QThread::msleep(10);
        }
    }
    // Closing the descriptor releases the lock; the lock file itself stays for the next writer.
    ~WriteLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;
    bool isLocked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

// QSaveFile writes to a temporary file and puts it in place on commit, so readers find either the
// old content or the new, never half of it. A failed write makes commit() return false, which is
// why write() is not checked itself.
bool writeFile(const QString &path, const QJsonObject &values) {
    QJsonObject root;
    root.insert(QLatin1String("key"), QLatin1String(Registry::KeyPath));
    root.insert(QLatin1String("values"), values);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return file.commit();
}

// The byte order is fixed, so the stored bytes do not depend on the machine.
QByteArray doubleBytes(double d) {
    QByteArray bytes(8, '\0');
    qToLittleEndian(d, bytes.data());
    return bytes;
}

std::optional<double> bytesDouble(const QByteArray &bytes) {
    if (bytes.size() != 8)
        return std::nullopt;
    return qFromLittleEndian<double>(bytes.constData());
}

enum class ValueType { Integer, String, Boolean, Currency, Date, Double, Unsupported };

// Chooses the storage form from the variant's type. Types not listed, such as qint64 or unsigned
// int, are Unsupported: reading then gives the default and writing stores nothing.
ValueType valueType(const QVariant &v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
        return ValueType::Integer;
    case QMetaType::QString:
        return ValueType::String;
    case QMetaType::Bool:
        return ValueType::Boolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ValueType::Date;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueType::Double;
    default:
        // Currency is a custom type whose id is assigned at run time, so it cannot be a case
        // label.
        if (v.metaType() == QMetaType::fromType<Currency>())
            return ValueType::Currency;
        return ValueType::Unsupported;
    }
}

} // namespace

QString registryOpenFailedText() { return QStringLiteral("Dir Registry konnte nicht geöffnet werden!"); }

// Days since 30 December 1899 with the time of day as a fraction: 1 January 1900 at 12:00 gives
// 2.5. An invalid time counts as midnight.
double dateToSerial(const QDateTime &dateTime) {
    static const QDate epoch(1899, 12, 30);
    const qint64 days = epoch.daysTo(dateTime.date());
    const double fraction = dateTime.time().isValid() ? dateTime.time().msecsSinceStartOfDay() / 86400000.0 : 0.0;
    return double(days) + fraction;
}

QDateTime serialToDate(double serial) {
    static const QDate epoch(1899, 12, 30);
    // Rounding down keeps the fraction positive before the epoch too: -0.75 splits into day -1 and
    // 0.25, which is 29 December 1899 at 06:00, matching dateToSerial().
    const qint64 days = qint64(std::floor(serial));
    const double fraction = serial - double(days);
    return QDateTime(epoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(qRound64(fraction * 86400000.0)) % 86400000));
}

QString Registry::filePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QLatin1String("/.config");
    return base + QLatin1String("/Quelmar/DovarisLight.reg");
}

bool Registry::open() {
    m_path = filePath();
    m_open = false;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QString error;
    QJsonObject values;
    // An unreadable file makes opening fail and is left as it is; keepDamagedFile() can move it
    // aside.
    if (!readFile(m_path, &values, &error))
        return false;
    if (!QFileInfo::exists(m_path)) {
        WriteLock lock(m_path);
        if (!lock.isLocked())
            return false;
        // Checked again under the lock, because another program may have created the file, and
        // stored values in it, since the first check.
        if (!QFileInfo::exists(m_path) && !writeFile(m_path, QJsonObject()))
            return false;
    }
    m_open = true;
    return true;
}

// Needs no lock, since the file is only ever replaced as a whole. An unreadable file and a missing
// name both give nullopt.
std::optional<RegValue> Registry::value(const QString &name) const {
    if (!m_open)
        return std::nullopt;
    QJsonObject values;
    QString error;
    if (!readFile(m_path, &values, &error) || !values.contains(name))
        return std::nullopt;
    return fromJson(values.value(name));
}

bool Registry::setValue(const QString &name, const RegValue &value) {
    if (!m_open)
        return false;
    // Read, change and replace under one lock, so that a value written by another
    // program in the meantime is kept.
    WriteLock lock(m_path);
    if (!lock.isLocked())
        return false;
    QJsonObject values;
    QString error;
    if (!readFile(m_path, &values, &error))
        return false;
    values.insert(name, toJson(value));
    return writeFile(m_path, values);
}

// Moves an unreadable settings file aside, puts an empty one in its place and returns the name it
// was kept under. The result is nullopt when there is nothing to move and also when moving or
// writing fails.
std::optional<QString> Registry::keepDamagedFile() {
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return std::nullopt;
    WriteLock lock(path);
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone needs the second test to be noticed.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    QJsonObject values;
    QString error;
    // Tested under the lock's scope and not taken from the caller: a file that reads well by now
    // stays where it is. A directory at this path is no file and gets moved.
    if (info.isFile() && readFile(path, &values, &error))
        return std::nullopt;
    // Beside it under a name of its own, never over an earlier one.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString keptAs = path + QStringLiteral(".beschädigt-") + stamp;
    // A second file kept within the same second gets the suffix "-2", the next "-3".
    for (int n = 2; QFileInfo::exists(keptAs) || QFileInfo(keptAs).isSymLink(); ++n)
        keptAs = path + QStringLiteral(".beschädigt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(path, keptAs) || !writeFile(path, QJsonObject()))
        return std::nullopt;
    return keptAs;
}

// The object is created even when opening fails, so the result, not the pointer, tells whether it
// can be used.
bool OpenRegistry(std::unique_ptr<Registry> &registry) {
    registry = std::make_unique<Registry>();
    return registry->open();
}

// Returns the stored value in the type of the default. The flag is false only when the registry
// could not be opened; a missing value, an unsupported type or a different kind gives the default
// with true.
RegistryRead readRegistryValue(const QString &name, const QVariant &defaultValue) {
    std::unique_ptr<Registry> registry;
    if (!OpenRegistry(registry))
        return {defaultValue, false};
    const ValueType type = valueType(defaultValue);
    if (type == ValueType::Unsupported)
        return {defaultValue, true};
    const std::optional<RegValue> stored = registry->value(name);
    if (!stored)
        return {defaultValue, true};
    // A value kept in another kind than the default asks for is not the value
    // the caller means: the default is returned instead.
    switch (type) {
    case ValueType::Integer:
        if (stored->kind == RegKind::Integer32)
            return {QVariant(int(stored->integer)), true};
        break;
    // Booleans share the integer kind, so a number stored as 5 reads as true and a stored true
    // reads as the integer 1.
    case ValueType::Boolean:
        if (stored->kind == RegKind::Integer32)
            return {QVariant(stored->integer != 0), true};
        break;
    case ValueType::String:
        if (stored->kind == RegKind::String)
            return {QVariant(stored->text), true};
        break;
    case ValueType::Currency:
        // The size is checked first because the conversion reads eight bytes.
        if (stored->kind == RegKind::Binary8 && stored->binary.size() == 8)
            return {QVariant::fromValue(Currency{qFromLittleEndian<qint64>(stored->binary.constData())}), true};
        break;
    case ValueType::Date:
        if (stored->kind == RegKind::Binary8)
            if (const auto d = bytesDouble(stored->binary)) {
                const QDateTime dt = serialToDate(*d);
                // A default of type QDate gets a QDate back, without the time.
                if (defaultValue.metaType().id() == QMetaType::QDate)
                    return {QVariant(dt.date()), true};
                return {QVariant(dt), true};
            }
        break;
    case ValueType::Double:
        if (stored->kind == RegKind::Binary8)
            if (const auto d = bytesDouble(stored->binary))
                return {QVariant(*d), true};
        break;
    case ValueType::Unsupported:
        break;
    }
    return {defaultValue, true};
}

bool writeRegistryValue(const QString &name, const QVariant &value) {
    std::unique_ptr<Registry> registry;
    if (!OpenRegistry(registry))
        return false;
    RegValue stored;
    switch (valueType(value)) {
    case ValueType::Integer:
        stored.kind = RegKind::Integer32;
        stored.integer = value.toInt();
        break;
    case ValueType::Boolean:
        stored.kind = RegKind::Integer32;
        stored.integer = value.toBool() ? 1 : 0;
        break;
    case ValueType::String:
        stored.kind = RegKind::String;
        stored.text = value.toString();
        break;
    case ValueType::Currency: {
        stored.kind = RegKind::Binary8;
        stored.binary = QByteArray(8, '\0');
        // The scaled integer is stored as it is, so an amount does not pass through floating
        // point.
        qToLittleEndian(value.value<Currency>().scaled, stored.binary.data());
        break;
    }
    case ValueType::Date: {
        stored.kind = RegKind::Binary8;
        // A plain date is stored at midnight and so becomes a whole number: 1 January 2000 gives
        // 36526.
        const QDateTime dt = value.metaType().id() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0))
                                                                       : value.toDateTime();
        stored.binary = doubleBytes(dateToSerial(dt));
        break;
    }
    case ValueType::Double:
        stored.kind = RegKind::Binary8;
        stored.binary = doubleBytes(value.toDouble());
        break;
    // Nothing is stored, yet the result is true: false is kept for a registry that could not be
    // opened or written.
    case ValueType::Unsupported:
        return true;
    }
    return registry->setValue(name, stored);
}

} // namespace dvl
