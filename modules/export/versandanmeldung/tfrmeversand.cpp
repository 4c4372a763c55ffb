#include "tfrmeversand.h"

#include "db/fieldnames.h"
#include "declaration/countboxes.h"
#include "declaration/formboxes.h"
#include "declaration/goodsbox.h"
#include "ui/formbuilder.h"
#include "tfrmeversand_ex.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"
#include "versandtable.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace dvl::versand {
namespace {

constexpr int sheetWidth = 800;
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
    for (ui::FormLine &line : lines)
        line.captionWidth = width;
    return lines;
}

/// The boxes above the goods (A and 1 to 30).
QVector<FormBox> upperBoxes() {
    const int l = 10, r = 405, half = 385;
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
    const int l = 10, r = 405, half = 385;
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

/// Boxes the item list keeps.
const QStringList countedFields = {"f3_1", "f3_2", "F5"};

/// The item buttons of the transit declaration and the ATA carnet: hints of
/// their own, Enter in the grid as Edit, OK and Cancel to the delete question,
/// Edit with no item opening nothing, the first item current after a delete.
module::PositionEditorOptions itemButtonOptions() {
    return {.hints = {QStringLiteral("Erste Position"), QStringLiteral("Vorherige Position"),
                      QStringLiteral("Nächste Position"), QStringLiteral("Letzte Position"),
                      QStringLiteral("Position hinzufügen"), QStringLiteral("Aktuelle Position löschen"),
                      QStringLiteral("Aktuelle Position bearbeiten")},
            .enterEdits = true,
            .deleteButtons = MsgButton::Ok | MsgButton::Cancel,
            .editWithoutItemOpensNothing = true,
            .firstAfterDelete = true};
}

} // namespace

TfrmEversand::TfrmEversand(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmEversand"));
    ScrollBox1 = ui::addVerticalScrollBox(this);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {sheetWidth, sheetHeight});
    ui::keepFocusInView(ScrollBox1);
    buildForm(sheet);
    setClientSizeCentred(sheetWidth + 24, 640);
    setStartControl(m_firstEdit);
}

void TfrmEversand::showCountBoxes() {
    m_countEdits.show(master());
}

void TfrmEversand::buildForm(QWidget *sheet) {
    const QFont titleFont = ui::formFont(QStringLiteral("Arial"), 11);
    const ui::FormEdits edits = declaration::declarationEdits(
        ausfuhrTable(), sheet, editFont(), countedFields, m_countEdits,
        [this, sheet](const QString &field, const QRect &geometry) { return addEdit(sheet, field, geometry); },
        &m_firstEdit);
    // The form is walked as the paper is read: Tab reaches the goods after box 28.
    ui::addFormBoxes(sheet, upperBoxes(), titleFont, edits);
    connect(&master(), &db::Table::recordChanged, this, &TfrmEversand::showCountBoxes);

    // Box 31: the goods items.
    const declaration::GoodsControls goods = declaration::addGoodsBox(
        this, sheet, *positions(),
        {.frame = {10, 705, sheetWidth - 20, 245},
         .columns = {{.FieldName = QStringLiteral("pos"), .Title = QStringLiteral("Position")},
                     {.FieldName = QStringLiteral("f31_1"), .Title = QStringLiteral("Bezeichnung 1")},
                     {.FieldName = QStringLiteral("f31_2"), .Title = QStringLiteral("Bezeichnung 2")}},
         .fields = {.document = "belegnr", .position = "pos"},
         .options = itemButtonOptions(),
         .itemWindow = [](db::Table &table,
                          QWidget *parent) { return std::make_unique<Tfrmeversand_ex>(table, parent); }},
        titleFont);
    m_items = goods.items;
    DBGrid1 = goods.grid;
    DBNavigator1 = goods.navigator;
    declaration::keepCountBoxes(m_items->list(), master(), countBoxes());
    connect(m_items, &module::PositionEditor::navigatorClicked, this, &TfrmEversand::keepDocument);

    ui::addFormBoxes(sheet, lowerBoxes(), titleFont, edits);
}

void TfrmEversand::keepDocument(module::NavButton which) {
    using module::NavButton;
    if (which != NavButton::Insert && which != NavButton::Delete && which != NavButton::Edit) return;
    if (!master().isOpen() || !master().hasRecord()) return;
    // Insert and Delete wrote the boxes with the items already; a declined
    // Delete or an Edit puts those of an older document right.
    QString error;
    if (!declaration::writeCountBoxes(m_items->list(), master(), countBoxes(), &error)) {
        showPostError(error);
        return;
    }
    showCountBoxes();
    if (master().isEditing() && !master().post()) showPostError(master().lastError());
}

void TfrmEversand::afterFormCreate() {
    showCountBoxes();
    EntryWindow::afterFormCreate();
}

} // namespace dvl::versand
