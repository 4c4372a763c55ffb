#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QVector>

/// One list field of a module descriptor.
struct TFelder {
    QString Namen;
    QString Typ;
    QString Display;
    qint32 Size = 0;
};

/// One module descriptor as read from its file in PlugIn/.
struct TFormulare {
    QString ExeName;
    QString Namen;
    QString Anzeige;
    QString Hint;
    QString DBFileName;
    QString TableName;
    qint32 AnzahlFelder = 0;
    qint32 GroupIndex = 0;
    qint32 lfdNr = 0;
    QVector<TFelder> Felder;
};

namespace dvl::launcher {

/// Folder of the module programs and their descriptors, below the program folder.
inline QString plugInFolderName() {
    return QStringLiteral("PlugIn");
}
/// The descriptor files in that folder (text, despite the extension).
inline QString descriptorPattern() {
    return QStringLiteral("*.png");
}
/// The plug-in folder of a program folder (ending in "/"), ending in "/".
inline QString plugInDir(const QString &appPath) {
    return appPath + plugInFolderName() + QLatin1Char('/');
}

/// The three module groups: headings and submenus.
enum class ModulGroup { None = -1, Versand = 0, Export = 1, Import = 2 };
/// The group of a GroupIndex: 0..999 Versand, 1000..1999 Export, 2000.. Import,
/// negative: none.
ModulGroup groupOf(qint32 groupIndex);
/// "Versand", "Export" or "Import".
QString groupCaption(ModulGroup group);

/// Descriptor text: UTF-8 when the bytes are valid UTF-8, else Windows-1252, so
/// that files written on either platform keep their umlauts.
QString decodeDescriptorText(const QByteArray &bytes);

/// Reads one descriptor. Empty when it is broken: a header line 7 to 9 or a
/// field size that is no integer or above 1000, missing header lines, the
/// shared database as DBFileName, an ExeName or
/// DBFileName that is no plain file name, or a TableName or list field name
/// that is no plain identifier (the names go into paths and SQL).
std::optional<TFormulare> parseDescriptor(const QByteArray &bytes);

/// Whether a name is a file name of its own: no folder separators, not "." or "..".
bool isPlainFileName(const QString &name);
/// Whether a name is a plain identifier (ASCII letter or "_", then letters, digits, "_").
bool isPlainIdentifier(const QString &name);

/// The list fields of a descriptor as the document list uses them: the first
/// AnzahlFelder field lines (at most as many as there are) whose type is
/// INT, STR or DATE.
QVector<TFelder> listFields(const TFormulare &formular);

/// Every descriptor of a plug-in folder, broken ones skipped, sorted stably by
/// GroupIndex; only regular files (after following links) of at most 64 KiB
/// are read, anything else is skipped alone. Equal keys keep the order of
/// their file names.
QVector<TFormulare> loadDescriptors(const QString &plugInFolder);

} // namespace dvl::launcher
