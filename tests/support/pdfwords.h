#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace dvltest {

/// A word as pdftotext -bbox reports it, in mm from the sheet's top-left.
struct PdfWord {
    QString text;
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// A page of a PDF, its size in mm.
struct PdfPage {
    double width = 0, height = 0;
};

/// Runs a program with the arguments (30 s at most) and returns its output.
QString runTool(const QString &program, const QStringList &args);

/// Reads every word of a PDF with its box (poppler's pdftotext -bbox).
void readWords(const QString &pdf, QVector<PdfWord> &words, QVector<PdfPage> &pages);

/// The first word with exactly that text, or nullptr.
const PdfWord *findWord(const QVector<PdfWord> &words, const QString &text);

} // namespace dvltest
