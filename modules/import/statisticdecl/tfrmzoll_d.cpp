/*
 * Prints a document onto two kinds of form: Seite1 fills a main sheet and seite2 a continuation
 * sheet, both at fixed coordinates. Each routine draws the items of one sheet and adds them to
 * running totals held in the sheet object, so the sheets must be drawn in order from the first.
 * printDef connects the routines with their prompts, page choices and number of totals, and
 * makePrintWindow builds the window on it.
 */
#include "tfrmzoll_d.h"

#include "db/table.h"
#include "print/pagefields.h"
#include "statisticdeclmodule.h"
#include "statisticdecltables.h"
#include "text/germannumber.h"

namespace dvl::statisticdecl {
namespace {

using print::Align;
using print::Canvas;
using print::drawNonEmpty;
using print::itemText;
using print::Printen;

void font(Canvas &canvas, int height) {
    // Only the height is compared, so a font of the same height stays as it is. The check saves
    // needless changes where a routine asks for the height it already has.
    if (canvas.font().height != height) canvas.setFont(print::FontSpec{.height = height});
}

/// A comb field of an item, pitch 50, `dy` below the item's line.
struct Comb {
    const char *field;
    int x, dy;
};

const QVector<Comb> &itemCombs() {
    // The fields form four rows at 0, 80, 170 and 260 below the item's line. For the first item,
    // at 380, the last row lands at 640, clear of the second item at 720.
    static const QVector<Comb> combs{
        {"Z18_1", 1510, 0},   {"Z19_1", 1770, 0},   {"Z20_1", 1970, 0},   {"Z21_1", 2070, 0},
        {"Z21_2", 2220, 0},   {"Z22_1", 2690, 0},   {"Z23_1", 1360, 80},  {"Z23_2", 1710, 80},
        {"Z24_1", 1970, 80},  {"Z25_1", 2270, 80},  {"Z26_1", 2520, 80},  {"Z27_1", 2630, 80},
        {"Z28_1", 1360, 170}, {"Z28_2", 1760, 170}, {"Z28_3", 1870, 170}, {"Z28_4", 2070, 170},
        {"Z28_5", 2270, 170}, {"Z29_1", 2330, 170}, {"Z29_2", 2520, 170}, {"Z30_1", 2690, 170},
        {"Z31_1", 1360, 260}, {"Z32_1", 1870, 260}, {"Z33_1", 2330, 260}};
    return combs;
}

/// A plain text of an item, `dy` below the item's line.
struct Plain {
    const char *field;
    int x, dy;
};

const QVector<Plain> &itemTexts() {
    // Z17_1 to Z17_3 are one description in three lines, 40 apart, beside the comb rows at 170 and
    // 260.
    static const QVector<Plain> texts{{"Pos", 80, 0},     {"Z9_1", 155, 0},   {"Z10_1", 335, 0},
                                      {"Z11_1", 780, 0},  {"Z12_1", 1230, 0}, {"Z13_1", 80, 80},
                                      {"Z14_1", 487, 80}, {"Z15_1", 846, 80}, {"Z16_1", 1250, 80},
                                      {"Z17_1", 80, 170}, {"Z17_2", 80, 210}, {"Z17_3", 80, 250}};
    return texts;
}

// The right edges of the continuation sheet's four carried columns.
constexpr int CarriedRight[4] = {1005, 1415, 1810, 2220};
// The right edge of the header's amounts on the last continuation sheet, which stand in a block to
// the right of the item columns.
constexpr int SummaryRight = 2915;

} // namespace

// Uses a single total, index 0, which is shown twice with different meaning: at the top without
// this sheet's items, at the foot with them. If the sheets before add up to 1000 and this one
// holds 200 and 50, it shows 1000 and 1250.
void Seite1(print::CarryOverSheet &s) {
    Canvas &c = s.canvas;
    const db::Table &doc = s.document;
    font(c, 40);
    print::drawFields(c, doc, 1420, 130, 40, {"Z1_1", "Z1_2", "Z1_3"});
    print::drawField(c, doc, 50, 290, QStringLiteral("Z2_1"));
    print::drawField(c, doc, 420, 290, QStringLiteral("Z3_1"));
    print::drawField(c, doc, 730, 290, itemCountField());
    Printen(c, 850, 290, 80, doc.text(QStringLiteral("Z5_1")));
    print::drawField(c, doc, 1230, 290, QStringLiteral("Z6_1"));
    // Has to stand before the loop, while the total still covers only the earlier sheets.
    if (s.carried) Printen(c, 2180, 290, 45, num::number(s.totals.value(0)));

    for (int k = 0; k < s.items.size(); ++k) {
        const QVariantMap &item = s.items[k];
        // Items stand 340 apart, from 380 to 1400 for the fourth, whose last row at 1660 stays
        // above the total at 1730. A fifth would start at 1740 and run into it.
        const int y0 = 380 + 340 * k;
        for (const Plain &p : itemTexts())
            drawNonEmpty(c, p.x, y0 + p.dy, itemText(item, QString::fromLatin1(p.field)));
        for (const Comb &f : itemCombs())
            Printen(c, f.x, y0 + f.dy, 50, itemText(item, QString::fromLatin1(f.field)));
        // The value is read as it stands; one that is no number was named
        // before printing and is left out of the totals.
        s.totals.add(0, num::parse(itemText(item, statisticalValue())).value_or(0));
    }
    Printen(c, 2230, 1730, 50, num::fixed(s.totals.value(0)));

    // An empty field reads as false and leaves the box unmarked.
    if (doc.value(QStringLiteral("Z35_1")).toBool()) c.drawText(930, 1860, QStringLiteral("X"));
    c.drawText(930, 1940,
               doc.text(QStringLiteral("Datum")) + QStringLiteral(", ") + doc.text(QStringLiteral("F36_1")));
}

// Draws the duty columns of one sheet and keeps four totals. The summaries on the last sheet come
// from the header record as stored, not from these totals.
void seite2(print::CarryOverSheet &s) {
    Canvas &c = s.canvas;
    const db::Table &doc = s.document;
    // Reads the totals at the moment of the call, so the same lambda serves for the carried sums
    // and for the new ones. A column whose sum is not above zero stays blank.
    auto totals = [&](int y) {
        for (int i = 0; i < 4; ++i)
            if (s.totals.value(i) > 0)
                c.drawText(CarriedRight[i], y, num::number(s.totals.value(i)), Align::Right);
    };

    font(c, 40);
    print::drawFields(c, doc, 705, 140, 40, {"Z1_1", "Z1_2", "Z1_3"});
    print::drawFields(c, doc, 1650, 140, 40, {"Zeitraum_1", "Zeitraum_2", "Zeitraum_3"});
    for (int k = 0; k < s.items.size(); ++k) {
        const QVariantMap &item = s.items[k];
        const int y0 = 350 + 340 * k;
        auto value = [&](const char *name) { return item.value(QString::fromLatin1(name)); };
        // The sums carried from the sheets before stand above the sheet's first item.
        if (k == 0 && s.carried) totals(440);
        // Follows the drawing of the carried sums; added earlier, the first item would already be
        // counted in them. The index picks field and total alike, so i = 1 adds Zoll_Euro to total
        // 1. An amount that yields no value counts as 0.
        for (int i = 0; i < 4; ++i)
            s.totals.add(i, num::unitsOf(item.value(carriedAmounts()[i])).value_or(0));
        // A position that is empty or no number converts to 0 and is not printed.
        if (value("Pos").toInt() > 0)
            c.drawText(120, y0, QString::number(value("Pos").toInt()), Align::Right);
        print::drawPositive(c, 400, y0, value("Menge"), Align::Right);
        drawNonEmpty(c, 200, y0 + 40, itemText(item, QStringLiteral("Menge1")));
        print::drawPositive(c, 700, y0, value("Einheit"), Align::Right);
        print::drawPositive(c, 1005, y0, value("Insgesamt"), Align::Right);
        // The right edges of the amounts, 1415, 1810 and 2220, equal the last three of
        // CarriedRight, and Insgesamt above uses the first, 1005. Sums and amounts are flush only
        // while both places agree.
        const struct {
            const char *rate;
            int rateRight;
            const char *amount;
            int amountRight;
        } duties[] = {{"Satz_1", 1110, "Zoll_Euro", 1415},
                      {"Satz_2", 1510, "Betrag_1", 1810},
                      {"Satz_3", 1920, "Betrag_2", 2220}};
        for (const auto &d : duties) {
            // Rates are set smaller than amounts. The height goes back to 40 before each amount,
            // which also leaves 40 in force for the next item and for the sums.
            font(c, 30);
            print::drawPositive(c, d.rateRight, y0, value(d.rate), Align::Right, 1);
            font(c, 40);
            print::drawPositive(c, d.amountRight, y0, value(d.amount), Align::Right);
        }
    }
    // By now this sheet's items are included; the next sheet shows the same sums as carried.
    totals(1800);

    // The summaries belong to the whole document, so the other sheets end here.
    if (!s.last()) return;
    print::drawField(c, doc, 2500, 350, QStringLiteral("EUST_Proz"));
    // Betrag_1 and Betrag_2 are read from the header here, unlike the item columns of the same
    // names above.
    const struct {
        const char *field;
        int y;
    } summaries[] = {{"Sum_SP_4", 560},  {"Sum_SP_6", 640},  {"Sum_SP_8", 730}, {"Sum_SP_10", 810},
                     {"Bef_Kost", 900},  {"EUST_Wert", 980}, {"Zoll_E", 1150},  {"Betrag_1", 1230},
                     {"Betrag_2", 1320}, {"EUSt_1", 1400},   {"Gesamt", 1480}};
    for (const auto &f : summaries)
        print::drawPositive(c, SummaryRight, f.y, doc.value(QString::fromLatin1(f.field)), Align::Right);
    // These texts share the rows of Betrag_1 and Betrag_2: 1220 goes with the amount at 1230, 1310
    // with the one at 1320.
    font(c, 30);
    print::drawField(c, doc, 2255, 1220, QStringLiteral("Abgabe_Art_1"));
    print::drawField(c, doc, 2255, 1310, QStringLiteral("Abgabe_Art_2"));
    print::drawField(c, doc, 2450, 1220, QStringLiteral("Schl_Nr_1"));
    print::drawField(c, doc, 2450, 1310, QStringLiteral("Schl_Nr_2"));
    font(c, 40);
    // Eleven lines, 40 apart: Buchst_1 at 1560, Buchst_11 at 1960.
    for (int i = 1; i <= 11; ++i)
        print::drawField(c, doc, 2240, 1560 + 40 * (i - 1), QStringLiteral("Buchst_%1").arg(i));
}

const print::CarryOverPrintDef &printDef() {
    // The number of totals must cover the indexes a routine uses: Seite1 needs only 0, seite2
    // needs 0 to 3.
    static const print::CarryOverPrintDef def{
        .caption = QStringLiteral("Zollanmeldung - Druck"),
        .clientSize = {303, 180},
        .mainRow = QStringLiteral("0415"),
        .formats = {QStringLiteral("Hoch-Format"), QStringLiteral("Quer-Format")},
        // No choice is checked: without one the sheets print landscape.
        .landscapeWithoutChoice = true,
        .pagesCaption = QStringLiteral("Formular Druck"),
        .pages = {QStringLiteral("nur Haupseiten"), QStringLiteral("nur Ergänungsblätter"),
                  QStringLiteral("Alle Seiten")},
        .pagesDefault = 2,
        .itemsPerSheet = ItemsPerSheet,
        .main = {.settingsRow = QStringLiteral("0415"),
                 .prompt = QStringLiteral("Bitte Legen Sie %1 Formular(e) 0415 in den Drucker ein!"),
                 .jobTitle = [](int) { return QStringLiteral("Sammel Zoll-Anmeldung - 0415"); },
                 .totals = 1,
                 .routine = Seite1},
        .continuation = {.settingsRow = QStringLiteral("0415 - ERGÄNZUNGSBLATT"),
                         .prompt = QStringLiteral("Bitte Legen Sie %1 Formual(e) 0416 in den Drucker ein!"),
                         .jobTitle = [](int) { return QStringLiteral("Sammel Zoll-Anmeldung - 0416"); },
                         .totals = 4,
                         .routine = seite2},
        .beforePrinting =
            [](print::PrintWindowBase &w, module::PositionList &items) {
                // Values left out of the main sheets' totals are named, with their items, before anything
                // prints.
                const int pages = static_cast<print::CarryOverPrintWindow &>(w).chosenPages();
                // The numbers are places in the list of page choices: 0 is main sheets only, 2 is
                // all pages. Choice 1 prints no main sheet, so the total of field 33 does not
                // appear and its values need no message. The hook returns true in either case.
                if (pages == 0 || pages == 2) reportInvalidValues(statisticalTotal(items), &w, true);
                return true;
            },
    };
    return def;
}

std::unique_ptr<print::PrintWindowBase> makePrintWindow(module::ModuleContext &context, QWidget *parent) {
    // The hook in printDef casts its window to this class unchecked, so the definition must not be
    // given to another window class. As a static object it outlives the window.
    auto window = std::make_unique<print::CarryOverPrintWindow>(context, printDef(), parent);
    window->setObjectName(QStringLiteral("TfrmZoll_d"));
    return window;
}

} // namespace dvl::statisticdecl
