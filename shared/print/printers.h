#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace dvl::print {

/// The printers every program offers: the system's printers (CUPS through
/// Qt) in a stable order, then one PDF target, so that a machine without any
/// printer can still print and every index of a real printer stays put.
class Printers {
public:
    /// Name of the PDF target as the lists show it.
    static QString pdfTargetName();

    /// System printers, then the PDF target.
    static QStringList names();
    static int count() { return int(names().size()); }
    /// Name at that index, empty when the index is outside the list.
    static QString nameAt(int index);
    static bool isPdfTarget(int index);
    /// Index of the PDF target (always the last entry).
    static int pdfTargetIndex() { return count() - 1; }

    /// The system default printer's name, empty when there is none.
    static QString defaultPrinter();
    /// Index of the default printer in the list: the last entry whose name
    /// equals it without regard to case; -1 when none does.
    static int defaultPrinterIndex();

    /// Makes a printer ready for one job on the printer at that index: a system
    /// printer by name, or the PDF target writing the next free file for the job
    /// title, or `outputFile` when one is given. Returns the PDF file's path for
    /// the PDF target, else empty. False when the index is outside the list.
    static bool setUp(QPrinter &printer, int index, const QString &jobTitle, QString *pdfFile = nullptr,
                      const QString &outputFile = QString());

    /// Folder the PDF target writes to: the registry value "PDF-Ordner", by
    /// default "Dovaris light PDF" in the user's documents folder; created when missing.
    static QString pdfFolder();
    /// The next free file name for a job title: title and a running number.
    static QString nextPdfFile(const QString &jobTitle);

    /// For tests: replaces the system's printer list and default printer
    /// (std::nullopt restores the real ones).
    static void setSystemPrintersForTest(std::optional<QStringList> printers, const QString &defaultPrinter = QString());
};

} // namespace dvl::print
