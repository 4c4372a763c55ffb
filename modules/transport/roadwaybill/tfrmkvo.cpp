/*
 * Lays out the consignment note on a scrollable sheet at fixed pixel positions. The constructor
 * makes the scroll box, the sheet and two form builders that differ in their caption font, then
 * hands both to `buildSheet`. That method places the lettered boxes and leaves box H and the two
 * pallet accounts to helpers that work down from a given top edge. Field names tie the edits to
 * the document, so a name matters as much as its place. Blocks are not measured against each
 * other: if one grows, those below it must be moved by hand.
 */
#include "tfrmkvo.h"

#include "db/fieldnames.h"
#include "kvotable.h"
#include "ui/clickbox.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace dvl::roadwaybill {

namespace {

// The on-screen copy of the sheet, in pixels of the sheet widget.
constexpr int sheetWidth = 725;
constexpr int sheetHeight = 1150;
// One pixel less than `linePitch`, so stacked edits do not touch.
constexpr int editHeight = 20;
constexpr int linePitch = 21;
constexpr int captionHeight = 14;
// Left edge of the right-hand column; boxes B, D, F and G are placed from it and move together.
constexpr int rightHalf = 380;

QFont captionFont(bool bold) {
    return ui::formFont(QStringLiteral("Arial"), 10, bold);
}

using db::fieldRun;

/// A caption without a field: the carrier's boxes of the paper form.
struct FixedText {
    // UTF-8 bytes, decoded with `fromUtf8` when the caption is made; read as Latin-1 the umlauts
    // would come out wrong.
    const char *text;
    QPoint at;
    bool bold;
};

} // namespace

TfrmKVO::TfrmKVO(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmKVO"));
    // The width leaves 24 pixels beside the 725-pixel sheet; the height shows about half of the
    // sheet's 1150 pixels, the rest is reached by scrolling.
    setClientSizeCentred(749, 580);
    ScrollBox1 = ui::addScrollBox(this);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {sheetWidth, sheetHeight});
    // A caption line takes 15 pixels and a column's first edit starts 18 below its caption. Box A
    // at y 40 thus has its edits at 58, 79, 100 and 121 and ends at 141, just above box C at 146.
    ui::FormBuilder form = formBuilder(sheet, {.editHeight = editHeight,
                                               .captionFont = captionFont(false),
                                               .captionHeight = captionHeight + 1,
                                               .captionLine = captionHeight + 1,
                                               .captionToEdit = captionHeight + 4,
                                               .linePitch = linePitch});
    // The edits write black on white whatever the style says.
    form.onEdit([](QLineEdit *e) {
        // Changing a copy of the edit's own palette keeps its other colours as they were.
        QPalette p = e->palette();
        p.setColor(QPalette::Text, Qt::black);
        e->setPalette(p);
    });
    // The bold builder is derived from `form` as set up so far, so shared settings and the edit
    // hook belong above this line.
    const Builders b{form, form.withCaptions(captionFont(true))};
    buildSheet(b);
    // The window opens at the top of the sheet.
    setStartField(QStringLiteral("A1"));
}

// Works on copies of the two builders. Qt's default Tab order follows the order in which widgets
// are created, so moving a block here can change the keyboard path as well as the picture.
void TfrmKVO::buildSheet(const Builders &b) {
    ui::FormBuilder f = b.plain;
    ui::FormBuilder bold = b.bold;
    QWidget *sheet = f.parent();
    ui::addFormText(sheet, QStringLiteral("FRACHTBRIEF"), {rightHalf, 2, 200, 20},
                    ui::formFont(QStringLiteral("Arial"), 16, true), ui::formTitleColor());
    f.caption(QString::fromUtf8("für den gewerblichen Güterkraftverkehr"), {rightHalf + 150, 6});

    bold.captionedColumn(QStringLiteral("A) Absender - Name und Postanschrift"), {10, 40},
                         fieldRun(QStringLiteral("A"), 1, 4));
    // Box B: the first line beside "Belade- stelle".
    bold.caption(QStringLiteral("B) Versandort"), {rightHalf, 40});
    // The two-line caption runs from 60 to 90, so B2 stands at 91 instead of the usual 79. Box D
    // leaves the same kind of room for its caption.
    f.caption(QStringLiteral("Belade- stelle"), {rightHalf, 60}, 56, 2);
    f.edit(QStringLiteral("B1"), {rightHalf + 60, 58});
    f.edit(QStringLiteral("B2"), {rightHalf, 91});
    f.edit(QStringLiteral("B3"), {rightHalf, 112});

    bold.captionedColumn(QString::fromUtf8("C) Empfänger - Name und Postanschrift"), {10, 146},
                         fieldRun(QStringLiteral("C"), 1, 4));
    // C5 and C6 continue the numbering of box C under a caption of their own; the first four lines
    // end at 247, this block starts at 250.
    f.captionedColumn(QStringLiteral("Meldeadresse"), {10, 250}, fieldRun(QStringLiteral("C"), 5, 6));
    bold.caption(QStringLiteral("D) Bestimmungsort"), {rightHalf, 146});
    f.caption(QStringLiteral("Entlade- stelle"), {rightHalf, 166}, 56, 2);
    f.edit(QStringLiteral("D1"), {rightHalf + 60, 164});
    f.edit(QStringLiteral("D2"), {rightHalf, 196});
    f.edit(QStringLiteral("D3"), {rightHalf, 217});

    bold.captionedColumn(QString::fromUtf8("E) Erklärungen, Vereinbarungen"), {10, 315},
                         fieldRun(QStringLiteral("E"), 1, 4));
    f.caption(QString::fromUtf8("Beförderung mit offenem Fahrzug"), {10, 424});
    // Two independent boxes: grey until first clicked.
    const ui::MarkColors leave{QColor(240, 240, 240), QColor(0, 0, 0)};
    // Each box has its own field, so both or neither can be set; clicking one does not clear the
    // other here.
    DBCheckBox1 = f.clickBox(QStringLiteral("E5"), QStringLiteral("ja"), {200, 421, 44, editHeight});
    DBCheckBox2 = f.clickBox(QStringLiteral("E6"), QStringLiteral("nein"), {250, 421, 56, editHeight});
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox2->setObjectName(QStringLiteral("DBCheckBox2"));
    for (ui::ClickBox *box : {DBCheckBox1, DBCheckBox2}) {
        // Qt fills a child widget with its palette's background only when this is set.
        box->setAutoFillBackground(true);
        box->markFocus(leave);
    }

    bold.captionedColumn(QStringLiteral("F) Weitere Beladestellen"), {rightHalf, 240},
                         fieldRun(QStringLiteral("F"), 1, 2));
    bold.captionedColumn(QStringLiteral("G) Weitere Entladestellen"), {rightHalf, 305},
                         fieldRun(QStringLiteral("G"), 1, 2));
    f.caption(QStringLiteral("KFZ-Wechsel in"), {rightHalf, 370});
    // G3 and G4 share the letter of box G but belong to the vehicle change, which is why the run
    // above stops at G2.
    f.edit(QStringLiteral("G3"), {rightHalf + 90, 368});
    f.edit(QStringLiteral("G4"), {rightHalf, 391});

    // The carrier's boxes: captions only, nothing is kept or printed there.
    const FixedText carrier[] = {
        {"NR.", {600, 40}, false},
        {"Amtl. Kennz. LKW", {600, 60}, false},
        {"Nutzlast", {600, 80}, false},
        {"Anhänger", {600, 100}, false},
        {"Fahrzeug- Führer", {600, 120}, false},
        {"Begleiter", {600, 140}, false},
        {"N) Entfer-       nung km", {600, 160}, true},
        {"Beladung Fahzg. bereitge.", {10, 455}, false},
        {"Tag", {170, 455}, false},
        {"Stunde", {200, 455}, false},
        {"Entladung Fahzg. bereitge.", {260, 455}, false},
        {"Tag", {420, 455}, false},
        {"Stunde", {450, 455}, false},
        {"Entladung beendet", {510, 455}, false},
        {"O) Gut und Frachtbrief übernommen", {10, 475}, true},
    };
    // Both operands are builders of the same type, so the choice picks one of the two without
    // copying it.
    for (const FixedText &t : carrier)
        (t.bold ? bold : f).caption(QString::fromUtf8(t.text), t.at);

    buildConsignment(b, 500);

    bold.captionedColumn(QStringLiteral("I) Freivermerk"), {10, 740}, {QStringLiteral("I1")});
    bold.captionedColumn(QStringLiteral("K) Nachnahmebetrag"), {300, 740}, {QStringLiteral("K1")});
    bold.captionedColumn(QStringLiteral("L) Ort und Tag der Ausstellung"), {10, 785},
                         fieldRun(QStringLiteral("L"), 1, 4));
    f.caption(QStringLiteral("Unterschrift des Absenders"), {10, 889});
    bold.captionedColumn(QStringLiteral("M) Empfang der Sendung bescheinigt"), {300, 785},
                         fieldRun(QStringLiteral("M"), 1, 4));
    f.caption(QString::fromUtf8("Unterschrift des Empfängers"), {300, 889});

    f.caption(QString::fromUtf8("Vorbehalt bei Übernahme durch den Frachtführer"), {10, 912});
    f.captionedColumn(QStringLiteral("kurze Begründung"), {10, 928}, {QStringLiteral("KBgr")});
    f.captionedColumn(QStringLiteral("Ort/Datum/Unterschrift"), {320, 928}, {QStringLiteral("Ort")});

    buildPallets(b, QStringLiteral("PA"), 10, 978);
    buildPallets(b, QStringLiteral("PE"), 370, 978);
}

void TfrmKVO::buildConsignment(const Builders &b, int top) {
    ui::FormBuilder f = b.plain;
    ui::FormBuilder bold = b.bold;
    bold.caption(QStringLiteral("H) Bezeichnung der Sendung"), {10, top});
    const struct {
        const char *caption;
        int x;
    } columns[] = {{"Anzahl, Art Verpackung", 10},
                   {"Zeichen, Nr.", 104},
                   {"Bezeichnung des Gutes Inhalt", 198},
                   {"Bruttogewicht kg/ Volumen m³", 556}};
    // Each caption wraps within the width of the column's first edit. `c` counts from 0 but field
    // columns from 1, so `c` = 0 measures "H1_1".
    for (int c = 0; c < 4; ++c)
        f.caption(QString::fromUtf8(columns[c].caption), {columns[c].x, top + 18},
                  f.width(consignmentField(c + 1, 1)), 2);
    // Leaves room for two caption lines: with `top` 500 this is 500 + 18 + 30 + 4 = 552, and the
    // five rows start at 552, 573, 594, 615 and 636.
    const int first = top + 18 + 2 * (captionHeight + 1) + 4;
    for (int row = 1; row <= consignmentRows; ++row)
        for (int c = 0; c < 4; ++c)
            f.edit(consignmentField(c + 1, row), {columns[c].x, first + linePitch * (row - 1)});

    // Follows the number of rows: 552 + 5 * 21 + 6 = 663. The dangerous goods fields hang on this
    // value and shift with it.
    const int goods = first + linePitch * consignmentRows + 6;
    f.caption(QStringLiteral("Bez. des Gutes s. oben"), {10, goods + 18});
    f.caption(QStringLiteral("Gefahrzettelmuster-Nr."), {150, goods});
    f.edit(QStringLiteral("H5"), {150, goods + 16});
    f.caption(QStringLiteral("UN-Nummer"), {310, goods});
    f.caption(QStringLiteral("UN"), {310, goods + 19});
    f.edit(QStringLiteral("H6"), {332, goods + 16});
    f.caption(QStringLiteral("Verp.-Gruppe"), {400, goods});
    f.edit(QStringLiteral("H7"), {400, goods + 16});
    f.caption(QStringLiteral("Sondervorschriften"), {10, goods + 45});
    f.edit(QStringLiteral("H8"), {150, goods + 42});
}

// Draws one side's account; `side` is both the prefix of the field names and the choice of
// captions. The fields placed are two kinds, twelve counts and two confirmation lines, the 16 that
// `palletFields` lists.
void TfrmKVO::buildPallets(const Builders &b, const QString &side, int left, int top) {
    ui::FormBuilder f = b.plain;
    ui::FormBuilder bold = b.bold;
    // Anything but "PA" gets the receiver's captions, while the field names still use `side` as
    // passed.
    const bool sender = side == QLatin1String("PA");
    bold.caption(sender ? QStringLiteral("Paletten - Absender -")
                        : QString::fromUtf8("Paletten - Empfängers -"),
                 {left, top});
    const int heads = top + 18;
    // Left edges of count columns 1 to 3, hence `xs[c - 1]` below.
    const int xs[] = {left + 96, left + 146, left + 214};
    f.caption(QStringLiteral("Art"), {left, heads});
    f.caption(QStringLiteral("Anzahl"), {xs[0], heads});
    f.caption(QStringLiteral("Kein Tausch"), {xs[1], heads});
    f.caption(QStringLiteral("Tausch"), {xs[2], heads});
    const int first = heads + 18;
    f.caption(QStringLiteral("Euro-Palette"), {left, first + 3});
    f.caption(QStringLiteral("Gitterbox-Palette"), {left, first + linePitch + 3});
    for (int row = 1; row <= palletRows; ++row) {
        const int y = first + linePitch * (row - 1);
        // Rows 1 and 2 have printed kinds; rows 3 and 4 take a typed one. The kind fields count
        // from 1 again, so row 3 uses "PA0_1" and row 4 "PA0_2".
        if (row > 2) f.edit(palletField(side, 0, row - 2), {left, y});
        for (int c = 1; c <= 3; ++c)
            f.edit(palletField(side, c, row), {xs[c - 1], y});
    }
    // Below the last count row: with `top` 978 the rows start at 1014, so this is 1014 + 84 + 4 =
    // 1102.
    const int confirm = first + linePitch * palletRows + 4;
    f.captionedColumn(sender ? QString::fromUtf8("Bestätigung des Empfägers / Datum / Unterschrift")
                             : QString::fromUtf8("Bestätigung des Fahrers / Datum / Unterschrift"),
                      {left, confirm}, {palletField(side, 4, 1), palletField(side, 4, 2)});
}

} // namespace dvl::roadwaybill
