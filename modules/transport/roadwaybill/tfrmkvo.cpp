#include "tfrmkvo.h"

#include "db/fieldnames.h"
#include "kvotable.h"
#include "ui/clickbox.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace dvl::roadwaybill {

namespace {

// The on-screen copy of the sheet, in pixels of the sheet widget.
constexpr int sheetWidth = 725;
constexpr int sheetHeight = 1150;
constexpr int editHeight = 20;
constexpr int linePitch = 21;
constexpr int captionHeight = 14;
constexpr int rightHalf = 380;

QFont captionFont(bool bold) {
    return ui::formFont(QStringLiteral("Arial"), 10, bold);
}

int editWidth(const QString &field) {
    const db::Field *f = kvoTable().field(field);
    return ui::editWidth(f ? f->size : 10);
}

using db::fieldRun;

/// A caption without a field: the carrier's boxes of the paper form.
struct FixedText {
    const char *text;
    QPoint at;
    bool bold;
};

} // namespace

TfrmKVO::TfrmKVO(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmKVO"));
    setClientSizeCentred(749, 580);
    ScrollBox1 = ui::addScrollBox(this);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {sheetWidth, sheetHeight});
    buildSheet(sheet);
    // The window opens at the top of the sheet.
    setStartField(QStringLiteral("A1"));
}

QLabel *TfrmKVO::caption(QWidget *sheet, const QString &text, QPoint at, bool bold, int width, int lines) {
    const QFont font = captionFont(bold);
    if (width <= 0) width = QFontMetrics(font).horizontalAdvance(text) + 4;
    return ui::addFormText(sheet, text, {at.x(), at.y(), width, (captionHeight + 1) * lines}, font,
                           ui::formTitleColor());
}

QLineEdit *TfrmKVO::fieldEdit(QWidget *sheet, const QString &field, QPoint at) {
    QLineEdit *e = addEdit(sheet, field, {at.x(), at.y(), editWidth(field), editHeight});
    QPalette p = e->palette();
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    return e;
}

void TfrmKVO::captionedColumn(QWidget *sheet, const QString &text, QPoint at, const QStringList &fields,
                              bool bold) {
    if (!text.isEmpty()) caption(sheet, text, at, bold);
    int y = at.y() + captionHeight + 4;
    for (const QString &field : fields) {
        fieldEdit(sheet, field, {at.x(), y});
        y += linePitch;
    }
}

void TfrmKVO::buildSheet(QWidget *sheet) {
    ui::addFormText(sheet, QStringLiteral("FRACHTBRIEF"), {rightHalf, 2, 200, 20},
                    ui::formFont(QStringLiteral("Arial"), 16, true), ui::formTitleColor());
    caption(sheet, QString::fromUtf8("für den gewerblichen Güterkraftverkehr"), {rightHalf + 150, 6});

    captionedColumn(sheet, QStringLiteral("A) Absender - Name und Postanschrift"), {10, 40},
                    fieldRun(QStringLiteral("A"), 1, 4));
    // Box B: the first line beside "Belade- stelle".
    caption(sheet, QStringLiteral("B) Versandort"), {rightHalf, 40}, true);
    caption(sheet, QStringLiteral("Belade- stelle"), {rightHalf, 60}, false, 56, 2);
    fieldEdit(sheet, QStringLiteral("B1"), {rightHalf + 60, 58});
    fieldEdit(sheet, QStringLiteral("B2"), {rightHalf, 91});
    fieldEdit(sheet, QStringLiteral("B3"), {rightHalf, 112});

    captionedColumn(sheet, QString::fromUtf8("C) Empfänger - Name und Postanschrift"), {10, 146},
                    fieldRun(QStringLiteral("C"), 1, 4));
    captionedColumn(sheet, QStringLiteral("Meldeadresse"), {10, 250}, fieldRun(QStringLiteral("C"), 5, 6),
                    false);
    caption(sheet, QStringLiteral("D) Bestimmungsort"), {rightHalf, 146}, true);
    caption(sheet, QStringLiteral("Entlade- stelle"), {rightHalf, 166}, false, 56, 2);
    fieldEdit(sheet, QStringLiteral("D1"), {rightHalf + 60, 164});
    fieldEdit(sheet, QStringLiteral("D2"), {rightHalf, 196});
    fieldEdit(sheet, QStringLiteral("D3"), {rightHalf, 217});

    captionedColumn(sheet, QString::fromUtf8("E) Erklärungen, Vereinbarungen"), {10, 315},
                    fieldRun(QStringLiteral("E"), 1, 4));
    caption(sheet, QString::fromUtf8("Beförderung mit offenem Fahrzug"), {10, 424});
    // Two independent boxes: grey until first clicked.
    const ui::MarkColors leave{QColor(240, 240, 240), QColor(0, 0, 0)};
    DBCheckBox1 = addClickBox(sheet, QStringLiteral("E5"), QStringLiteral("ja"), {200, 421, 44, editHeight});
    DBCheckBox2 =
        addClickBox(sheet, QStringLiteral("E6"), QStringLiteral("nein"), {250, 421, 56, editHeight});
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox2->setObjectName(QStringLiteral("DBCheckBox2"));
    for (ui::ClickBox *box : {DBCheckBox1, DBCheckBox2}) {
        box->setAutoFillBackground(true);
        box->markFocus(leave);
    }

    captionedColumn(sheet, QStringLiteral("F) Weitere Beladestellen"), {rightHalf, 240},
                    fieldRun(QStringLiteral("F"), 1, 2));
    captionedColumn(sheet, QStringLiteral("G) Weitere Entladestellen"), {rightHalf, 305},
                    fieldRun(QStringLiteral("G"), 1, 2));
    caption(sheet, QStringLiteral("KFZ-Wechsel in"), {rightHalf, 370});
    fieldEdit(sheet, QStringLiteral("G3"), {rightHalf + 90, 368});
    fieldEdit(sheet, QStringLiteral("G4"), {rightHalf, 391});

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
    for (const FixedText &t : carrier)
        caption(sheet, QString::fromUtf8(t.text), t.at, t.bold);

    buildConsignment(sheet, 500);

    captionedColumn(sheet, QStringLiteral("I) Freivermerk"), {10, 740}, {QStringLiteral("I1")});
    captionedColumn(sheet, QStringLiteral("K) Nachnahmebetrag"), {300, 740}, {QStringLiteral("K1")});
    captionedColumn(sheet, QStringLiteral("L) Ort und Tag der Ausstellung"), {10, 785},
                    fieldRun(QStringLiteral("L"), 1, 4));
    caption(sheet, QStringLiteral("Unterschrift des Absenders"), {10, 889});
    captionedColumn(sheet, QStringLiteral("M) Empfang der Sendung bescheinigt"), {300, 785},
                    fieldRun(QStringLiteral("M"), 1, 4));
    caption(sheet, QString::fromUtf8("Unterschrift des Empfängers"), {300, 889});

    caption(sheet, QString::fromUtf8("Vorbehalt bei Übernahme durch den Frachtführer"), {10, 912});
    captionedColumn(sheet, QStringLiteral("kurze Begründung"), {10, 928}, {QStringLiteral("KBgr")}, false);
    captionedColumn(sheet, QStringLiteral("Ort/Datum/Unterschrift"), {320, 928}, {QStringLiteral("Ort")},
                    false);

    buildPallets(sheet, QStringLiteral("PA"), 10, 978);
    buildPallets(sheet, QStringLiteral("PE"), 370, 978);
}

void TfrmKVO::buildConsignment(QWidget *sheet, int top) {
    caption(sheet, QStringLiteral("H) Bezeichnung der Sendung"), {10, top}, true);
    const struct {
        const char *caption;
        int x;
    } columns[] = {{"Anzahl, Art Verpackung", 10},
                   {"Zeichen, Nr.", 104},
                   {"Bezeichnung des Gutes Inhalt", 198},
                   {"Bruttogewicht kg/ Volumen m³", 556}};
    for (int c = 0; c < 4; ++c)
        caption(sheet, QString::fromUtf8(columns[c].caption), {columns[c].x, top + 18}, false,
                editWidth(consignmentField(c + 1, 1)), 2);
    const int first = top + 18 + 2 * (captionHeight + 1) + 4;
    for (int row = 1; row <= consignmentRows; ++row)
        for (int c = 0; c < 4; ++c)
            fieldEdit(sheet, consignmentField(c + 1, row), {columns[c].x, first + linePitch * (row - 1)});

    const int goods = first + linePitch * consignmentRows + 6;
    caption(sheet, QStringLiteral("Bez. des Gutes s. oben"), {10, goods + 18});
    caption(sheet, QStringLiteral("Gefahrzettelmuster-Nr."), {150, goods});
    fieldEdit(sheet, QStringLiteral("H5"), {150, goods + 16});
    caption(sheet, QStringLiteral("UN-Nummer"), {310, goods});
    caption(sheet, QStringLiteral("UN"), {310, goods + 19});
    fieldEdit(sheet, QStringLiteral("H6"), {332, goods + 16});
    caption(sheet, QStringLiteral("Verp.-Gruppe"), {400, goods});
    fieldEdit(sheet, QStringLiteral("H7"), {400, goods + 16});
    caption(sheet, QStringLiteral("Sondervorschriften"), {10, goods + 45});
    fieldEdit(sheet, QStringLiteral("H8"), {150, goods + 42});
}

void TfrmKVO::buildPallets(QWidget *sheet, const QString &side, int left, int top) {
    const bool sender = side == QLatin1String("PA");
    caption(sheet,
            sender ? QStringLiteral("Paletten - Absender -") : QString::fromUtf8("Paletten - Empfängers -"),
            {left, top}, true);
    const int heads = top + 18;
    const int xs[] = {left + 96, left + 146, left + 214};
    caption(sheet, QStringLiteral("Art"), {left, heads});
    caption(sheet, QStringLiteral("Anzahl"), {xs[0], heads});
    caption(sheet, QStringLiteral("Kein Tausch"), {xs[1], heads});
    caption(sheet, QStringLiteral("Tausch"), {xs[2], heads});
    const int first = heads + 18;
    caption(sheet, QStringLiteral("Euro-Palette"), {left, first + 3});
    caption(sheet, QStringLiteral("Gitterbox-Palette"), {left, first + linePitch + 3});
    for (int row = 1; row <= palletRows; ++row) {
        const int y = first + linePitch * (row - 1);
        if (row > 2) fieldEdit(sheet, palletField(side, 0, row - 2), {left, y});
        for (int c = 1; c <= 3; ++c)
            fieldEdit(sheet, palletField(side, c, row), {xs[c - 1], y});
    }
    const int confirm = first + linePitch * palletRows + 4;
    captionedColumn(sheet,
                    sender ? QString::fromUtf8("Bestätigung des Empfägers / Datum / Unterschrift")
                           : QString::fromUtf8("Bestätigung des Fahrers / Datum / Unterschrift"),
                    {left, confirm}, {palletField(side, 4, 1), palletField(side, 4, 2)}, false);
}

} // namespace dvl::roadwaybill
