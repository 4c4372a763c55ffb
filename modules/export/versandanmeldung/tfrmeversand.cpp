/*
 * Describes the entry form for the Versandanmeldung as data and hands it to the shared declaration
 * window. The form is one tall sheet: numbered boxes at the top, the goods grid in the middle, and
 * further boxes below it. Each box gives its caption, its place and the fields on each of its
 * lines. All positions are fixed pixels, so the three parts fit together only as long as their
 * edges are changed together. The item window is created through a factory in the goods part.
 */
#include "tfrmeversand.h"

#include "db/fieldnames.h"
#include "tfrmeversand_ex.h"
#include "ui/formbuilder.h"
#include "versandtable.h"

namespace dvl::versand {
namespace {

// Both columns and the full-width frames are measured against this width, with a margin of 10 on
// either side.
constexpr int sheetWidth = 800;
// The lowest boxes end at 1540 + 165 = 1705, which leaves 15 below them; a box added further down
// needs a taller sheet.
constexpr int sheetHeight = 1720;

using FormBox = ui::FormBoxDef;

QStringList run(const QString &base, int first, int last) {
    return db::fieldRun(base, first, last);
}

QVector<ui::FormLine> single(const QStringList &fields) {
    return ui::singleLines(fields);
}

/// The lines with room `width` for each caption.
QVector<ui::FormLine> captioned(QVector<ui::FormLine> lines, int width) {
    // Works on its own copy of the list. Lines without a caption get the width too, so a box has
    // one value throughout.
    for (ui::FormLine &line : lines)
        line.captionWidth = width;
    return lines;
}

/// The boxes above the goods (A and 1 to 30).
QVector<FormBox> upperBoxes() {
    // Left edge of each column and their common width: the left one runs from 10 to 395, the right
    // one from 405 to 790. Boxes sharing a column split the 385 with gaps of 5, for example 190 +
    // 5 + 190, or 150 + 5 + 110 + 5 + 115 in the top row.
    const int l = 10, r = 405, half = 385;
    // A box with an empty line list, such as 9, 10 or 18, has a caption and a place but binds no
    // field. The last row ends at 652 + 48 = 700, just above the goods frame at 705.
    return {
        {"2 Versender / Ausführer", {l, 10, half, 165}, single(run("f2_", 0, 5))},
        {"1 Anmeldung", {r, 10, 150, 48}, {{{"F1_1", "f1_2", "f1_3"}, {}}}},
        {"3 Vordrucke", {r + 155, 10, 110, 48}, {{{"f3_1", "f3_2"}, {}}}},
        {"4 Ladelisten", {r + 270, 10, 115, 48}, {{{"F4"}, {}}}},
        {"A Versendungs / Ausfuhrzollstelle", {r, 62, half, 118}, single(run("A", 1, 4))},
        {"8 Empfänger", {l, 180, half, 165}, single(run("f8_", 0, 5))},
        {"5 Position", {r, 184, 120, 48}, {{{"F5"}, {}}}},
        {"6 Packst. Insgesamt", {r + 125, 184, 130, 48}, {{{"F6"}, {}}}},
        {"7 Bezugsnummer", {r + 260, 184, 125, 48}, {{{"F7"}, {}}}},
        {"9", {r, 236, 190, 48}, {}},
        {"10", {r + 195, 236, 190, 48}, {}},
        {"11 Handelsland", {r, 288, 190, 48}, {{{"F11"}, {}}}},
        {"13", {r + 195, 288, 190, 48}, {}},
        {"15 Versendungs-/Ausfuhrland", {r, 340, half, 48}, {{{"F15"}, {}}}},
        {"14 Anmelder / Vertreter", {l, 350, half, 120}, single(run("f14_", 0, 3))},
        {"16 Urspr. Land", {r, 392, 190, 48}, {{{"F16"}, {}}}},
        {"17 Best.L.Code", {r + 195, 392, 190, 48}, {{{"F17_1"}, {}}}},
        {"17 Bestimmungsland ", {r, 444, half, 48}, {{{"F17"}, {}}}},
        {"18", {l, 475, half, 68}, {}},
        {"19 Ctr.", {r, 496, 70, 48}, {{{"F19"}, {}}}},
        {"20 Lieferbedingung", {r + 75, 496, 310, 48}, {{{"F20_1", "F20_2"}, {}}}},
        {"21 Beförderungsmittel beim Grenzübergang", {l, 548, half, 48}, {{{"f21_1", "f21_2"}, {}}}},
        {"22 Währung u. Rechnungsbetrag", {r, 548, 240, 48}, {{{"F22_1", "F22_2"}, {}}}},
        {"24 A. d. Geschäfts", {r + 245, 548, 140, 48}, {{{"F24_1", "F24_2"}, {}}}},
        {"25 Verkehrszweig an der Grenze", {l, 600, 190, 48}, {{{"F25"}, {}}}},
        {"26 Inländ. Verk.-zw.", {l + 195, 600, 190, 48}, {{{"F26"}, {}}}},
        {"23", {r, 600, 190, 48}, {}},
        {"27", {r + 195, 600, 190, 48}, {}},
        {"29 Ausgangszollstelle", {l, 652, 190, 48}, {{{"F29"}, {}}}},
        {"30", {l + 195, 652, 190, 48}, {}},
        {"28 Finanz- und Bankangaben", {r, 652, half, 48}, {{{"F28"}, {}}}},
    };
}

/// The boxes below the goods (44 to 54 and D).
QVector<FormBox> lowerBoxes() {
    // The same columns as in upperBoxes(); the two sets must agree or the edges no longer line up
    // above and below the goods.
    const int l = 10, r = 405, half = 385;
    // The first row starts at 955, 5 below the end of the goods frame (705 + 245 = 950). Not every
    // row splits in half: 590 + 5 + 185 and 470 + 5 + 305 also fill the 780 between the margins.
    // Box 50 takes that full width. The number closing each captioned() call is the caption room
    // for that box alone, from 60 for the short "Code" to 205 for the long captions in box D.
    return {
        {"44. Besondere Vermerke", {l, 955, 590, 120}, single(run("f44_", 3, 6))},
        {"49. Bezeichnung des Lagers", {l + 595, 955, 185, 120}, {{{"F49"}, {}}}},
        {"50 Hauptverpflichteter",
         {l, 1080, sheetWidth - 20, 186},
         {{{"f50_1"}, {}},
          {{"f50_2"}, "Nr."},
          {{"f50_3"}, {}},
          {{"f50_4"}, {}},
          {{"f50_5"}, {}},
          {{"F50_6"}, "vertreten durch"},
          {{"F40_7"}, "Ort und Datum"}}},
        {"B ANGABEN FÜR VERBUCHUNGSZWECKE",
         {l, 1270, half, 165},
         captioned({{{"fb1"}, "Zollstelle des Ausführers"},
                    {{"fb2"}, "Bezeichnung:"},
                    {{"fb3"}, "Anschrift:"},
                    {{"fb4"}, {}}},
                   170)},
        {"51 Vorgesehene Durchgangszollstellen (und Land)",
         {r, 1270, half, 165},
         captioned({{{"F51_1"}, {}},
                    {{"F51_2"}, {}},
                    {{"F51_3"}, {}},
                    {{"F51_4"}, {}},
                    {{"F51_5"}, {}},
                    {{"F51_6"}, "Versandtag"}},
                   90)},
        {"52 Sicherheit nicht gültig für",
         {l, 1440, half, 95},
         captioned({{{"F52_1"}, {}}, {{"F52_2"}, {}}, {{"F52_3"}, "Code"}}, 60)},
        {"53 Bestimmungsstelle (und Land)", {r, 1440, half, 95}, {{{"F53"}, {}}}},
        {"D) Prüfunug durch die Zollstelle",
         {l, 1540, 470, 165},
         captioned({{{"D1"}, {}},
                    {{"D2"}, "Ergebnis:"},
                    {{"D3"}, "Angebrachte Verschlüsse: Anzahl :"},
                    // The screen's order: "Zeichen:" is D5, "Frist (letzter Tag):" D4.
                    {{"D5"}, "Zeichen:"},
                    {{"D4"}, "Frist (letzter Tag):"},
                    {{"D6"}, "Unterschrift :"}},
                   205)},
        {"54 Ort und Datum",
         {l + 475, 1540, 305, 165},
         captioned({{{"f54_1"}, {}}, {{"f54_2"}, "Unterschrift"}, {{"f54_3"}, {}}, {{"f54_4"}, {}}, {{"f54_5"}, {}}},
                   80)},
    };
}

declaration::DeclarationForm versandForm() {
    // Edit with no item opens nothing; the boxes are put right all the same.
    module::PositionEditorOptions itemButtons = module::itemButtonOptions(QStringLiteral("Aktuelle"));
    // Only this one option departs from what itemButtonOptions() returns, and it must be set
    // before the options are copied into the form below.
    itemButtons.editWithoutItemOpensNothing = true;
    // The client area is 640 high against a sheet of 1720, so little more than a third of the form
    // is in view at once. In the goods part, "belegnr" is named as the document field and "pos" as
    // the position field; "pos" is also the first grid column. The factory passes the table and
    // parent it is given straight to a new Tfrmeversand_ex and hands ownership to the caller.
    return {
        .objectName = QStringLiteral("frmEversand"),
        .sheetSize = {sheetWidth, sheetHeight},
        .clientSize = {sheetWidth + 24, 640},
        .upperBoxes = upperBoxes(),
        .counts = countBoxes(),
        .goods =
            {.frame = {10, 705, sheetWidth - 20, 245},
             .columns = {{.FieldName = QStringLiteral("pos"), .Title = QStringLiteral("Position")},
                         {.FieldName = QStringLiteral("f31_1"), .Title = QStringLiteral("Bezeichnung 1")},
                         {.FieldName = QStringLiteral("f31_2"), .Title = QStringLiteral("Bezeichnung 2")}},
             .fields = {.document = "belegnr", .position = "pos"},
             .options = itemButtons,
             .itemWindow = [](db::Table &table,
                              QWidget *parent) { return std::make_unique<Tfrmeversand_ex>(table, parent); }},
        .lowerBoxes = lowerBoxes(),
        .rewriteCounts = true,
        .store = declaration::DocumentStore::AfterItemButtons,
    };
}

} // namespace

// The constructor adds nothing to the form description, so a change to boxes, grid or item buttons
// belongs in versandForm() and the functions it calls.
TfrmEversand::TfrmEversand(module::ModuleContext &context, QWidget *parent)
    : DeclarationWindow(context, versandForm(), parent) {}

} // namespace dvl::versand
