/*
 * Draws one sheet of the form at fixed coordinates: first the frame and captions from constant
 * tables, then the order's data over them. printSheet runs the sequence. The PlacedFields tables
 * say where a field goes, and the FieldText functions made by orderTexts and rowTexts say what is
 * printed there. Frame, header and footer are the same on each sheet of an order; only the
 * position rows and the line of sums differ.
 */
#include "versandsheet.h"

#include "db/table.h"
#include "print/placedfields.h"
#include "text/germannumber.h"

#include <QDate>
#include <QHash>

namespace dvl::versandauftrag {
namespace {

using print::Align;

// Two opposite corners of a rectangle or the two ends of a line: {150, 1250, 2030, 1250} has equal
// y values and so is horizontal.
struct Box {
    int x1, y1, x2, y2;
};

// The frame: rectangles, then the horizontal and the vertical lines, in drawing order.
constexpr Box Rectangles[] = {{150, 80, 2030, 2900},   {150, 80, 1100, 460},   {150, 460, 1100, 800},
                              {150, 800, 1100, 1140},  {1100, 80, 2030, 290},  {1100, 290, 2030, 830},
                              {1100, 830, 2030, 1140}, {1800, 350, 2020, 440}, {150, 1140, 2030, 1730}};
// The six verticals from y 1140 to 1730 divide the position table into seven columns. The x values
// in positionRow() and the totals in printSheet are chosen to fit between them, so a moved line
// needs those changed too.
constexpr Box Lines[] = {{150, 1250, 2030, 1250},  {150, 1810, 2030, 1810},  {150, 1940, 2030, 1940},
                         {150, 2080, 2030, 2080},  {150, 2480, 1070, 2480},  {150, 2700, 2030, 2700},
                         {150, 2790, 2030, 2790},  {150, 2850, 2030, 2850},  {1070, 2320, 2030, 2320},
                         {530, 1140, 530, 1730},   {710, 1140, 710, 1730},   {1050, 1140, 1050, 1730},
                         {1100, 1140, 1100, 1730}, {1660, 1140, 1660, 1730}, {1810, 1140, 1810, 1730},
                         {620, 1950, 620, 2050},   {1070, 1950, 1070, 2050}, {1640, 1950, 1640, 2050},
                         {1070, 2080, 1070, 2850}, {630, 2700, 630, 2850},   {1570, 2700, 1570, 2850}};

struct Caption {
    const char *text;
    int x, y;
};

// A named pointer, because printSheet finds the title among the captions by its address and not by
// its letters. The table must use this constant; an equal literal written there need not have the
// same address.
constexpr const char *Title = "VERSANDAUFTRAG";

// Captions in drawing order (UTF-8).
constexpr Caption Captions[] = {
    {"Versender / Lieferant", 170, 120},
    {"Lieferanten-Nr.", 620, 120},
    {"Speditionsauftrags-Nr.", 1120, 120},
    {"Nr. Versender beim Versand-Spediteur:", 1120, 240},
    {Title, 1120, 340},
    {"Sendungs- / Ladungs-Bezugnummer", 170, 400},
    {"Datum", 1120, 400},
    {"Relations-Nr.", 1590, 400},
    {"Empfänger", 170, 490},
    {"Kunden-Nr.", 620, 490},
    {"Versandspediteur", 1120, 490},
    {"Spediteur-Nr.", 1590, 490},
    {"Telefon", 1120, 700},
    {"Telefax", 1590, 700},
    {"Bordero- / Ladeliste-Nr.", 1120, 750},
    {"Anliefer- / Abladestelle", 170, 840},
    {"Versendervermerk für den Versandspediteur:", 1120, 870},
    {"Eintreff-Datum", 1120, 1080},
    {"Eintreff-Zeit", 1660, 1080},
    {"Zeichen und Nummer", 170, 1160},
    {"Anzahl", 550, 1160},
    {"Verpackung", 730, 1160},
    {"S", 1070, 1160},
    {"Inhalt", 1150, 1160},
    {"Lademittel-", 1670, 1160},
    {"Bruttogewicht", 1840, 1160},
    {"Lieferschein-Nummer", 170, 1200},
    {"F", 1070, 1200},
    {"gewicht kg", 1670, 1200},
    {"kg", 1840, 1200},
    {"Summe", 460, 1750},
    {"Rauminhalt m³ / Lademeter", 730, 1750},
    {"Summen", 1530, 1750},
    {"Gefahrgut-Klassifikation", 170, 1840},
    {"Gefahrgut-Bezeichnung", 170, 1880},
    {"Frankatur", 170, 1960},
    {"Warenwert für SVS/RVS/INTRASTAT", 630, 1960},
    {"Transportversicherung vom Spediteur", 1090, 1960},
    {"Versender-Nachnahme", 1670, 1960},
    {"zu decken mit", 1090, 2000},
    {"Anlagen", 170, 2130},
    {"Auftrags-Nr. Kunde", 1130, 2130},
    {"Kontierung", 1680, 2130},
    {"Transportmittel-Nr.", 1130, 2170},
    {"LKW-Code", 1130, 2210},
    {"Versandart", 1130, 2250},
    {"Abrechnungs-Schl.", 1680, 2220},
    {"Empfangsbestätigung des Warenempfängers:", 1130, 2330},
    {"Obige Sendung vollständig und in ordnungsgemäßem Zustand erhalten.", 1130, 2370},
    {"Übernahmebestätigung des Fahrers:", 170, 2500},
    {"Obige Sendung vollständig und in ordnungsgemäßem Zustand mit den", 170, 2540},
    {"unten aufgeführten Paletten und Behältern übernommen.", 170, 2580},
    {"Datum", 170, 2640},
    {"Uhrzeit", 520, 2640},
    {"Unterschrift", 780, 2640},
    {"Firmenstempel / Unterschrift", 1130, 2640},
    {"Die Sendung enthält", 170, 2710},
    {"davon getauscht", 650, 2710},
    {"Die Sendung enthält", 1130, 2710},
    {"davon getauscht", 1580, 2710},
    {"Euro-Flach-Paletten (FP)", 300, 2750},
    {"Euro-Flach-Paletten (FP)", 750, 2750},
    {"Euro-Flach-Paletten (FP)", 1230, 2750},
    {"Euro-Flach-Paletten (FP)", 1680, 2750},
    {"Euro-Gitter-Paletten (GP)", 300, 2810},
    {"Euro-Gitter-Paletten (GP)", 750, 2810},
    {"Euro-Gitter-Paletten (GP)", 1230, 2810},
    {"Euro-Gitter-Paletten (GP)", 1680, 2810},
    {"Es gelten die Allgemeinen Deutschen Spediteurbedingungen (ADSp.). Gerichtsstand ist der Firmensitz des "
     "Versandspediteurs.",
     170, 2870},
};

using print::column;
using print::PlacedFields;

// Built once and shared by all sheets. S9_5 and S9_6 are kept out of the S9_ column because they
// belong beside the captions "Telefon" (1120, 700) and "Telefax" (1590, 700).
const PlacedFields &headerPlaces() {
    static const PlacedFields places =
        PlacedFields{{"S2_1", 790, 120}, {"S3_1", 1380, 120}} + column("S1_", 1, 5, 170, 180) +
        PlacedFields{{"S4_1", 1570, 240}, {"S6_1", 1200, 400}, {"S7_1", 1830, 375}, {"S12_1", 790, 490}} +
        column("S11_", 1, 6, 170, 530) + PlacedFields{{"S10_1", 1740, 490}} + column("S9_", 1, 4, 1120, 530) +
        PlacedFields{{"S9_5", 1220, 700}, {"S9_6", 1680, 700}} + column("S14_", 1, 5, 170, 900) +
        column("S15_", 1, 4, 1120, 900) + PlacedFields{{"S16_1", 1290, 1080}, {"S17_1", 1800, 1080}};
    return places;
}

// W1 and W2 have no place of their own: orderTexts appends them to S32_1 and Vers1.
const PlacedFields &footerPlaces() {
    static const PlacedFields places =
        PlacedFields{
            {"S31_1", 170, 2000}, {"S32_1", 630, 2000}, {"Vers1", 1250, 2000}, {"Vers2", 1645, 2000}} +
        column("S35_", 1, 7, 170, 2170) +
        PlacedFields{{"S36_1", 1360, 2120}, {"S37_1", 1820, 2120}, {"S38_1", 1360, 2160},
                     {"S39_1", 1360, 2200}, {"S40_1", 1360, 2240}, {"S41_1", 1890, 2240}};
    return places;
}

/// A position row, on its line.
const PlacedFields &positionRow() {
    // The y values are 0 because printSheet passes the line's y as an offset. The right-aligned x
    // values 650, 1800 and 2000 are repeated for the totals in printSheet, so that each sum stands
    // under its column.
    static const PlacedFields places{{"S18", 160, 0},
                                     {"S19", 650, 0, 0, Align::Right},
                                     {"S20", 720, 0},
                                     {"S21", 1060, 0},
                                     {"S22", 1105, 0},
                                     {"S23", 1800, 0, 0, Align::Right},
                                     {"S24", 2000, 0, 0, Align::Right}};
    return places;
}

/// The order's texts: the dates as "dd.MM.yyyy", the customer and carrier
/// numbers only above 0, and two fields each followed by a blank and its
/// second field.
print::FieldText orderTexts(const db::Table &order) {
    // The returned function keeps a reference to the order, not a copy, so the table must outlive
    // it. It reads the current record anew at each call.
    return [&order](const QString &field) -> QString {
        static const QStringList dates{QStringLiteral("S6_1"), QStringLiteral("S16_1")};
        static const QStringList wholes{QStringLiteral("S12_1"), QStringLiteral("S10_1")};
        static const QHash<QString, QString> pairs{{QStringLiteral("S32_1"), QStringLiteral("W1")},
                                                   {QStringLiteral("Vers1"), QStringLiteral("W2")}};
        const QVariant v = order.value(field);
        if (dates.contains(field)) {
            const QDate d = v.toDate();
            // An empty value or one that is no date prints as nothing.
            return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        }
        // Null, 0, a negative number and a text that is no number all leave the place blank, as
        // the last converts to 0.
        if (wholes.contains(field))
            return !v.isNull() && v.toLongLong() > 0 ? QString::number(v.toLongLong()) : QString();
        if (pairs.contains(field)) {
            // With "500" and "EUR" this gives "500 EUR". If only the second field is filled, the
            // leading blank stays; if both are empty, the lone blank is turned into an empty text.
            const QString text = order.text(field) + QLatin1Char(' ') + order.text(pairs.value(field));
            return text.trimmed().isEmpty() ? QString() : text;
        }
        return order.text(field);
    };
}

/// A position row's texts: its amounts only when above 0.
print::FieldText rowTexts(const QVariantMap &row) {
    // Holds a reference to the row, which must live until the drawing is done; printSheet draws at
    // once from its own rows argument.
    return [&row](const QString &field) -> QString {
        static const QStringList amounts{QStringLiteral("S19"), QStringLiteral("S23"), QStringLiteral("S24")};
        if (!amounts.contains(field)) return print::printedText(row.value(field));
        // A value that yields no units counts as 0 and is therefore left blank, unlike in total(),
        // which prints the 0.
        const num::Units a = num::unitsOf(row.value(field)).value_or(0);
        return a > 0 ? num::plain(a) : QString();
    };
}

/// A total: always, an empty one as 0.
QString total(const db::Table &order, const char *field) {
    return num::plain(num::unitsOf(order.value(QString::fromLatin1(field))).value_or(0));
}

} // namespace

// The caller splits the positions and passes one sheet's share at a time, since rows after the
// tenth are not drawn. The order matters for the fonts: captions come first in Arial, and all data
// afterwards relies on the Courier New set once behind them.
void printSheet(print::Canvas &canvas, const db::Table &order, const QVector<QVariantMap> &rows,
                bool lastSheet, const print::Progress &progress) {
    const print::FontSpec caption{.family = QStringLiteral("Arial"), .height = 25};
    canvas.setFont(caption);
    for (const Box &r : Rectangles)
        canvas.drawRect(r.x1, r.y1, r.x2, r.y2);
    for (const Box &l : Lines)
        canvas.drawLine(l.x1, l.y1, l.x2, l.y2);
    for (const Caption &c : Captions) {
        // Compares pointers; see Title. Only this caption gets the large bold font, and the
        // caption font is set again right after it for the ones that follow.
        const bool title = c.text == Title;
        if (title) canvas.setFont({.family = QStringLiteral("Arial"), .height = 50, .bold = true});
        // The captions hold umlauts and "³", which take more than one byte in UTF-8, so they must
        // be decoded as such.
        canvas.drawText(c.x, c.y, QString::fromUtf8(c.text));
        if (title) canvas.setFont(caption);
    }

    canvas.setFont({.family = QStringLiteral("Courier New"), .height = 40});
    // One function serves header and footer alike, as both read the same order.
    const print::FieldText texts = orderTexts(order);
    print::drawPlaced(canvas, headerPlaces(), texts);
    print::reportProgress(progress, 10);

    // Row k lies at 1270 + k * 40: the first at 1270, the tenth at 1630, which stays above the
    // table's lower edge at 1730. A larger PositionsPerSheet or RowPitch has to keep within that
    // edge.
    int y = FirstRowY;
    for (int k = 0; k < rows.size() && k < PositionsPerSheet; ++k, y += RowPitch)
        print::drawPlaced(canvas, positionRow(), rowTexts(rows[k]), y);
    print::reportProgress(progress, 30);

    if (lastSheet) {
        // The totals always print, an empty one as 0.
        canvas.drawText(650, 1750, total(order, "S25_1"), Align::Right);
        // S26_1 is printed as a field of the order and does not go through total(), so no 0 is
        // forced for it.
        print::drawField(canvas, order, 1050, 1750, QStringLiteral("S26_1"));
        canvas.drawText(1800, 1750, total(order, "S27_1"), Align::Right);
        canvas.drawText(2000, 1750, total(order, "S28_1"), Align::Right);
    } else {
        // Takes the place of the sums, so that a sheet with more to follow shows no totals that
        // could be read as its own.
        canvas.drawText(1700, 1750, QStringLiteral("Folgeblatt"));
    }
    print::reportProgress(progress, 50);

    print::drawPlaced(canvas, footerPlaces(), texts);
    print::reportProgress(progress, 80);
    print::reportProgress(progress, 100);
}

} // namespace dvl::versandauftrag
