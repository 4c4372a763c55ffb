/*
 * Prints the two sheets of the form from a list of positions instead of separate drawing code for
 * each. frontSheet() and backSheet() each build their list once, with one group of items for each
 * box; drawSheet() walks the groups, draw() puts each item on the canvas by its kind, and the
 * progress moves on after each group. The lists hold field names and positions but no data, so the
 * same list serves every document.
 */
#include "vztapages.h"

#include "db/table.h"
#include "vztatable.h"

#include <QVector>

namespace dvl::tariffruling {

namespace {

// Selects the branch in draw(). A kind added here needs its own case there, as a value without one
// draws nothing.
enum class Kind {
    Text,    ///< the field's text at (x, y)
    Boxed,   ///< one character a box of the stationery
    Cross,   ///< "X" when the Boolean is true
    Pictures ///< the number of pictures, only beside a ticked "Ja"
};

// Holds the field's name and not its value; draw() looks the value up in the document when the
// sheet is printed.
struct Item {
    QString field;
    int x;
    int y;
    Kind kind = Kind::Text;
};

/// The items of one box of the form, in drawing order.
using Group = QVector<Item>;

Item text(int box, int element, int x, int y) {
    return {field(box, element), x, y, Kind::Text};
}
Item cross(int box, int element, int x, int y) {
    return {field(box, element), x, y, Kind::Cross};
}

/// Lines of a box one under another, `step` apart.
Group lines(int box, int first, int last, int x, int y, int step = 40) {
    // The y of the loop moves together with the element: box 8 starts at 1730, so its 23rd line
    // stands at 1730 + 22 * 40 = 2610.
    Group g;
    for (int element = first; element <= last; ++element, y += step)
        g << Item{field(box, element), x, y, Kind::Text};
    return g;
}
/// Year, month and day of a date in their boxes.
Group date(int box, int first, int xYear, int xMonth, int xDay, int y) {
    // Takes three consecutive elements from first on. With first = 3 these are 3, 4 and 5, so the
    // item after the date goes on with element 6.
    return {{field(box, first), xYear, y, Kind::Boxed},
            {field(box, first + 1), xMonth, y, Kind::Boxed},
            {field(box, first + 2), xDay, y, Kind::Boxed}};
}
/// Name and address, telephone and fax, customs number (boxes 1 to 3).
Group party(int box, int y, int firstX = 250) {
    // firstX moves the first line alone; the second and third stay at 250. For box 1 (y = 370,
    // firstX = 280) the first line stands at 280, 370 and the customs number at 520, 590.
    return {text(box, 1, firstX, y),    text(box, 2, 250, y + 40),  text(box, 3, 250, y + 80),
            text(box, 4, 400, y + 140), text(box, 5, 400, y + 180), text(box, 6, 520, y + 220)};
}

const QVector<Group> &frontSheet() {
    static const QVector<Group> groups = [] {
        QVector<Group> g;
        // The + joins the pieces into one group, so the whole box counts as a single progress
        // step. Appending them to g one by one would draw the same but report progress after each
        // piece.
        g << (Group{text(0, 1, 1310, 350), text(0, 2, 1360, 390)} + date(0, 3, 1410, 1660, 1820, 445) +
              Group{text(0, 6, 1655, 490),
                    cross(0, 7, 1410, 535),
                    {field(0, 8), 1560, 535, Kind::Pictures},
                    cross(0, 9, 1820, 535)} +
              date(0, 10, 1410, 1660, 1820, 585) + Group{text(0, 13, 1340, 630), cross(0, 14, 1410, 670)});
        g << party(1, 370, 280) << party(2, 675) << party(3, 980);
        g << (Group{text(4, 1, 1275, 1070)} + date(4, 2, 1410, 1660, 1820, 1120) +
              Group{text(4, 5, 1320, 1200)});
        Group nomenclature;
        // The five crosses stand 45 apart, at y = 1330, 1375, 1420, 1465 and 1510.
        for (int element = 1; element <= 5; ++element)
            nomenclature << cross(5, element, 255, 1330 + 45 * (element - 1));
        g << (nomenclature << text(5, 6, 600, 1505));
        g << Group{cross(6, 1, 1410, 1345), cross(6, 2, 1660, 1345)};
        g << Group{text(7, 1, 1320, 1490)};
        g << lines(8, 1, 23, 250, 1730);
        // Nine groups in all, which brings the progress to 90 before the closing 100.
        return g;
    }();
    return groups;
}

const QVector<Group> &backSheet() {
    static const QVector<Group> groups = [] {
        QVector<Group> g;
        g << lines(9, 1, 6, 240, 260);
        g << Group{cross(10, 1, 540, 640),  cross(10, 2, 850, 640),  cross(10, 3, 1150, 640),
                   cross(10, 4, 1450, 640), cross(10, 5, 1740, 640), cross(10, 6, 1150, 715),
                   cross(10, 7, 1450, 715)};
        // Box 11 has two columns with the same layout: elements 3 to 12 on the left, 13 to 22 on
        // the right. They match the two otherRulingColumn() runs of the table.
        g << (Group{cross(11, 1, 320, 970), cross(11, 2, 540, 970), text(11, 3, 540, 1030),
                    text(11, 4, 540, 1080)} +
              date(11, 5, 640, 870, 1000, 1125) + Group{text(11, 8, 440, 1175)} +
              date(11, 9, 640, 870, 1000, 1220) +
              Group{text(11, 12, 490, 1265), text(11, 13, 1380, 1030), text(11, 14, 1380, 1080)} +
              date(11, 15, 1475, 1710, 1845, 1120) + Group{text(11, 18, 1280, 1175)} +
              date(11, 19, 1475, 1710, 1845, 1220) + Group{text(11, 22, 1320, 1265)});
        // Box 12 is laid out the same way, with elements 3 to 8 on the left and 9 to 14 on the
        // right.
        g << (Group{cross(12, 1, 310, 1470), cross(12, 2, 535, 1470), text(12, 3, 680, 1500),
                    text(12, 4, 450, 1560)} +
              date(12, 5, 635, 865, 1000, 1600) +
              Group{text(12, 8, 480, 1660), text(12, 9, 1520, 1500), text(12, 10, 1290, 1560)} +
              date(12, 11, 1480, 1710, 1845, 1600) + Group{text(12, 14, 1320, 1660)});
        g << (Group{text(13, 1, 400, 1830)} + date(13, 2, 640, 870, 1000, 1880) +
              Group{text(13, 5, 400, 1950)});
        g << lines(14, 1, 15, 240, 2090);
        return g;
    }();
    return groups;
}

void draw(print::Canvas &canvas, const db::Table &doc, const Item &item) {
    switch (item.kind) {
    case Kind::Text:
        print::drawField(canvas, doc, item.x, item.y, item.field);
        break;
    case Kind::Boxed:
        print::drawCombField(canvas, doc, item.x, item.y, BoxPitch, item.field);
        break;
    case Kind::Cross:
        if (doc.value(item.field).toBool()) canvas.drawText(item.x, item.y, QStringLiteral("X"));
        break;
    // The tick looked at is fixed as element 7 of box 0, so this kind fits only the count that
    // belongs to it, element 8.
    case Kind::Pictures:
        // Beside "Ja" of "Als Bild erfassen" only; an empty count reads as 0.
        if (doc.value(field(0, 7)).toBool())
            canvas.drawText(item.x, item.y, QString::number(doc.value(item.field).toInt()));
        break;
    }
}

void drawSheet(print::Canvas &canvas, const db::Table &doc, const QVector<Group> &groups,
               const print::Progress &progress) {
    print::reportProgress(progress, 0);
    int done = 0;
    for (const Group &group : groups) {
        for (const Item &item : group)
            draw(canvas, doc, item);
        // The sum is updated first and then reported, so the first group gives 10. A sheet with
        // more than ten groups would go past 100.
        print::reportProgress(progress, done += 10);
    }
    // Needed because the groups do not add up to 100: the back sheet has six and stops at 60.
    print::reportProgress(progress, 100);
}

} // namespace

void Seite1(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress) {
    drawSheet(canvas, doc, frontSheet(), progress);
}

void Seite2(print::Canvas &canvas, const db::Table &doc, const print::Progress &progress) {
    drawSheet(canvas, doc, backSheet(), progress);
}

} // namespace dvl::tariffruling
