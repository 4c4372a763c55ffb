/*
 * Draws the main and the continuation sheets of the declaration at fixed coordinates and describes
 * both to the shared print window. A routine is given one sheet at a time, with the header, that
 * sheet's items and running totals. It prints the totals carried in, adds each item while drawing
 * it, and then prints the new totals, so this order must be kept. printDef joins the routines with
 * their prompts and settings, and makePrintWindow opens the window on it.
 */
#include "tfrmergzoll_d.h"

#include "db/table.h"
#include "print/pagefields.h"
#include "supplementdeclmodule.h"
#include "supplementdecltables.h"
#include "text/germannumber.h"
#include "ui/messages.h"

#include <QDate>

namespace dvl::supplementdecl {
namespace {

using print::Align;
using print::Canvas;
using print::drawNonEmpty;
using print::itemText;

void font(Canvas &canvas, int height) {
    canvas.setFont(print::FontSpec{.height = height});
}

/// A comb field whose first box stands one pitch right of x.
void comb(Canvas &canvas, int x, int y, int pitch, const QString &value) {
    print::Printen(canvas, x, y, pitch, value);
}

/// An amount in the number form, only when it is greater than 0.
void positive(Canvas &canvas, int x, int y, const QVariant &value, Align align = Align::Left) {
    print::drawPositive(canvas, x, y, value, align);
}

} // namespace

// Draws one main sheet: the header fields, up to four items and the running total of the
// statistical values in slot 0.
void Seite1_0512(print::CarryOverSheet &s) {
    Canvas &c = s.canvas;
    const db::Table &doc = s.document;
    // The number is the place in printDef's list of forms: 0 is form 0512 and 1 is form 0514. Only
    // the second prints the procedure boxes at the top.
    const bool form0514 = s.form == 1;
    font(c, 30);
    const QStringList declarant{"S1_1", "S1_2", "S1_3", "S1_7"};
    const QStringList consignee{"S1_4", "S1_5", "S1_6", "S1_8"};
    for (int i = 0; i < 4; ++i) {
        print::drawField(c, doc, 1370, 100 + 35 * i, declarant[i]);
        print::drawField(c, doc, 1910, 100 + 35 * i, consignee[i]);
    }
    font(c, 40);
    if (form0514) {
        if (doc.value(QStringLiteral("S0_1")).toBool()) c.drawText(30, 190, QStringLiteral("X"));
        if (doc.value(QStringLiteral("S0_2")).toBool()) c.drawText(360, 190, QStringLiteral("X"));
        print::drawField(c, doc, 690, 190, QStringLiteral("S0_3"));
    }
    font(c, 30);
    print::drawField(c, doc, 20, 280, QStringLiteral("S2_1"));
    font(c, 40);
    print::drawField(c, doc, 470, 280, QStringLiteral("S3_1"));
    comb(c, 810, 280, 80, doc.text(QStringLiteral("S4_1")));
    print::drawField(c, doc, 1200, 280, QStringLiteral("S5_1"));
    print::drawField(c, doc, 1370, 280, QStringLiteral("Register"));
    // Has to stand before the item loop: here the total still covers just the earlier sheets.
    if (s.carried) comb(c, 2280, 300, 50, num::number(s.totals.value(0)));

    struct Comb {
        const char *field;
        int x, dy;
    };
    // x is a place on the sheet, dy the distance below the item's first line. For the second item,
    // whose first line is at 700, S32_1 lands at 950.
    static const QVector<Comb> combs{
        {"S17_1", 1530, 0},   {"S18_1", 1780, 0},   {"S19_1", 1930, 0},   {"S20_1", 2030, 0},
        {"S20_2", 2180, 0},   {"S21_1", 2690, 0},   {"S14_1", 560, 80},   {"S22_1", 1330, 80},
        {"S22_2", 1730, 80},  {"S23_1", 1930, 80},  {"S24_1", 2240, 80},  {"S25_1", 2490, 80},
        {"S26_1", 2590, 80},  {"S27_1", 1330, 170}, {"S27_2", 1730, 170}, {"S27_3", 1830, 170},
        {"S27_4", 2030, 170}, {"S27_5", 2240, 170}, {"S28_1", 2290, 170}, {"S29_1", 2640, 170},
        {"S30_1", 1330, 250}, {"S31_1", 1830, 250}, {"S32_1", 2290, 250}};
    for (int k = 0; k < s.items.size(); ++k) {
        const QVariantMap &item = s.items[k];
        // Items are 340 apart, at 360, 700, 1040 and 1380. The lowest row of the fourth is at
        // 1630, which leaves the total at 1710 free.
        const int y0 = 360 + 340 * k;
        auto field = [&](const char *name) { return itemText(item, QString::fromLatin1(name)); };
        drawNonEmpty(c, 20, y0, field("Pos"));
        // The font stays set on the canvas, so the smaller size for this one field must be taken
        // back right after it. Pos of the next item then prints in size 40 again.
        font(c, 30);
        drawNonEmpty(c, 180, y0, field("S8_1"));
        font(c, 40);
        drawNonEmpty(c, 360, y0, field("S9_1"));
        drawNonEmpty(c, 620, y0, field("S10_1"));
        drawNonEmpty(c, 970, y0, field("S11_1"));
        drawNonEmpty(c, 20, y0 + 80, field("S13_1"));
        drawNonEmpty(c, 770, y0 + 80, field("S14_2"));
        drawNonEmpty(c, 1170, y0 + 80, field("S15_1"));
        for (int line = 0; line < 3; ++line)
            drawNonEmpty(c, 20, y0 + 160 + 40 * line, itemText(item, QStringLiteral("S16_%1").arg(line + 1)));
        for (const Comb &f : combs)
            comb(c, f.x, y0 + f.dy, 50, field(f.field));
        // A value that is no number was reported before printing and is left out.
        s.totals.add(0, num::parseGrouped(field("S32_1")).value_or(0));
    }
    // Comes after the loop and so covers the items of this sheet as well as those of the earlier
    // ones.
    comb(c, 2190, 1710, 50, num::fixed(s.totals.value(0)));

    if (doc.value(QStringLiteral("S6_2")).toBool()) c.drawText(895, 1840, QStringLiteral("X"));
    font(c, 30);
    const QString sep = QStringLiteral(", ");
    c.drawText(885, 1910,
               doc.text(QStringLiteral("S6_3")) + sep + doc.text(QStringLiteral("Datum")) + sep +
                   doc.text(QStringLiteral("S6_4")));
    // Follows the check box of the entry window: when set, the fixed sentence takes the place of
    // the two signature fields, even if they still hold text.
    if (doc.value(QStringLiteral("S6_7")).toBool())
        c.drawText(885, 1950, QStringLiteral("im Namen und für Rechnung des Anmelders/Einführers"));
    else
        c.drawText(885, 1950, doc.text(QStringLiteral("S6_5")) + sep + doc.text(QStringLiteral("S6_6")));
}

// Draws one continuation sheet: carry-over, up to four items with their price and duty columns,
// the three running duty totals and, on the last sheet, the summaries from the header.
void Seite2(print::CarryOverSheet &s) {
    Canvas &c = s.canvas;
    const db::Table &doc = s.document;
    // Right edges of the three duty columns. The carry-over, the amounts and the totals share
    // them, so the figures stand under one another.
    const int right[3] = {2450, 2680, 2900};
    // Called twice with different contents: above the items it prints what was carried in, below
    // them the sum including this sheet. A total of 0 or less stays blank.
    auto totals = [&](int y) {
        for (int i = 0; i < 3; ++i)
            if (s.totals.value(i) > 0) c.drawText(right[i], y, num::number(s.totals.value(i)), Align::Right);
    };

    font(c, 40);
    print::drawFields(c, doc, 500, 110, 40, {"S1_1", "S1_2", "S1_3"});
    print::drawField(c, doc, 330, 1650, QStringLiteral("S2_1"));
    font(c, 30);
    if (s.carried) totals(200);
    // The sheet has one set of these captions, taken from its first item. The entry window shows
    // the same ones for the other items of the sheet.
    if (!s.items.isEmpty()) {
        const QVariantMap &first = s.items.first();
        drawNonEmpty(c, 1410, 250, itemText(first, QStringLiteral("Hinzu_a")));
        drawNonEmpty(c, 1690, 250, itemText(first, QStringLiteral("Abzugs_a")));
        drawNonEmpty(c, 1410, 380, itemText(first, QStringLiteral("Hinzu_b")));
        drawNonEmpty(c, 1690, 380, itemText(first, QStringLiteral("Abzugs_b")));
    }
    for (int k = 0; k < s.items.size(); ++k) {
        const QVariantMap &item = s.items[k];
        // Items are 300 apart, from 470 to 1370. The lowest mark of the fourth, at 230 below its
        // first line, is at 1600, above the totals at 1670.
        const int y0 = 470 + 300 * k;
        auto field = [&](const char *name) { return itemText(item, QString::fromLatin1(name)); };
        // field gives the text to print, value the stored variant, which positive needs for its
        // test against 0 and the check mark for toBool.
        auto value = [&](const char *name) { return item.value(QString::fromLatin1(name)); };
        drawNonEmpty(c, 120, y0, field("Pos"));
        drawNonEmpty(c, 160, y0, field("Vertrag"));
        drawNonEmpty(c, 390, y0, field("Verkaeufer"));
        drawNonEmpty(c, 850, y0, field("NettoPreisFW"));
        positive(c, 1130, y0, value("NettoPreisDM"));
        positive(c, 1380, y0, value("HinzuRech_1"));
        positive(c, 1660, y0, value("Abzugs_1"));
        positive(c, 2220, y0, value("ZollwertDM"), Align::Right);
        positive(c, 2450, y0, value("AbgabensatzZE"), Align::Right);
        positive(c, 2680, y0, value("AbgabensatzZE_1"), Align::Right);
        positive(c, 2900, y0, value("AbgabensatzZE_2"), Align::Right);
        drawNonEmpty(c, 390, y0 + 30, field("Verkaeufer2"));
        drawNonEmpty(c, 850, y0 + 80, field("UmrechKurs1"));
        drawNonEmpty(c, 1130, y0 + 80, field("AndereBG1"));
        drawNonEmpty(c, 1380, y0 + 80, field("HinzuRech_21"));
        drawNonEmpty(c, 1660, y0 + 80, field("Abzugs_21"));
        drawNonEmpty(c, 2220, y0 + 80, field("AndereBerechArt1"), Align::Right);
        drawNonEmpty(c, 2450, y0 + 80, field("AbgabensatzZEDM1"), Align::Right);
        drawNonEmpty(c, 2680, y0 + 80, field("AbgabensatzZE_1DM1"), Align::Right);
        drawNonEmpty(c, 2900, y0 + 80, field("AbganebsatzZE_2DM1"), Align::Right);
        drawNonEmpty(c, 160, y0 + 130, field("RechDatum"));
        drawNonEmpty(c, 390, y0 + 130, field("OrtVerb"));
        drawNonEmpty(c, 850, y0 + 130, field("UmrechKurs"));
        drawNonEmpty(c, 1130, y0 + 130, field("AndereBG"));
        positive(c, 1380, y0 + 130, value("HinzuRech_2"));
        positive(c, 1660, y0 + 130, value("Abzugs_2"));
        drawNonEmpty(c, 2220, y0 + 130, field("AndereBerechArt"), Align::Right);
        // i is both the place in dutyAmounts and the totals slot, so the column order of the list
        // decides where an amount prints and where it is summed. An amount that unitsOf cannot
        // read counts as 0.
        for (int i = 0; i < 3; ++i) {
            const QVariant amount = item.value(dutyAmounts()[i]);
            positive(c, right[i], y0 + 130, amount, Align::Right);
            s.totals.add(i, num::unitsOf(amount).value_or(0));
        }
        drawNonEmpty(c, 160, y0 + 160, field("RechNr"));
        if (value("KuVKVerb").toBool()) {
            // The mark is drawn larger; the size goes back to 30 because the following item and
            // the totals expect it.
            font(c, 40);
            c.drawText(390, y0 + 230, QStringLiteral("X"));
            font(c, 30);
        }
    }
    totals(1670);

    // The summaries belong to the whole declaration, so sheets before the last one end here.
    if (!s.last()) return;
    font(c, 40);
    print::drawField(c, doc, 2240, 1850, QStringLiteral("BetragInBuchstaben"));
    print::drawField(c, doc, 2240, 1910, QStringLiteral("BetragInBuchstaben2"));
    font(c, 30);
    print::drawField(c, doc, 840, 1810, QStringLiteral("EUSt_1"));
    print::drawField(c, doc, 840, 1850, QStringLiteral("EUSt_2"));
    print::drawField(c, doc, 1350, 1770, QStringLiteral("AbgabenZus_1"));
    print::drawField(c, doc, 1350, 1810, QStringLiteral("AbgabenZus_2"));
    print::drawField(c, doc, 1600, 1770, QStringLiteral("AbgabenZusSchl_1"));
    print::drawField(c, doc, 1600, 1810, QStringLiteral("AbgabenZusSchl_2"));
    // The five lines are shared by both summaries. For i = 1 the line at 1770 takes EUSt_4 and
    // AbgabenZus_4, beside the typed caption AbgabenZus_1 drawn at the same height above. The last
    // step is wider and sets off the closing line with EUSt_7 and AbgabenZus_7.
    const int rows[5] = {1730, 1770, 1810, 1850, 1940};
    for (int i = 0; i < 5; ++i) {
        positive(c, 1270, rows[i], doc.value(QStringLiteral("EUSt_%1").arg(3 + i)), Align::Right);
        positive(c, 2160, rows[i], doc.value(QStringLiteral("AbgabenZus_%1").arg(3 + i)), Align::Right);
    }
}

const print::CarryOverPrintDef &printDef() {
    // The order of forms and pages has meaning: their places in the list are the numbers tested in
    // Seite1_0512, in jobTitle and in beforePrinting, and pagesDefault 2 stands for all pages. The
    // totals counts match the slots the routines use, slot 0 on the main sheet and slots 0 to 2 on
    // the continuation sheet.
    static const print::CarryOverPrintDef def{
        .caption = QStringLiteral("Ergänzende Zollanmeldung - Druck"),
        .clientSize = {389, 184},
        .mainRow = QStringLiteral("0512"),
        .formatCaption = QStringLiteral("Druckformat"),
        .formats = {QStringLiteral("Hoch-Format"), QStringLiteral("Quer-Format")},
        .formatWarning =
            QStringLiteral("Sie haben keine Auswahl, \rwie das Formular bedruckt werden soll, angewählt"),
        .formCaption = QStringLiteral("Formular-Auswahl"),
        .forms = {QStringLiteral("Formular 0512"), QStringLiteral("Formular 0514")},
        .formTexts = {QStringLiteral("0512"), QStringLiteral("0514")},
        .formWarning =
            QStringLiteral("Sie haben keine Auswahl, \rwelches Formular bedruckt werden soll, angewählt"),
        .pagesCaption = QStringLiteral("Formular Druck"),
        .pages = {QStringLiteral("nur Haupseiten"), QStringLiteral("nur Ergänungsblätter"),
                  QStringLiteral("Alle Seiten")},
        .pagesDefault = 2,
        .itemsPerSheet = ItemsPerSheet,
        .main = {.settingsRow = QStringLiteral("0512"),
                 .prompt = QStringLiteral("Bitte legen Sie %1 Formular(e) %2 in den Drucker ein!"),
                 .jobTitle =
                     [](int form) {
                         return form == 1 ? QStringLiteral("Ergänzende Zollanmeldung - 0514")
                                          : QStringLiteral("Ergänzende Zollanmeldung - 0512");
                     },
                 .totals = 1,
                 .routine = Seite1_0512},
        .continuation = {.settingsRow = QStringLiteral("0512 - POSITIONEN"),
                         .prompt = QStringLiteral("Bitte Legen Sie %1 Formular(e) 0516 in den Drucker ein!"),
                         .jobTitle = [](int) { return QStringLiteral("Ergänzende Zollanmeldung - 0516"); },
                         .totals = 3,
                         .routine = Seite2},
        .beforePrinting =
            [](print::PrintWindowBase &w, module::PositionList &items) {
                // Values left out of the main sheets' totals are named once before anything prints.
                const int pages = static_cast<print::CarryOverPrintWindow &>(w).chosenPages();
                // Choice 0 prints the main sheets alone and 2 prints everything. Choice 1 prints
                // continuation sheets only, where the statistical value does not appear, so no
                // message is needed.
                if (pages == 0 || pages == 2) reportInvalidValues(statisticalTotal(items), &w);
                // Printing goes on after the message; Seite1_0512 counts such a value as 0.
                return true;
            },
    };
    return def;
}

// Serves as the makePrintWindow entry of supplementModule. The window has to be a
// CarryOverPrintWindow, because beforePrinting casts to that type.
std::unique_ptr<print::PrintWindowBase> makePrintWindow(module::ModuleContext &context, QWidget *parent) {
    auto window = std::make_unique<print::CarryOverPrintWindow>(context, printDef(), parent);
    window->setObjectName(QStringLiteral("TfrmErgZoll_d"));
    return window;
}

} // namespace dvl::supplementdecl
