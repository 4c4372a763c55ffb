/*
 * Runs poppler's command-line tools on printed PDF files and checks where words stand on the
 * sheet, in mm. The tool's output is parsed as XML into word and page vectors, which the search
 * and the anchor check then use. A tool that gives no output leads to empty vectors, so the anchor
 * check fails at its page count. Copies for viewing are made only when DVL_KEEP_PDF names a
 * folder.
 */
#include "pdfwords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

namespace dvltest {

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so a width of 595.28 pt becomes about 210.0 mm.
double mm(QStringView pt) { return pt.toDouble() * 25.4 / 72.0; }

} // namespace

QString runTool(const QString &program, const QStringList &args) {
    QProcess process;
    process.start(program, args);
    // This also returns false when the program could not be started, so a missing tool and one
    // that hangs both give an empty string. The exit code is not looked at.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString onlyPdf(const QString &folder, const QString &keepName) {
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    if (files.size() != 1) return {};
    const QString pdf = QDir(folder).filePath(files.first());
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        // QFile::copy does not overwrite, so a copy kept by an earlier run has to go first.
        QFile::remove(keep + QLatin1Char('/') + keepName);
        QFile::copy(pdf, keep + QLatin1Char('/') + keepName);
    }
    return pdf;
}

void readPdfWords(const QString &pdf, QVector<PdfWord> &words, QVector<PdfPage> &pages) {
    QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages.append({mm(a.value("width")), mm(a.value("height"))});
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord w;
            // A page element opens before its words, so the page just appended is theirs: words of
            // the first page get index 0.
            w.page = int(pages.size()) - 1;
            w.xMin = mm(a.value("xMin"));
            w.yMin = mm(a.value("yMin"));
            w.xMax = mm(a.value("xMax"));
            w.yMax = mm(a.value("yMax"));
            // Reads on to the word's end tag, so the loop continues behind it.
            w.text = xml.readElementText();
            words.append(w);
        }
    }
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged.
const PdfWord *findPdfWord(const QVector<PdfWord> &words, const QString &text) {
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

void keepPdfFiles(const QStringList &files, const QString &name) {
    const QString keep = qEnvironmentVariable("DVL_KEEP_PDF");
    if (keep.isEmpty()) return;
    QDir().mkpath(keep);
    for (int i = 0; i < files.size(); ++i) {
        const QString target = keep + QStringLiteral("/%1-%2.pdf").arg(name).arg(i);
        QFile::remove(target);
        QFile::copy(files[i], target);
    }
}

void expectOnePageWithAnchors(const QString &pdf, const QVector<PdfAnchor> &anchors, double tolerance) {
    QVector<PdfWord> words;
    QVector<PdfPage> pages;
    readPdfWords(pdf, words, pages);
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    for (const PdfAnchor &a : anchors) {
        SCOPED_TRACE(a.text);
        const PdfWord *word = findPdfWord(words, QString::fromUtf8(a.text));
        ASSERT_NE(word, nullptr);
        // With x = 20 and the default tolerance of 0.3, an edge at 20.2 mm passes and one at 20.4
        // fails. The height is compared at the word's upper edge in both cases.
        EXPECT_NEAR(a.right ? word->xMax : word->xMin, a.x, tolerance);
        EXPECT_NEAR(word->yMin, a.y, tolerance);
    }
}

} // namespace dvltest
