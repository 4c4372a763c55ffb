#pragma once

#include "db/table.h"
#include "print/canvas.h"
#include "print/pagefields.h"

#include <QString>
#include <QVariantMap>

namespace dvl::versand {

/// The first sheet: the document's boxes and its first item (empty without
/// one). `vorabStempler`: a pre-stamped form that carries boxes 2, 14 and 44.
void printFirstSheet(print::Canvas &canvas, const db::Table &doc, const QVariantMap &item, bool vorabStempler,
                     const print::Progress &progress = {});

/// The header of continuation sheet `sheet`, with the number of the pre-printed form.
void printContinuationHeader(print::Canvas &canvas, const db::Table &doc, int sheet,
                             const QString &formNumber, const print::Progress &progress = {});

/// One item of a continuation sheet, `offset` below the first item's place.
void printContinuationItem(print::Canvas &canvas, const QVariantMap &item, int offset,
                           const print::Progress &progress = {});

} // namespace dvl::versand
