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

/// Runs a tool (pdftotext, pdffonts, pdftoppm) with a time limit; its standard output.
QString runTool(const QString &program, const QStringList &args);

/// The words and pages of a PDF file (poppler's pdftotext -bbox); none when
/// the tool is missing.
void readPdfWords(const QString &pdf, QVector<PdfWord> &words, QVector<PdfPage> &pages);

/// The one PDF file in the folder, empty when there is not exactly one. With
/// DVL_KEEP_PDF=<folder> set it is also kept there under `keepName`.
QString onlyPdf(const QString &folder, const QString &keepName);

/// The first word with exactly this text, or nullptr.
const PdfWord *findPdfWord(const QVector<PdfWord> &words, const QString &text);

/// A word expected on a sheet and where it starts (or, for a right-aligned
/// word, where it ends), in mm.
struct PdfAnchor {
    const char *text;
    double x, y;
    bool right = false;
};
/// The PDF holds one page, and each anchor's word stands within `tolerance`
/// mm of its place (reported as failures of the running test).
void expectOnePageWithAnchors(const QString &pdf, const QVector<PdfAnchor> &anchors, double tolerance = 0.3);

/// With DVL_KEEP_PDF=<folder>, copies the files there as <name>-0.pdf, <name>-1.pdf ... to look at.
void keepPdfFiles(const QStringList &files, const QString &name);

} // namespace dvltest
