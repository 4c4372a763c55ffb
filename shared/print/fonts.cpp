#include "print/fonts.h"

#include <QFontMetricsF>
#include <cmath>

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

} // namespace

QFont qtFont(const FontSpec &spec) {
    QFont font(installedFamily(spec.family));
    font.setPixelSize(qMax(1, spec.height));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    if (spec.width > 0) {
        // The average width of the font as it stands, then stretched to the
        // width asked for.
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0) {
            const int stretch = int(std::lround(100.0 * spec.width / natural));
            font.setStretch(qBound(1, stretch, 4000));
        }
    }
    return font;
}

int measureText(const FontSpec &spec, const QString &text) {
    return int(std::lround(QFontMetricsF(qtFont(spec)).horizontalAdvance(text)));
}

} // namespace dvl::print
