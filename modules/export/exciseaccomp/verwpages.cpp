#include "verwpages.h"

#include "db/table.h"

namespace dvl::exciseaccomp {

using print::column;
using print::PlacedFields;

const PlacedFields &upperPart() {
    static const PlacedFields places =
        column("BV1_", 1, 5, 200, 260) +
        PlacedFields{{"BV2", 1120, 250},
                     {"BV3", 1570, 250},
                     {"BV4", 1120, 335},
                     {"BV5", 1570, 335},
                     {"BV6", 1120, 415}} +
        column("BV7_", 1, 4, 200, 510) + column("BV7A_", 1, 2, 200, 715) + column("BV8_", 1, 5, 1120, 510) +
        column("BV9_", 1, 3, 200, 830) + column("BV10_", 1, 3, 1120, 750) + column("BV11_", 1, 3, 200, 1010) +
        PlacedFields{{"BV12", 1120, 920}, {"BV13", 1570, 920}} + column("BV14_", 1, 3, 1120, 1010) +
        PlacedFields{{"BV15", 200, 1180}, {"BV16", 660, 1180}, {"BV17", 1120, 1180}};
    return places;
}

const PlacedFields &itemPart() {
    static const PlacedFields places =
        column("BV18_", 1, 6, 200, 1220) +
        PlacedFields{
            {"BV19_1", 1340, 1260}, {"BV19_2", 1675, 1260}, {"BV19_3", 1775, 1260}, {"BV19_4", 1900, 1260}} +
        column("BV20_", 1, 3, 1340, 1350) + PlacedFields{{"BV21", 1570, 1350}, {"BV22", 1570, 1430}};
    return places;
}

const PlacedFields &lowerPart() {
    static const PlacedFields places = column("BV23_", 1, 6, 200, 2030) + column("BVA", 1, 13, 200, 2370) +
                                       column("BV24_", 1, 4, 1340, 2400) +
                                       PlacedFields{{"BV24_5", 1340, 2650},
                                                    {"BV24_6", 1340, 2740},
                                                    {"BV24_7", 1340, 2820},
                                                    {"BV24_8", 1340, 2880},
                                                    {"BV24_9", 1340, 2920}};
    return places;
}

void printSheet(print::Canvas &canvas, const db::Table &doc, const QVector<QVariantMap> &items,
                const print::Progress &progress) {
    const print::FieldText master = print::fieldsOf(doc);
    print::reportProgress(progress, 10);
    print::drawPlaced(canvas, upperPart(), master);
    print::reportProgress(progress, 40);
    for (int k = 0; k < items.size() && k < ItemsPerSheet; ++k)
        print::drawPlaced(canvas, itemPart(), print::fieldsOf(items[k]), ItemPitch * k);
    print::reportProgress(progress, 70);
    print::drawPlaced(canvas, lowerPart(), master);
    print::reportProgress(progress, 100);
}

} // namespace dvl::exciseaccomp
