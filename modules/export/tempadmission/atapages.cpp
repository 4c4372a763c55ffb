#include "atapages.h"

#include "atatable.h"
#include "db/table.h"
#include "print/placedfields.h"
#include "text/germannumber.h"

#include <QDate>
#include <QRegularExpression>

namespace dvl::ata {
namespace {

using print::column;
using print::fieldsOf;
using print::Placed;

constexpr int fieldX = 240; // boxes A to E
constexpr int boxFX = 280;  // the declarations of box F

/// Boxes A, B and C: on the cover and on every voucher.
QVector<Placed> holderBoxes() {
    QVector<Placed> list = column("A", 1, 7, fieldX, 390, 40);
    list += column("B", 1, 3, fieldX, 740, 40);
    list += column("C", 1, 3, fieldX, 920, 40);
    return list;
}

/// Boxes D and E and the place, of every voucher.
QVector<Placed> voucherBoxes() {
    QVector<Placed> list = column("D", 1, 5, fieldX, 1080, 40);
    list += column("E", 1, 3, fieldX, 1360, 40);
    list.append({"ort", 1130, 2530});
    return list;
}

/// Box F of each voucher: its own declaration's fields.
QVector<Placed> boxF(Sheet sheet) {
    switch (sheet) {
    case Sheet::Exportation:
        return {{"Fa_31", boxFX, 1850}, {"Fa_32", boxFX, 1940}};
    case Sheet::Importation:
        return {
            {"Fa_11", boxFX, 1940}, {"Fa_12", boxFX, 2020}, {"Fb_11", boxFX, 2190}, {"Fb_12", boxFX, 2280}};
    case Sheet::ReExportation:
        return {{"Fa_21", boxFX, 1770}, {"Fa_23", boxFX, 1820}, {"Fa_22", boxFX, 1980},
                {"Fb_21", boxFX, 2240}, {"Fb_22", boxFX, 2280}, {"Fc_21", boxFX, 2490},
                {"Fc_22", boxFX, 2530}, {"Fd_21", boxFX, 2660}, {"Fd_22", boxFX, 2700}};
    case Sheet::ReImportation:
        return {{"Fa_41", boxFX, 1770}, {"Fa_42", boxFX, 1810}, {"Fa_43", boxFX, 1980},
                {"Fa_44", boxFX, 2030}, {"Fb_41", boxFX, 2320}, {"Fb_42", boxFX, 2370},
                {"Fc_41", boxFX, 2530}, {"Fc_42", boxFX, 2570}};
    case Sheet::Transit:
        return {
            {"Fa_51", boxFX, 1680}, {"Fa_52", boxFX, 1720}, {"Fa_53", boxFX, 2020}, {"Fa_54", boxFX, 2070}};
    case Sheet::Cover:
        break;
    }
    return {};
}

/// A row of the goods list after its number, on its line.
const QVector<Placed> &goodsRow() {
    static const QVector<Placed> places{{"bez", 230, 0},
                                        {"zahl", 920, 0},
                                        {"meng", 1070, 0},
                                        {"wert", 1480, 0, 0, print::Align::Right},
                                        {"Ur", 1500, 0}};
    return places;
}

QString cell(const QVariantMap &row, const QString &field) {
    return row.value(field).toString();
}

/// The exact sum of a column; a text that is no number adds nothing (the
/// number check has refused such rows before anything prints).
struct Sums {
    num::Units pieces = 0, quantity = 0, value = 0;
    void add(const QVariantMap &row) {
        pieces += num::parse(cell(row, QStringLiteral("zahl"))).value_or(0);
        quantity += num::parse(cell(row, QStringLiteral("meng"))).value_or(0);
        value += num::parse(cell(row, QStringLiteral("wert"))).value_or(0);
    }
};

/// Pieces, quantity and value between dashes on one line; the value's left
/// dash stands at 1440 minus the width of the value itself.
void drawDashed(print::Canvas &canvas, int y, const QString &pieces, const QString &quantity,
                const QString &value) {
    canvas.drawText(920, y, QLatin1Char('-') + pieces + QLatin1Char('-'));
    canvas.drawText(1070, y, QLatin1Char('-') + quantity + QLatin1Char('-'));
    canvas.drawText(1440 - canvas.textWidth(value), y, QLatin1Char('-') + value + QLatin1Char('-'));
}

void drawCarried(print::Canvas &canvas, int y, const Sums &sums) {
    drawDashed(canvas, y, num::plain(sums.pieces), num::plain(sums.quantity), num::fixed(sums.value));
}

} // namespace

std::optional<VoucherDate> splitDate(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const int day = m.captured(1).toInt(), month = m.captured(2).toInt(), year = m.captured(3).toInt();
    if (!QDate::isValid(year, month, day)) return std::nullopt;
    return VoucherDate{m.captured(3), QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')),
                       QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'))};
}

QString firstBadNumber(const QVariantMap &row) {
    static const struct {
        const char *field;
        const char *caption;
    } checked[] = {{"zahl", "Stückzahl"}, {"meng", "Gewicht oder Menge"}, {"wert", "Wert"}};
    for (const auto &c : checked)
        if (!num::parse(cell(row, QString::fromLatin1(c.field)))) return QString::fromUtf8(c.caption);
    return {};
}

QStringList numberCheck(const QVector<QVariantMap> &rows, const QString &date) {
    const QString abort = QStringLiteral("\r\nDer Druck wird abgebrochen!");
    QStringList messages;
    for (const QVariantMap &row : rows) {
        const QString bad = firstBadNumber(row);
        if (!bad.isEmpty())
            messages << QStringLiteral("In Position: %1 im Feld: '%2' ist ein ungültiger Wert eingetragen!")
                                .arg(cell(row, QStringLiteral("nr")), bad) +
                            abort;
    }
    if (!date.trimmed().isEmpty() && !splitDate(date))
        messages << QStringLiteral("Im Feld 'Datum' ist kein gültiges Datum (tt.mm.jjjj) eingetragen!") +
                        abort;
    return messages;
}

void printFront(print::Canvas &canvas, const db::Table &doc, Sheet sheet, const print::Progress &progress) {
    const auto text = fieldsOf(doc);
    print::reportProgress(progress, 10);
    print::drawPlaced(canvas, holderBoxes(), text);
    print::reportProgress(progress, 40);
    if (sheet == Sheet::Cover) {
        print::drawNonEmpty(canvas, 1400, 2740, text(QStringLiteral("us")));
        print::reportProgress(progress, 100);
        return;
    }
    print::drawPlaced(canvas, voucherBoxes(), text);
    if (const auto date = splitDate(text(QStringLiteral("dat")))) {
        canvas.drawText(1650, 2530, date->year);
        canvas.drawText(1800, 2530, date->month);
        canvas.drawText(1940, 2530, date->day);
    }
    const bool lowName = sheet == Sheet::Exportation || sheet == Sheet::Importation;
    print::drawNonEmpty(canvas, 1150, lowName ? 2660 : 2620, text(QStringLiteral("name")));
    print::drawNonEmpty(canvas, 1250, 2750, text(QStringLiteral("us")));
    print::reportProgress(progress, 70);
    print::drawPlaced(canvas, boxF(sheet), text);
    print::reportProgress(progress, 100);
}

void printGoodsList(print::Canvas &canvas, const GoodsListRun &run) {
    constexpr int top = 680, step = 40;
    const QStringList extra = extraLines();
    Sums sums;
    int shift = 0; // how far the list has moved down from the first row's line
    int counter = 1;
    int progress = 10;
    print::reportProgress(run.progress, progress);

    // The carried sums at the foot, the note, and the same sums atop a further sheet.
    const auto breakSheet = [&] {
        drawCarried(canvas, 2460, sums);
        if (run.told) run.told();
        canvas.newPage();
        drawCarried(canvas, 700, sums);
        shift = 100;
    };

    for (const QVariantMap &row : run.rows) {
        if (cell(row, QStringLiteral("AMS")).toUpper() != QLatin1String("M")) continue;
        QStringList lines;
        for (const QString &field : extra)
            if (!cell(row, field).isEmpty()) lines << cell(row, field);
        // A row is never split: one whose last line would reach the foot starts the next sheet.
        if (top + shift + step * int(lines.size()) >= listFoot) breakSheet();

        const int y = top + shift;
        canvas.drawText(200, y, QString::number(counter), print::Align::Right);
        print::drawPlaced(canvas, goodsRow(), fieldsOf(row), y);
        sums.add(row);
        progress = qMin(100, progress + 10);
        print::reportProgress(run.progress, progress);
        for (const QString &line : std::as_const(lines)) {
            shift += step;
            canvas.drawText(230, top + shift, line);
        }
        shift += step;
        ++counter;
        if (top + shift >= listFoot) breakSheet();
    }

    shift += 20;
    canvas.drawLine(40, top + shift, 1650, top + shift);
    shift += 5;
    canvas.drawLine(40, top + shift, 1650, top + shift);
    drawDashed(canvas, 2460, run.totals.value(0), run.totals.value(1), run.totals.value(2));
    print::reportProgress(run.progress, 100);
}

} // namespace dvl::ata
