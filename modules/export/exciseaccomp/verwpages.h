#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"
#include "print/placedfields.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace dvl::db {
class Table;
}

namespace dvl::exciseaccomp {

/// Items on one sheet, and how far each place lies below the one before.
constexpr int ItemsPerSheet = 3;
constexpr int ItemPitch = 255;

/// The master part above the items: boxes 1 to 17.
const print::PlacedFields &upperPart();
/// One item in the first place of the sheet: boxes 18 to 22.
const print::PlacedFields &itemPart();
/// The master part below the items: boxes 23, A and 24.
const print::PlacedFields &lowerPart();

/// One sheet: the whole master part of the document with up to three items
/// (the sheet's, in order) between its upper and its lower part.
void printSheet(print::Canvas &canvas, const db::Table &doc, const QVector<QVariantMap> &items,
                const print::Progress &progress = {});

} // namespace dvl::exciseaccomp
