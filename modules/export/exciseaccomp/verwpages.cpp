#include "verwpages.h"

#include "db/fieldnames.h"
#include "db/table.h"

#include <functional>

namespace dvl::exciseaccomp {
namespace {

/// The fields one under another from (x, y), `step` apart.
void addColumn(QVector<SheetPlace> &places, const QStringList &fields, int x, int y, int step = 40) {
    for (const QString &field : fields) {
        places.append({field, x, y});
        y += step;
    }
}

/// Draws every place `dy` lower; an empty value draws nothing.
void drawPlaces(print::Canvas &canvas, const QVector<SheetPlace> &places, int dy,
                const std::function<QString(const QString &)> &value) {
    for (const SheetPlace &p : places) {
        const QString text = value(p.field);
        if (!text.isEmpty()) canvas.drawText(p.x, p.y + dy, text);
    }
}

} // namespace

const QVector<SheetPlace> &upperPart() {
    static const QVector<SheetPlace> places = [] {
        using db::fieldRun;
        QVector<SheetPlace> p;
        addColumn(p, fieldRun(QStringLiteral("BV1_"), 1, 5), 200, 260);
        p << SheetPlace{QStringLiteral("BV2"), 1120, 250} << SheetPlace{QStringLiteral("BV3"), 1570, 250}
          << SheetPlace{QStringLiteral("BV4"), 1120, 335} << SheetPlace{QStringLiteral("BV5"), 1570, 335}
          << SheetPlace{QStringLiteral("BV6"), 1120, 415};
        addColumn(p, fieldRun(QStringLiteral("BV7_"), 1, 4), 200, 510);
        addColumn(p, fieldRun(QStringLiteral("BV7A_"), 1, 2), 200, 715);
        addColumn(p, fieldRun(QStringLiteral("BV8_"), 1, 5), 1120, 510);
        addColumn(p, fieldRun(QStringLiteral("BV9_"), 1, 3), 200, 830);
        addColumn(p, fieldRun(QStringLiteral("BV10_"), 1, 3), 1120, 750);
        addColumn(p, fieldRun(QStringLiteral("BV11_"), 1, 3), 200, 1010);
        p << SheetPlace{QStringLiteral("BV12"), 1120, 920} << SheetPlace{QStringLiteral("BV13"), 1570, 920};
        addColumn(p, fieldRun(QStringLiteral("BV14_"), 1, 3), 1120, 1010);
        p << SheetPlace{QStringLiteral("BV15"), 200, 1180} << SheetPlace{QStringLiteral("BV16"), 660, 1180}
          << SheetPlace{QStringLiteral("BV17"), 1120, 1180};
        return p;
    }();
    return places;
}

const QVector<SheetPlace> &itemPart() {
    static const QVector<SheetPlace> places = [] {
        QVector<SheetPlace> p;
        addColumn(p, db::fieldRun(QStringLiteral("BV18_"), 1, 6), 200, 1220);
        p << SheetPlace{QStringLiteral("BV19_1"), 1340, 1260}
          << SheetPlace{QStringLiteral("BV19_2"), 1675, 1260}
          << SheetPlace{QStringLiteral("BV19_3"), 1775, 1260}
          << SheetPlace{QStringLiteral("BV19_4"), 1900, 1260};
        addColumn(p, db::fieldRun(QStringLiteral("BV20_"), 1, 3), 1340, 1350);
        p << SheetPlace{QStringLiteral("BV21"), 1570, 1350} << SheetPlace{QStringLiteral("BV22"), 1570, 1430};
        return p;
    }();
    return places;
}

const QVector<SheetPlace> &lowerPart() {
    static const QVector<SheetPlace> places = [] {
        QVector<SheetPlace> p;
        addColumn(p, db::fieldRun(QStringLiteral("BV23_"), 1, 6), 200, 2030);
        addColumn(p, db::fieldRun(QStringLiteral("BVA"), 1, 13), 200, 2370);
        addColumn(p, db::fieldRun(QStringLiteral("BV24_"), 1, 4), 1340, 2400);
        p << SheetPlace{QStringLiteral("BV24_5"), 1340, 2650}
          << SheetPlace{QStringLiteral("BV24_6"), 1340, 2740}
          << SheetPlace{QStringLiteral("BV24_7"), 1340, 2820}
          << SheetPlace{QStringLiteral("BV24_8"), 1340, 2880}
          << SheetPlace{QStringLiteral("BV24_9"), 1340, 2920};
        return p;
    }();
    return places;
}

void printSheet(print::Canvas &canvas, const db::Table &doc, const QVector<QVariantMap> &items,
                const print::Progress &progress) {
    const auto master = [&doc](const QString &field) { return doc.text(field); };
    print::reportProgress(progress, 10);
    drawPlaces(canvas, upperPart(), 0, master);
    print::reportProgress(progress, 40);
    for (int k = 0; k < items.size() && k < ItemsPerSheet; ++k) {
        const QVariantMap &item = items[k];
        drawPlaces(canvas, itemPart(), ItemPitch * k,
                   [&item](const QString &field) { return item.value(field).toString(); });
    }
    print::reportProgress(progress, 70);
    drawPlaces(canvas, lowerPart(), 0, master);
    print::reportProgress(progress, 100);
}

} // namespace dvl::exciseaccomp
