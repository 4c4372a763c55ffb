/*
 * Describes the main form of the export declaration as data and adds one rule of its own. The
 * functions at the top list the boxes with their frames and fields; ausfuhrForm() joins them with
 * the counts, the goods list and the item window, and the base class receives the result in the
 * constructor. The rule concerns box 44: the flag F44_A_6 of the current record locks two of its
 * text lines. It is applied anew on each record change, on each toggle of the hidden check box and
 * once when the form is created.
 */
#include "tfrmausfuhranmeldung.h"

#include "ausfuhrtable.h"
#include "db/fieldnames.h"
#include "tfrmausfanl.h"
#include "ui/formbuilder.h"

#include <QCheckBox>
#include <QLineEdit>

namespace dvl::ausfuhr {
namespace {

// Shared by the sheet, the goods frame and the boxes below it; the two-column positions in
// upperBoxes() and lowerBoxes() are written out for a width of 800 and would have to be changed
// with it.
constexpr int sheetWidth = 800;

/// The boxes above the goods (boxes 1 to 30).
QVector<ui::FormBoxDef> upperBoxes() {
    // Two columns of 385: the left runs from 10 to 395, the right from 405 to 790, which leaves 10
    // free at each edge of the sheet and between them. Boxes that share a column are placed by
    // offsets from l or r, 5 apart: box 3 starts at r + 155, after the 150 of box 1.
    const int l = 10, r = 405, half = 385;
    // An entry is a title, a frame and its rows; a row holds the fields that stand side by side
    // and an optional caption. Entries with empty rows, such as 9 or 10, have a frame and a title
    // but no field. The lowest frames end at 680, just above the goods frame at 685.
    return {
        {"2 Versender / Ausführer",
         {l, 10, half, 165},
         ui::singleLines(QStringList{"F2_1"} + db::fieldRun("F2_", 2, 6))},
        {"1 Anmeldung", {r, 10, 150, 48}, {{{"F1_1", "F1_2"}, {}}}},
        {"3 Vordrucke", {r + 155, 10, 110, 48}, {{{"F3_1", "F3_2"}, {}}}},
        {"5 Positionen", {r + 270, 10, 115, 48}, {{{"F5_1"}, {}}}},
        {"Angaben für den Stempel des Zollamtes", {r, 62, half, 48}, {{{"F0_1", "F0_2"}, {}}}},
        {"7 Bezugs Nr.", {r, 114, half, 61}, {{{"F7_1"}, {}}}},
        {"8 Empfänger",
         {l, 180, half, 165},
         ui::singleLines(QStringList{"F8_1"} + db::fieldRun("F8_", 2, 6))},
        {"9", {r, 180, 190, 48}, {}},
        {"10", {r + 195, 180, 190, 48}, {}},
        {"11 Handelsland", {r, 232, 190, 48}, {{{"F11_1"}, {}}}},
        {"13", {r + 195, 232, 190, 48}, {}},
        {"14 Anmelder / Vertreter",
         {l, 350, half, 120},
         ui::singleLines(QStringList{"F14_1"} + db::fieldRun("F14_", 2, 4))},
        {"15", {r, 284, 190, 61}, {}},
        {"16 Ursprungsland", {r, 350, 190, 55}, {{{"F16_1"}, {}}}},
        {"17 Best.L.-Code", {r + 195, 350, 190, 55}, {{{"F17_2"}, {}}}},
        {"17 Bestimmungsland", {r, 410, half, 60}, {{{"F17_3"}, {}}}},
        {"18", {l, 475, half, 48}, {}},
        {"19 Ctr.", {r, 475, 70, 48}, {{{"F19_1"}, {}}}},
        {"20 Lieferbedingung", {r + 75, 475, 310, 48}, {{{"F20_1", "F20_2"}, {}}}},
        {"21 Kennz. und Staatange. d. grenzüberschr. akt. Bef.Mittel",
         {l, 528, half, 48},
         {{{"F21_1", "F21_2"}, {}}}},
        {"22 Währung u. in Rechn. gest. Gesamtbetrag", {r, 528, 240, 48}, {{{"F22_1", "F22_2"}, {}}}},
        {"24 Art des Gesch.", {r + 245, 528, 140, 48}, {{{"F24_1", "F24_2"}, {}}}},
        {"23", {r, 580, 120, 48}, {}},
        {"25 Verkehrszweig an der Grenze", {l, 580, 190, 48}, {{{"F25_1"}, {}}}},
        {"26 Inländ. Verk.-zw.", {l + 195, 580, 190, 48}, {{{"F26_1"}, {}}}},
        {"27", {r + 125, 580, 130, 48}, {}},
        {"28", {r + 260, 580, 125, 48}, {}},
        {"29 Ausgangszollstelle", {l, 632, half, 48}, {{{"F29_1"}, {}}}},
        {"30", {r, 632, half, 48}, {}},
    };
}

/// The boxes below the goods (44 to 54).
QVector<ui::FormBoxDef> lowerBoxes() {
    // The same column measures as above, repeated because they are local to each function.
    const int l = 10, r = 405, half = 385;
    // The first row starts at 935, 5 below the goods frame, which ends at 685 + 245 = 930. The
    // last frames end at 1365, inside the sheet height of 1380, so a taller goods list means
    // moving all of these and the sheet's end.
    return {
        {"44 Besondere Vermerke",
         {l, 935, 590, 150},
         ui::singleLines({"F44_A_4", "F44_A_5", "F44_A_7", "F44_A_8", "F44_A_9"})},
        {"49 Bezeichnung des Lagers", {l + 595, 935, 185, 150}, {{{"F49_1"}, {}}}},
        {"B ANGABEN FÜR VERBUCHUNGSSZWECKE",
         {l, 1090, sheetWidth - 20, 125},
         {{{"FB_1"}, "Zollst. der erg. Anmeldung"},
          {{"FB_2"}, "Bezeichnung:"},
          {{"FB_3"}, "Anschrift:"},
          {{"FB_4"}, {}}}},
        {"D Prüfung durch die Abgangsstelle",
         {l, 1220, half, 145},
         {{{"FD_1"}, "Ergebnis:"},
          {{"FD_2"}, "Angebrachte Verschlüsse: Anzahl"},
          {{"FD_3"}, "Zeichen:"},
          {{"FD_4"}, "Frist (Letzter Tag)"},
          {{"FD_5"}, "Unterschrift:"}}},
        {"54 Ort und Datum",
         {r, 1220, half, 145},
         {{{"F54_1"}, {}}, {{"F54_2"}, "Unterschrift"}, {{"F54_3"}, {}}, {{"F54_4"}, {}}, {{"F54_5"}, {}}}},
    };
}

/// Fields of the table with a control that is never shown.
const QStringList hiddenFields = {"F15_2", "F18_1",   "F18_2",   "F27_1",
                                  "F27_2", "F44_A_1", "F44_A_2", "F44_A_3"};

declaration::DeclarationForm ausfuhrForm() {
    // The window opens 640 high over a sheet of 1380, so only part of the form is in view at a
    // time. The item window is given as a function, so a TfrmAusfAnl is made when one is asked for
    // and its owner is the returned unique_ptr. The document and position names under `fields`
    // must be the key fields of the item table.
    return {
        .objectName = QStringLiteral("frmausfuhranmeldung"),
        .sheetSize = {sheetWidth, 1380},
        .clientSize = {sheetWidth + 24, 640},
        .upperBoxes = upperBoxes(),
        .counts = countBoxes(),
        .hiddenFields = hiddenFields,
        .goods = {.frame = {10, 685, sheetWidth - 20, 245},
                  .columns = declaration::markColumns(QStringLiteral("POS"), QStringLiteral("Position")),
                  .fields = {.document = "BELEGNR", .position = "POS"},
                  .itemWindow = [](db::Table &table,
                                   QWidget *parent) { return std::make_unique<TfrmAusfAnl>(table, parent); }},
        .lowerBoxes = lowerBoxes(),
    };
}

void setTextColour(QWidget *w, QPalette::ColorRole role, const QColor &colour) {
    // The palette is copied, changed in one role and set again, so the widget's other colours stay
    // as they are.
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

Tfrmausfuhranmeldung::Tfrmausfuhranmeldung(module::ModuleContext &context, QWidget *parent)
    : DeclarationWindow(context, ausfuhrForm(), parent) {
    // The document's armament-use declaration: a hidden box that governs lines 3 and 4.
    DBCheckbox1 = addCheckBox(
        sheet(), QStringLiteral("F44_A_6"),
        QStringLiteral(
            "Ich habe keine Kenntnis von einer rüstungstechnischen Verwendung im Sinne von §5c AWV"),
        {16, 1060, 560, 20});
    // The box stays hidden but still exists as the control for F44_A_6, and its toggled() signal
    // is used below.
    DBCheckbox1->hide();
    // The two edits come from box 44 in lowerBoxes() and are found by field name. The cast gives
    // null for a missing control or another type, and DBCheckbox1Click() uses both pointers
    // untested, so these names must stay in that list as line edits.
    F44_A_7 = qobject_cast<QLineEdit *>(binder().control(QStringLiteral("F44_A_7")));
    F44_A_8 = qobject_cast<QLineEdit *>(binder().control(QStringLiteral("F44_A_8")));
    connect(DBCheckbox1, &QCheckBox::toggled, this, &Tfrmausfuhranmeldung::DBCheckbox1Click);
    // Moving to a record with the same flag toggles nothing, and a closed or empty table has no
    // flag at all; this second signal covers such changes.
    connect(&master(), &db::Table::recordChanged, this, &Tfrmausfuhranmeldung::DBCheckbox1Click);
}

void Tfrmausfuhranmeldung::DBCheckbox1Click() {
    // Reads the table and not the check box, so the result is the same whichever signal came
    // first. The tests run in this order so that value() is asked only with a current record;
    // without one the flag counts as false and both lines are open.
    const bool checked =
        master().isOpen() && master().hasRecord() && master().value(QStringLiteral("F44_A_6")).toBool();
    for (QLineEdit *line : {F44_A_7, F44_A_8}) {
        // Only the state and the colour change here. Unlike in the item window, texts already in
        // these lines are kept when the flag is set.
        line->setEnabled(!checked);
        setTextColour(line, QPalette::Base, checked ? palette().color(QPalette::Window) : QColor(Qt::white));
    }
}

void Tfrmausfuhranmeldung::afterFormCreate() {
    // Sets the lines once without waiting for a signal, so they have the right state and colour
    // before the base class goes on with its own part.
    DBCheckbox1Click();
    DeclarationWindow::afterFormCreate();
}

} // namespace dvl::ausfuhr
