#include "print/fonts.h"

#include <cmath>
#include <QFontInfo>
#include <QFontMetricsF>

namespace dvl::print {
namespace {

QString installedFamily(const QString &family) {
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return family;
}

QFont baseFont(const FontSpec &spec, int pixelSize) {
    QFont font(installedFamily(spec.family));
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// A cell height gives an em height that is rarely whole; such fonts are laid
// out at this pixel size and scaled down, which keeps the metrics precise.
constexpr int ReferencePixelSize = 1000;

} // namespace

FontGeometry fontGeometry(const FontSpec &spec) {
    FontGeometry g;
    const int height = qMax(1, spec.height);
    g.font = baseFont(spec, spec.cellHeight ? ReferencePixelSize : height);
    const QFontMetricsF metrics(g.font);
    if (spec.cellHeight) {
        const double cell = metrics.ascent() + metrics.descent();
        g.scaleY = cell > 0 ? height / cell : 1.0;
    }
    g.scaleX = g.scaleY;
    if (spec.width > 0) {
        // A monospaced font's advance is what its layout uses for every
        // character; taking it (not the rounded average) makes n characters
        // exactly n x width wide.
        const double natural = QFontInfo(g.font).fixedPitch() ? metrics.horizontalAdvance(QLatin1Char('0'))
                                                              : metrics.averageCharWidth();
        if (natural > 0) g.scaleX = spec.width / natural;
    }
    g.ascent = metrics.ascent() * g.scaleY;
    g.cellHeight = (metrics.ascent() + metrics.descent()) * g.scaleY;
    return g;
}

QFont qtFont(const FontSpec &spec) {
    return baseFont(spec, spec.height);
}

double textAdvance(const FontSpec &spec, const QString &text) {
    const FontGeometry g = fontGeometry(spec);
    return QFontMetricsF(g.font).horizontalAdvance(text) * g.scaleX;
}

int measureText(const FontSpec &spec, const QString &text) {
    return int(std::lround(textAdvance(spec, text)));
}

} // namespace dvl::print
