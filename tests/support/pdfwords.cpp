#include "pdfwords.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace dvltest {

namespace {

double mm(QStringView pt) {
    return pt.toDouble() * 25.4 / 72.0;
}

} // namespace

const PdfWord *PdfText::word(const QString &text) const {
    for (const PdfWord &w : words)
        if (w.text == text) return &w;
    return nullptr;
}

QString runTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

PdfText readPdfText(const QString &pdfFile) {
    PdfText result;
    QXmlStreamReader xml(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            result.pages.append({mm(a.value(QLatin1String("width"))), mm(a.value(QLatin1String("height")))});
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord w;
            w.page = int(result.pages.size()) - 1;
            w.xMin = mm(a.value(QLatin1String("xMin")));
            w.yMin = mm(a.value(QLatin1String("yMin")));
            w.xMax = mm(a.value(QLatin1String("xMax")));
            w.yMax = mm(a.value(QLatin1String("yMax")));
            w.text = xml.readElementText();
            result.words.append(w);
        }
    }
    return result;
}

} // namespace dvltest
