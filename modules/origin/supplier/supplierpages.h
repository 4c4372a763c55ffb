#pragma once

#include "print/canvas.h"
#include "supplierdef.h"

#include <QStringList>

namespace dvl::db {
class Table;
}

namespace dvl::supplier {

/// The goods texts of a document's positions in position order (the table
/// shows that document's positions); the cursor ends after the last one.
QStringList positionTexts(db::Table &positions);

/// Positions the main page holds.
int mainPagePositions(const SupplierVariant &v);
/// Whether positions go to appendix pages (the message before printing then shows).
bool needsAppendix(const SupplierVariant &v, int positions);
/// Sheets of one declaration: the main page and the appendix pages.
int sheetCount(const SupplierVariant &v, int positions);

/// Main page onto the pre-printed declaration, with the first positions.
void seite1(print::Canvas &canvas, const SupplierVariant &v, const db::Table &doc,
            const QStringList &positions);
/// Header of an appendix page.
void seite2(print::Canvas &canvas, const SupplierVariant &v, const db::Table &doc);
/// The position lines of one appendix page from position index `first` (0-based)
/// on; returns the index of the next position still to print.
int anhangPositionen(print::Canvas &canvas, const SupplierVariant &v, const QStringList &positions,
                     int first);

/// The whole declaration as one job: the main page, then a new sheet with
/// header and position lines for as long as positions remain.
void printDeclaration(print::Canvas &canvas, const SupplierVariant &v, const db::Table &doc,
                      const QStringList &positions);

} // namespace dvl::supplier
