/*
 * Prints the declaration as a single page of fields at fixed positions, section by section: the
 * parties and the transport, the goods columns, the masses, the check marks and the signature
 * line. Each section sets its font height first, and the drawing after it depends on that. The
 * helper `group` ties drawing to progress, so the step count follows the order of the calls.
 */
#include "dgdpages.h"

#include "db/fieldnames.h"
#include "dgdtable.h"
#include "print/placedfields.h"

#include <QDate>

namespace dvl::dgd {

namespace {

using db::fieldRun;
using print::column;

constexpr int goodsTop = 1340;
constexpr int massTop = 2020;
constexpr int pitch = 40;

print::FontSpec height(int h) {
    print::FontSpec font;
    font.height = h;
    return font;
}

/// A goods column: its fields of lines 1 to n one pitch apart.
print::PlacedFields goodsColumn(const QStringList &fields, int x, int top) {
    return column(fields, x, top, pitch);
}

// The names come from packingGroupField line by line, while the other goods columns are a prefix
// with a number.
QStringList packingGroups() {
    QStringList fields;
    for (int n = 1; n <= goodsLines; ++n)
        fields << packingGroupField(n);
    return fields;
}

} // namespace

// Progress runs from 0 to 21 steps; adding or dropping a group changes that end value.
void seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress) {
    int step = 0;
    print::reportProgress(progress, step);
    // An advance of 0 draws without reporting, and an empty field list reports without drawing.
    auto group = [&](const print::PlacedFields &fields, int advance = 1) {
        print::drawPlaced(canvas, doc, fields);
        step += advance;
        if (advance) print::reportProgress(progress, step);
    };

    canvas.setFont(height(35));
    group(column(fieldRun(QStringLiteral("ab"), 1, 3), 160, 380, pitch));
    group(column(fieldRun(QStringLiteral("buch"), 1, 3), 1080, 380, pitch));
    group(column(fieldRun(QStringLiteral("em"), 1, 3), 160, 570, pitch));
    group(column(fieldRun(QStringLiteral("bef"), 1, 3), 1080, 570, pitch));
    group({{QStringLiteral("ContainerNr"), 1320, 720},
           {QStringLiteral("packer"), 1080, 850},
           {QStringLiteral("ortdat"), 1250, 930}});
    group({{QStringLiteral("schiff"), 160, 1060},
           {QStringLiteral("lade"), 630, 1060},
           {QStringLiteral("hafen"), 350, 1150}});
    group(column({QStringLiteral("text1"), QStringLiteral("text2")}, 1080, 1120, pitch));

    canvas.setFont(height(30));
    group(goodsColumn(fieldRun(QStringLiteral("un"), 1, goodsLines), 150, goodsTop));
    group(goodsColumn(fieldRun(QStringLiteral("in"), 1, goodsLines), 270, goodsTop));
    group(goodsColumn(fieldRun(QStringLiteral("kl"), 1, goodsLines), 850, goodsTop));
    group(goodsColumn(packingGroups(), 1020, goodsTop));
    group(goodsColumn(fieldRun(QStringLiteral("mark"), 1, goodsLines), 1150, goodsTop));
    group(goodsColumn(fieldRun(QStringLiteral("anz"), 1, goodsLines), 1610, goodsTop));
    // A gross mass of exactly "0" stands for none; "0,0" or " 0" are printed.
    for (int n = 1; n <= massLines; ++n) {
        const QString field = QStringLiteral("brut%1").arg(n);
        if (doc.text(field) != QStringLiteral("0"))
            print::drawField(canvas, doc, 150, massTop + pitch * (n - 1), field);
    }
    // Counts the step for the masses, which the loop above draws without `group`.
    group({});
    // Moves on four steps at once, from 14 to 18; the next column adds none.
    group(goodsColumn(fieldRun(QStringLiteral("Merk"), 1, massLines), 740, massTop), 4);
    group(goodsColumn(fieldRun(QStringLiteral("eig"), 1, massLines), 960, massTop), 0);

    canvas.setFont(height(40));
    group({}, 1);
    // The positions are worked out for the whole list before it is cut, so the first three fields
    // print at 1915, 1965 and 2015 and later ones are left out here.
    group(print::column(checkFields(), 1520, 1915, 50).mid(0, 3), 0);
    group({{QStringLiteral("Offen"), 1520, 2150}, {QStringLiteral("Zu"), 1520, 2200}});

    canvas.setFont(height(35));
    print::drawField(canvas, doc, 1140, 2560, QStringLiteral("name"));
    // A value that cannot be read as a date gives an invalid QDate, and then the place is printed
    // alone, without a trailing space.
    const QDate date = doc.value(QStringLiteral("datum")).toDate();
    const QString place = doc.text(QStringLiteral("ort"));
    const QString line =
        date.isValid() ? place + QLatin1Char(' ') + date.toString(QStringLiteral("dd.MM.yyyy")) : place;
    print::drawNonEmpty(canvas, 1140, 2660, line);
    print::reportProgress(progress, ++step);
}

} // namespace dvl::dgd
