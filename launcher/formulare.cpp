#include "formulare.h"

#include "db/database.h"
#include "db/shareddb.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dvl::launcher {
namespace {

// Widths of the descriptor's short-string fields.
constexpr int LongTextWidth = 255;
constexpr int ShortTextWidth = 20;
constexpr int HeaderLines = 9;
// No descriptor comes near these: a bigger file or field is no descriptor of ours.
constexpr qint64 MaxDescriptorBytes = 64 * 1024;
constexpr qint32 MaxFieldSize = 1000;

// The descriptor's bytes when it is a regular file (after following links)
// of a size a descriptor can have; nothing for devices, pipes, folders and
// oversized files, which are never read.
std::optional<QByteArray> readDescriptorFile(const QString &path) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> bytes;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MaxDescriptorBytes) {
        // Read one byte past the bound: a file that grew meanwhile is refused too.
        QByteArray buffer(MaxDescriptorBytes + 1, Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            const ssize_t n = ::read(fd, buffer.data() + total, size_t(buffer.size() - total));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0 && total <= MaxDescriptorBytes) {
                    buffer.truncate(total);
                    bytes = std::move(buffer);
                }
                break;
            }
            total += n;
            if (total > MaxDescriptorBytes) break;
        }
    }
    ::close(fd);
    return bytes;
}

std::optional<qint32> toInt32(const QString &text) {
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

// A field line: name, type and caption end at the first three colons, the
// rest is the size.
std::optional<TFelder> parseFieldLine(const QString &line) {
    TFelder field;
    QString rest = line;
    QString *parts[] = {&field.Namen, &field.Typ, &field.Display};
    for (QString *part : parts) {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        *part = colon < 0 ? QString() : rest.left(colon);
        rest = colon < 0 ? rest : rest.mid(colon + 1);
    }
    const std::optional<qint32> size = toInt32(rest);
    if (!size || *size > MaxFieldSize) return std::nullopt;
    field.Size = *size;
    return field;
}

bool isListType(const QString &type) {
    const QString upper = type.toUpper();
    return upper == QLatin1String("INT") || upper == QLatin1String("STR") || upper == QLatin1String("DATE");
}

} // namespace

ModulGroup groupOf(qint32 groupIndex) {
    if (groupIndex < 0) return ModulGroup::None;
    if (groupIndex < 1000) return ModulGroup::Versand;
    if (groupIndex < 2000) return ModulGroup::Export;
    return ModulGroup::Import;
}

QString groupCaption(ModulGroup group) {
    switch (group) {
    case ModulGroup::Versand:
        return QStringLiteral("Versand");
    case ModulGroup::Export:
        return QStringLiteral("Export");
    case ModulGroup::Import:
        return QStringLiteral("Import");
    case ModulGroup::None:
        break;
    }
    return {};
}

QString decodeDescriptorText(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder ansi("Windows-1252");
    if (ansi.isValid()) return ansi(bytes);
    return QString::fromLatin1(bytes);
}

bool isPlainFileName(const QString &name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool isPlainIdentifier(const QString &name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

std::optional<TFormulare> parseDescriptor(const QByteArray &bytes) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = decodeDescriptorText(bytes).split(lineBreak);
    // Blank lines after the last field line (an editor's habit) are no fields.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() < HeaderLines) return std::nullopt;

    TFormulare f;
    f.ExeName = db::cutText(lines[0], LongTextWidth);
    f.Namen = lines[1];
    f.Anzeige = db::cutText(lines[2], LongTextWidth);
    f.Hint = db::cutText(lines[3], LongTextWidth);
    f.DBFileName = db::cutText(lines[4], ShortTextWidth);
    f.TableName = db::cutText(lines[5], ShortTextWidth);
    const std::optional<qint32> count = toInt32(lines[6]);
    const std::optional<qint32> group = toInt32(lines[7]);
    const std::optional<qint32> number = toInt32(lines[8]);
    if (!count || !group || !number) return std::nullopt;
    f.AnzahlFelder = *count;
    f.GroupIndex = *group;
    f.lfdNr = *number;
    for (qsizetype i = HeaderLines; i < lines.size(); ++i) {
        const std::optional<TFelder> field = parseFieldLine(lines[i]);
        if (!field) return std::nullopt;
        f.Felder.append(*field);
    }
    // More fields announced than listed: only the listed ones.
    f.AnzahlFelder = qBound(0, f.AnzahlFelder, int(f.Felder.size()));

    if (!isPlainFileName(f.ExeName) || !isPlainFileName(f.DBFileName) || !isPlainIdentifier(f.TableName))
        return std::nullopt;
    // The shared database holds the users and their password hashes: no list shows it.
    if ((f.DBFileName + QLatin1String(".abs")).compare(db::sharedDatabaseName(), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    for (const TFelder &field : f.Felder)
        if (isListType(field.Typ) && !isPlainIdentifier(field.Namen)) return std::nullopt;
    return f;
}

QVector<TFelder> listFields(const TFormulare &formular) {
    QVector<TFelder> fields;
    const int count = qMin(int(formular.AnzahlFelder), int(formular.Felder.size()));
    for (int i = 0; i < count; ++i)
        if (isListType(formular.Felder[i].Typ)) fields.append(formular.Felder[i]);
    return fields;
}

QVector<TFormulare> loadDescriptors(const QString &plugInFolder) {
    const QDir dir(plugInFolder);
    QStringList names = dir.entryList({descriptorPattern()}, QDir::Files | QDir::Readable, QDir::NoSort);
    // Linux lists a folder in no particular order: file-name order (by code
    // point) decides among modules of one GroupIndex.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    QVector<TFormulare> result;
    for (const QString &name : names) {
        const std::optional<QByteArray> bytes = readDescriptorFile(dir.filePath(name));
        if (!bytes) continue;
        if (std::optional<TFormulare> f = parseDescriptor(*bytes)) result.append(std::move(*f));
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const TFormulare &a, const TFormulare &b) { return a.GroupIndex < b.GroupIndex; });
    return result;
}

} // namespace dvl::launcher
