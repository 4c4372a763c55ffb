#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace dvl::db {
class Table;
}

namespace dvl::ata {

/// The sheets of a carnet, each with its page routine and its prompt.
enum class Sheet { Cover, Exportation, Importation, ReExportation, ReImportation, Transit };

/// The date of the vouchers ("1.2.2021" or "01.02.2021") as year, two-digit
/// month and two-digit day; nothing for text that is no such date.
struct VoucherDate {
    QString year, month, day;
};
std::optional<VoucherDate> splitDate(const QString &text);

/// The caption of the first of pieces, quantity and value of a goods row
/// that is no German number, as the number check's message names it; empty
/// when all three are numbers.
QString firstBadNumber(const QVariantMap &row);
/// The messages of the number check, in order: one per goods row whose
/// pieces, quantity or value is not a German number, and one for a voucher
/// date that is neither empty nor a date. Empty: the carnet may be printed.
QStringList numberCheck(const QVector<QVariantMap> &rows, const QString &date);

/// Draws the cover or a voucher of the document.
void printFront(print::Canvas &canvas, const db::Table &doc, Sheet sheet,
                const print::Progress &progress = {});

/// What the goods list needs besides the canvas.
struct GoodsListRun {
    QVector<QVariantMap> rows;  ///< the goods rows in row-number order
    QStringList totals;         ///< the typed `Summe1` .. `Summe3`
    std::function<void()> told; ///< shows the note on the further sheet, at every break
    print::Progress progress;
};
/// Draws the reverse side: the goods rows marked "M", carried sums and a
/// further sheet where the list runs past the foot, the two lines and the
/// typed totals.
void printGoodsList(print::Canvas &canvas, const GoodsListRun &run);

/// Where the goods list breaks: no line of a row starts this low or lower.
inline constexpr int listFoot = 2430;

} // namespace dvl::ata
