#include "cmrpages.h"

#include "cmrtables.h"
#include "db/fieldnames.h"
#include "db/table.h"
#include "print/placedfields.h"

namespace dvl::rcn1 {
namespace {

using db::fieldRun;
using print::column;
using print::PlacedFields;

constexpr int LinePitch = 40;
constexpr int Box18Pitch = 38; // boxes 18 and 5 share these lines

/// Boxes 1, 2 and 16: up to the first progress point.
const PlacedFields &addresses() {
    static const PlacedFields places = column(fieldRun(QStringLiteral("C1_"), 1, 5), 200, 160, LinePitch) +
                                       column(fieldRun(QStringLiteral("C2_"), 1, 5), 200, 410, LinePitch) +
                                       column(fieldRun(QStringLiteral("C16_"), 1, 5), 1120, 410, LinePitch);
    return places;
}

/// Boxes 3, 17, 4, 18 and 5.
const PlacedFields &delivery() {
    static const PlacedFields places =
        PlacedFields{{QStringLiteral("C3_1"), 300, 665}, {QStringLiteral("C3_2"), 300, 705}} +
        column(fieldRun(QStringLiteral("C17_"), 1, 5), 1120, 660, LinePitch) +
        column(fieldRun(QStringLiteral("C4_"), 1, 3), 320, 830, LinePitch) +
        column(fieldRun(QStringLiteral("C18_"), 1, 5), 1120, 905, Box18Pitch) +
        column(fieldRun(QStringLiteral("C5_"), 1, 3), 200, 981, Box18Pitch);
    return places;
}

/// The dangerous-goods line.
const PlacedFields &dangerousGoods() {
    static const PlacedFields places{{QStringLiteral("CKLA"), 180, 1685},
                                     {QStringLiteral("CZIF"), 290, 1670},
                                     {QStringLiteral("CBUC"), 770, 1670},
                                     {QStringLiteral("CADR"), 920, 1680}};
    return places;
}

/// Boxes 13 (its first four lines), 15, 20 and 21.
const PlacedFields &instructions() {
    static const PlacedFields places =
        column(fieldRun(QStringLiteral("C13_"), 1, 4), 200, 1780, LinePitch) +
        column(fieldRun(QStringLiteral("C15_"), 1, 2), 320, 2030, LinePitch) +
        column(fieldRun(QStringLiteral("C20_"), 1, 2), 1110, 2030, LinePitch) +
        PlacedFields{{QStringLiteral("C21_1"), 390, 2115}, {QStringLiteral("C21_2"), 990, 2115}};
    return places;
}

/// Box 27 (vehicle above, trailer below) and the permit number.
const PlacedFields &vehicles() {
    static const PlacedFields places{{QStringLiteral("C27_1"), 340, 2745},
                                     {QStringLiteral("C27_3"), 340, 2785},
                                     {QStringLiteral("C27_2"), 700, 2745},
                                     {QStringLiteral("C27_4"), 700, 2785},
                                     {QStringLiteral("GENNR"), 450, 2855}};
    return places;
}

/// Where each permit's cross stands on the permit line, in the order of permitFields().
constexpr int PermitCrossX[] = {1170, 1450, 1680, 1860};
constexpr int PermitLineY = 2855;

/// A goods row, on its line.
const PlacedFields &goodsRow() {
    static const PlacedFields places{{"C6", 200, 0}, {"C10", 1340, 0}, {"C11", 1570, 0}, {"C12", 1800, 0}};
    return places;
}

} // namespace

void seite1(print::Canvas &canvas, const db::Table &note, const QVector<QVariantMap> &rows,
            const print::Progress &progress) {
    canvas.setFont(print::FontSpec{});
    print::drawPlaced(canvas, note, addresses());
    print::reportProgress(progress, 10);
    print::drawPlaced(canvas, note, delivery());

    // Weights and volumes are texts: printed exactly as typed.
    int y = FirstRowY;
    for (int k = 0; k < rows.size() && k < PositionsPerSheet; ++k, y += RowPitch)
        print::drawPlaced(canvas, goodsRow(), print::fieldsOf(rows[k]), y);
    print::reportProgress(progress, 30);

    print::drawPlaced(canvas, note, dangerousGoods());
    print::reportProgress(progress, 50);
    print::drawPlaced(canvas, note, instructions());
    print::reportProgress(progress, 80);

    print::drawPlaced(canvas, note, vehicles());
    // Only an upper-case "J" is a ticked permit: the entry window shows it the same way.
    for (int i = 0; i < permitFields().size(); ++i)
        if (note.text(permitFields()[i]) == QLatin1String("J"))
            canvas.drawText(PermitCrossX[i], PermitLineY, QStringLiteral("X"));
    print::reportProgress(progress, 100);
}

} // namespace dvl::rcn1
