#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace dvltest {

/// A word as `pdftotext -bbox` reports it, in mm from the sheet's top-left.
struct PdfWord {
    QString text;
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// A page's size in mm.
struct PdfPage {
    double width = 0, height = 0;
};

/// The words of a PDF file with their boxes (poppler's pdftotext).
struct PdfText {
    QVector<PdfWord> words;
    QVector<PdfPage> pages;

    /// The first word with exactly this text, or nullptr.
    const PdfWord *word(const QString &text) const;
};

PdfText readPdfText(const QString &pdfFile);

/// Runs a tool with arguments (no shell) and gives its standard output;
/// empty when it does not end within 30 s.
QString runTool(const QString &program, const QStringList &arguments);

} // namespace dvltest
