#include "formulare.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace dvl::launcher {
namespace {

// Widths of the descriptor's short-string fields.
constexpr int LongTextWidth = 255;
constexpr int ShortTextWidth = 20;
constexpr int HeaderLines = 9;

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
    if (!size) return std::nullopt;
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
    f.ExeName = lines[0].left(LongTextWidth);
    f.Namen = lines[1];
    f.Anzeige = lines[2].left(LongTextWidth);
    f.Hint = lines[3].left(LongTextWidth);
    f.DBFileName = lines[4].left(ShortTextWidth);
    f.TableName = lines[5].left(ShortTextWidth);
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
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        if (std::optional<TFormulare> f = parseDescriptor(file.readAll())) result.append(std::move(*f));
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const TFormulare &a, const TFormulare &b) { return a.GroupIndex < b.GroupIndex; });
    return result;
}

} // namespace dvl::launcher
