/*
 * Describes the main sheet of the import declaration as data and hands it to the base window,
 * which is constructed from that description. The boxes above and below the goods grid are lists
 * of title, frame and field lines in sheet coordinates, and einfuhrForm() joins them with the
 * grid's columns, its key fields and a factory for the item window. The class itself adds only a
 * check box inside box 44 and an event filter on the grid.
 */
#include "tfrmeinfuhr.h"

#include "db/fieldnames.h"
#include "einfuhrtable.h"
#include "tfrmeanlage.h"
#include "ui/focusmark.h"
#include "ui/formbuilder.h"

#include <QCheckBox>
#include <QEvent>

namespace dvl::einfuhr {
namespace {

// The sheet is two columns of 385 with a margin of 10 on both sides and 10 between them: 10 to 395
// and 405 to 790. The goods frame and the full-width box B use this width less 20.
constexpr int sheetWidth = 800;

/// The boxes above the goods (boxes 1 to 30).
QVector<ui::FormBoxDef> upperBoxes() {
    const int l = 10, r = 405, half = 385;
    // Each entry is a title, a frame as x, y, width and height, and the lines of fields. An empty
    // list gives the box no fields of its own, and box 10 has a line with text only. Field names
    // do not always follow the printed number: box 23 holds F30, box 30 holds F30_1, and the two
    // boxes numbered 15 hold F15_1 and F15. Take the name from this list, not from the title.
    return {
        {"2 Versender / Ausführer",
         {l, 10, half, 165},
         ui::singleLines(QStringList{"F2_0"} + db::fieldRun("F2_", 1, 5))},
        {"1 Anmeldung", {r, 10, 150, 48}, {{{"F1_1", "F1_2"}, {}}}},
        {"3 Vordrucke", {r + 155, 10, 110, 48}, {{{"F3_1", "F3_2"}, {}}}},
        {"5 Position", {r + 270, 10, 115, 48}, {{{"F5"}, {}}}},
        {"4 Ladelisten", {r, 62, 190, 48}, {}},
        {"6 Packst. ins.", {r + 195, 62, 190, 48}, {}},
        {"7 Bezugs Nr.", {r, 114, half, 61}, {{{"F7"}, {}}}},
        {"8 Empfänger",
         {l, 180, half, 165},
         ui::singleLines(QStringList{"F8_0"} + db::fieldRun("F8_", 1, 5))},
        {"9 Verantwortlicher für den Zahlungsverkehr", {r, 180, half, 48}, {}},
        {"10 Letztes", {r, 232, 120, 48}, {{{}, "Herkunfts- land", 108}}},
        {"11 Hand./Erz. Land", {r + 125, 232, 130, 48}, {{{"F11_1"}, {}}}},
        {"13 G.L.P.", {r + 260, 232, 125, 48}, {}},
        {"12 Angaben zum Wert", {r, 284, 190, 61}, {}},
        {"15 Vers./Ausf.Code", {r + 195, 284, 190, 61}, {{{"F15_1"}, {}}}},
        {"14 Anmelder / Vertreter",
         {l, 350, half, 120},
         ui::singleLines(QStringList{"F14_0"} + db::fieldRun("F14_", 1, 3))},
        {"15 Versendungs-/Ausfuhrland", {r, 350, half, 55}, {{{"F15"}, {}}}},
        {"16 Urspr. Land", {r, 410, 190, 60}, {{{"F16"}, {}}}},
        {"17 Best.L.Code", {r + 195, 410, 190, 60}, {{{"F17_1"}, {}}}},
        {"18 Kennz. und Staatsangeh. des Beförd.Mittel b. Abg.",
         {l, 475, half, 48},
         {{{"F18_1", "F18_2"}, {}}}},
        {"19 Ctr.", {r, 475, 70, 48}, {{{"F19"}, {}}}},
        {"20 Lieferbedingung", {r + 75, 475, 310, 48}, {{{"F20_1", "F20_2"}, {}}}},
        {"21 Kennz. und St.-zugeh. des gr.überschr. aktiven Beförd.Mittels",
         {l, 528, half, 48},
         {{{"F21_1", "F21_2"}, {}}}},
        {"22  Währung u. i. Rechn. gest. Betrag", {r, 528, 240, 48}, {{{"F22_1", "F22_2"}, {}}}},
        {"24 Art d. Geschäfts", {r + 245, 528, 140, 48}, {{{"F24_1", "F24_2"}, {}}}},
        {"25 Verk.-zwg", {l, 580, 95, 48}, {{{"F25"}, {}}}},
        {"26 Inländ. Verkzweig", {l + 100, 580, 140, 48}, {{{"F26"}, {}}}},
        {"27 Entladeort", {l + 245, 580, 140, 48}, {{{"F27_1", "F27_2"}, {}}}},
        {"23 Umrechn.-Kurs", {r, 580, 120, 48}, {{{"F30"}, {}}}},
        {"28 Finanz- und Bankangaben", {r + 125, 580, 260, 48}, {{{"F28"}, {}}}},
        {"29 Eingangszollstelle", {l, 632, half, 48}, {{{"F29"}, {}}}},
        {"30 Warenort", {r, 632, half, 48}, {{{"F30_1"}, {}}}},
    };
}

/// The boxes below the goods (44 to 54).
QVector<ui::FormBoxDef> lowerBoxes() {
    const int l = 10, r = 405, half = 385;
    // Box 44 lists no fields because the constructor puts the check box for F44_10 into its frame:
    // the box at 16, 960 with size 578 by 20 lies within 10, 935 with size 590 by 100. Moving this
    // frame means moving the check box too.
    return {
        {"44 Bes. Verm. / Vorg. Unterl./Besch. u. Genehm.", {l, 935, 590, 100}, {}},
        {"48 Zahlungsaufschub", {l + 595, 935, 185, 48}, {{{"F48_1"}, {}}}},
        {"49 Bezeichnung des Lagers", {l + 595, 987, 185, 48}, {{{"F49"}, {}}}},
        {"B ANGABEN FÜR VERBUCHUNGSZWECKE",
         {l, 1040, sheetWidth - 20, 185},
         ui::singleLines(db::fieldRun("FB", 1, 7))},
        {"54 Ort und Datum",
         {r, 1230, half, 145},
         {{{"F54_1", "DATUM"}, {}},
          {{"F54_2"}, "Unterschrift", 90},
          {{"F54_3"}, {}},
          {{"F54_4"}, {}},
          {{"F54_5"}, {}}}},
    };
}

declaration::DeclarationForm einfuhrForm() {
    // The grid shows the columns from markColumns() first, then these two, which use the bare
    // field name as heading.
    QVector<grid::TColumn> columns =
        declaration::markColumns(QStringLiteral("POS"), QStringLiteral("Positionen"));
    columns.append({.FieldName = QStringLiteral("F42"), .Title = QStringLiteral("F42")});
    columns.append({.FieldName = QStringLiteral("F37_2"), .Title = QStringLiteral("F37_2")});
    // The three parts are stacked by hand with gaps of 5: the upper boxes end at 632 + 48 = 680,
    // the goods frame runs from 685 to 930 and the lower boxes start at 935. The last one ends at
    // 1375 on a sheet 1385 high, so a taller part means shifting all that follows. Designated
    // initialisers must also keep the order in which the struct declares its members.
    return {
        .objectName = QStringLiteral("frmEinfuhr"),
        .sheetSize = {sheetWidth, 1385},
        .clientSize = {827, 539},
        .upperBoxes = upperBoxes(),
        .counts = countBoxes(),
        // Box 17's country is kept in the table but never shown.
        .hiddenFields = {QStringLiteral("F17_2")},
        .goods = {.frame = {10, 685, sheetWidth - 20, 245},
                  .columns = columns,
                  .fields = {.document = "BELEGNR", .position = "POS"},
                  .itemWindow = [](db::Table &table,
                                   QWidget *parent) { return std::make_unique<TfrmEAnlage>(table, parent); }},
        .lowerBoxes = lowerBoxes(),
        .rewriteCounts = true,
    };
}

} // namespace

TfrmEinfuhr::TfrmEinfuhr(module::ModuleContext &context, QWidget *parent)
    : DeclarationWindow(context, einfuhrForm(), parent) {
    // A double click edits an item; on an empty list it does nothing (Insert adds the first).
    DBGrid1->viewport()->installEventFilter(this);
    // The base constructor has already built the sheet and the grid at this point, which both the
    // filter above and this check box depend on.
    DBCheckBox1 = addCheckBox(
        sheet(), QStringLiteral("F44_10"),
        QStringLiteral("Hinsichtlich aller angemeldeten Waren zum vollen Vorsteuerabzug berechtigt."),
        {16, 960, 578, 20}, {.checked = QStringLiteral("j"), .unchecked = QStringLiteral("n")});
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    ui::paintMark(DBCheckBox1, ui::buttonFaceBlue());
    ui::markFocus(DBCheckBox1, {}, ui::buttonFaceBlue());
}

bool TfrmEinfuhr::eventFilter(QObject *watched, QEvent *event) {
    // A scroll area's mouse events arrive at its viewport, so that is the object compared here.
    // Returning true ends the event before the grid sees it; everything else goes on to the base
    // class, which keeps any filtering of its own.
    if (DBGrid1 && watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        items().list().count() == 0)
        return true;
    return DeclarationWindow::eventFilter(watched, event);
}

} // namespace dvl::einfuhr
