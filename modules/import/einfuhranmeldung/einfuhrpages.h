#pragma once

#include "db/table.h"
#include "print/canvas.h"
#include "print/pagefields.h"

#include <QString>
#include <QVariantMap>

namespace dvl::einfuhr {

/// The main sheet: the document's boxes and its first item (empty boxes and
/// item number 0 without one).
void printMainSheet(print::Canvas &canvas, const db::Table &doc, const QVariantMap &item, int items,
                    const print::Progress &progress = {});

/// The header of continuation sheet `sheet`, with the number of the main form.
void printContinuationHeader(print::Canvas &canvas, const db::Table &doc, int sheet,
                             const QString &formNumber, const print::Progress &progress = {});

/// The item in block `block` (0, 1, 2) of a continuation sheet: boxes 31 to 46
/// in its block, its box 47 in quarter `block` of the duty grid, and for block
/// 0 its second duty table in the fourth quarter.
void printContinuationItem(print::Canvas &canvas, const QVariantMap &item, int block,
                           const print::Progress &progress = {});

/// An amount or total as printed: blank when empty or exactly "0,00", else as typed.
QString printedAmount(const QString &text);

} // namespace dvl::einfuhr
