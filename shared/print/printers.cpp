/*
 * Builds the list of print targets and prepares a QPrinter for one of them. The system's printers
 * are sorted and the PDF target is appended, so a position among the system printers is also valid
 * in the full list. The list is built anew on each call, and an index is only meaningful while the
 * installed printers stay the same. A PDF job without a given file gets a numbered one in the
 * configured folder.
 */
#include "print/printers.h"

#include "settings/registry.h"
#include "ui/registryaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace dvl::print {
namespace {

struct FakeSystem {
    QStringList printers;
    QString defaultPrinter;
};

// While this holds a value, both the printer list and the default printer come from it; the list
// is then used in the order given, unsorted.
std::optional<FakeSystem> &fake() {
    static std::optional<FakeSystem> f;
    return f;
}

QStringList systemPrinters() {
    if (fake())
        return fake()->printers;
    QStringList list = QPrinterInfo::availablePrinterNames();
    // CUPS lists by name already; sorting keeps the order stable whatever the
    // back end returns.
    std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        const int byLetters = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case fall back to the exact comparison, so "HP" comes before
        // "hp" whatever order they arrived in.
        return byLetters != 0 ? byLetters < 0 : a < b;
    });
    return list;
}

// Turns a job title into a file name part: "Rechnung 12/2024" becomes "Rechnung 12_2024". Leading
// dots go, since they would make the file hidden, and a title with nothing left becomes "Druck".
QString safeFilePart(const QString &title) {
    QString part = title;
    part.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    part = part.trimmed();
    while (part.startsWith(QLatin1Char('.')))
        part.remove(0, 1);
    if (part.isEmpty())
        part = QStringLiteral("Druck");
    return part.left(100);
}

} // namespace

QString Printers::pdfTargetName() { return QStringLiteral("PDF-Datei"); }

QStringList Printers::names() {
    QStringList list = systemPrinters();
    list.append(pdfTargetName());
    return list;
}

QString Printers::nameAt(int index) {
    const QStringList list = names();
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

bool Printers::isPdfTarget(int index) { return index == pdfTargetIndex(); }

QString Printers::defaultPrinter() {
    if (fake())
        return fake()->defaultPrinter;
    return QPrinterInfo::defaultPrinterName();
}

int Printers::defaultPrinterIndex() {
    const QString wanted = defaultPrinter().toUpper();
    if (wanted.isEmpty())
        return -1;
    // Searched without the PDF target, so a default printer of that name never resolves to it.
    const QStringList list = systemPrinters();
    int found = -1;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).toUpper() == wanted)
            found = i;
    return found;
}

QString Printers::pdfFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    const QString fallback = base + QStringLiteral("/Dovaris light PDF/");
    QString folder = ReadValuesfromRegistry(QStringLiteral("PDF-Ordner"), fallback).toString();
    // A value that is stored but empty also means the default folder.
    if (folder.isEmpty())
        folder = fallback;
    // nextPdfFile() appends the file name directly, so the slash must be there.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QDir().mkpath(folder);
    return folder;
}

QString Printers::nextPdfFile(const QString &jobTitle) {
    const QString folder = pdfFolder();
    const QString stem = safeFilePart(jobTitle);
    // The number has at least three digits, as in "Rechnung 001.pdf", and the first gap is used:
    // with 001 and 003 present, the result is 002.
    for (int n = 1;; ++n) {
        const QString path = folder + QStringLiteral("%1 %2.pdf").arg(stem).arg(n, 3, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(path))
            return path;
    }
}

bool Printers::setUp(QPrinter &printer, int index, const QString &jobTitle, QString *pdfFile,
                     const QString &outputFile) {
    // One list serves the range check, the PDF test and the name, so all three agree.
    const QStringList list = names();
    if (index < 0 || index >= list.size())
        return false;
    printer.setDocName(jobTitle);
    printer.setCopyCount(1);
    if (index == list.size() - 1) {
        const QString file = outputFile.isEmpty() ? nextPdfFile(jobTitle) : outputFile;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        if (pdfFile)
            *pdfFile = file;
        return true;
    }
    // A printer used for a PDF job before would keep writing the file otherwise.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(list.at(index));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Clears a path the caller's string may still hold from an earlier PDF job.
    if (pdfFile)
        pdfFile->clear();
    return true;
}

void Printers::setSystemPrintersForTest(std::optional<QStringList> printers, const QString &defaultPrinter) {
    if (printers)
        fake() = FakeSystem{*printers, defaultPrinter};
    else
        fake().reset();
}

} // namespace dvl::print
