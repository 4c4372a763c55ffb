/*
 * Lays out the application for a binding tariff ruling as two scrollable form sides and steers the
 * focus between them. The constructor creates the two pages, then has buildFront() and buildBack()
 * fill them through a Sheet, a helper that places boxes, texts and bound controls at pixel
 * positions. Controls are addressed by box number and running number through field(), and the
 * click boxes are also collected in DBCheckBox. Only after both sides are built does the
 * constructor mark the click boxes and attach the two focus handlers, since these need the
 * finished controls.
 */
#include "tfrmvzta.h"

#include "ui/clickbox.h"
#include "ui/focushop.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/pagecontrol.h"
#include "vztatable.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace dvl::tariffruling {

namespace {

// Both layouts end at x 712, which leaves a margin of 8: 8 + 704 for the full width and 364 + 348
// for the right column. The heights must cover the lowest item of each side: the closing note on
// the front ends at 1342, the last box on the back at 1176.
constexpr int SheetWidth = 720;
constexpr int FrontHeight = 1344;
constexpr int BackHeight = 1210;
constexpr int EditHeight = 20;
constexpr int Left = 8;    // left column and full-width boxes
constexpr int Right = 364; // right column of the front
constexpr int ColumnWidth = 348;
constexpr int FullWidth = 704;

QFont arial(int pixels, bool bold = false) {
    return ui::formFont(QStringLiteral("Arial"), pixels, bold);
}

} // namespace

/// Places the boxes, texts and bound controls of one side of the form.
class TfrmVZTA::Sheet {
public:
    // A Sheet is needed only while its side is being built. What has to last is kept in the
    // window, such as the click boxes that check() stores through w.
    Sheet(TfrmVZTA &window, QWidget *sheet)
        : w(window), page(sheet),
          form(window.formBuilder(sheet, {.measure = ui::sheetFormEdits, .editHeight = EditHeight})) {}

    /// A framed box with its bold heading and, beside it, its remark.
    void box(const QRect &frame, const QString &heading, const QString &remark = {}, int remarkAt = 0) {
        ui::addFormBox(page, heading, frame, arial(11, true));
        // The remark starts remarkAt pixels into the frame and stops 4 short of its right edge. In
        // a party box, 350 wide with the remark at 170, that leaves 176 pixels.
        if (!remark.isEmpty())
            caption(remark, frame.left() + remarkAt, frame.top() + 2, frame.width() - remarkAt - 4);
    }
    /// A caption of a field: blue.
    QLabel *caption(const QString &text, int x, int y, int width, int height = 16, int pixels = 11) {
        // The shift of 2 centres a caption of 16 pixels beside an edit of 20, so callers pass the
        // same y for both.
        return ui::addFormText(page, text, {x, y + 2, width, height}, arial(pixels), ui::formTitleColor());
    }
    /// A question or note of the form.
    QLabel *note(const QString &text, const QRect &geometry, int pixels = 11, bool bold = false) {
        return ui::addFormText(page, text, geometry, arial(pixels, bold));
    }
    QLineEdit *edit(const QString &field, int x, int y, int maxWidth = 0) {
        return form.fittedEdit(field, {x, y}, maxWidth);
    }
    /// Edits of the fields one under another.
    void lines(const QStringList &fields, int x, int y, int step) { form.column(fields, {x, y}, step); }
    /// A caption with its field beside it.
    QLineEdit *labelled(const QString &text, const QString &field, int x, int y, int captionWidth,
                        int maxWidth = 0) {
        // The caption ends 4 pixels before the field, so captionWidth is the distance from the
        // caption's left edge to the field's.
        caption(text, x, y, captionWidth - 4);
        return edit(field, x + captionWidth, y, maxWidth);
    }
    /// Year, month and day of a date, each part under its small caption.
    void date(const QString &text, int box, int first, int x, int y, int captionWidth) {
        // The edits start 12 below y, and the main caption is lowered with them. The part captions
        // pass y - 2 to cancel the shift in caption(), so they fill y to y + 12 and a date takes
        // 32 pixels in height.
        caption(text, x, y + 12, captionWidth - 4);
        const int at = x + captionWidth;
        const QStringList parts{QStringLiteral("Jahr"), QStringLiteral("Monat"), QStringLiteral("Tag")};
        const int offsets[] = {0, 50, 90};
        for (int i = 0; i < 3; ++i) {
            caption(parts[i], at + offsets[i], y - 2, 40, 12, 9);
            // A date takes three consecutive fields in the order year, month, day. With first = 3
            // it uses 3, 4 and 5, so the next free number in the box is 6.
            edit(field(box, first + i), at + offsets[i], y + 12);
        }
    }
    /// A check box of the form: a click box with a blue caption and the focus mark.
    ui::ClickBox *check(int number, const QString &field, const QString &text, int x, int y, int width) {
        ui::ClickBox *box = form.clickBox(field, text, {x, y, width, EditHeight});
        box->setFont(arial(11));
        // The number counts from 1 and is separate from the field's number. Each must be given
        // once: a repeated one would replace the earlier pointer, and a skipped one would leave a
        // gap for the loop in the constructor.
        w.DBCheckBox[number - 1] = box;
        return box;
    }

    TfrmVZTA &w;
    QWidget *page;
    ui::FormBuilder form;
};

TfrmVZTA::TfrmVZTA(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmVZTA"));
    // The two sides are chosen with buttons, 360 pixels wide each.
    PageControl1 = ui::addPageControl(
        this, {.tabWidth = 354, .tabHeight = 20, .look = ui::TabLook::GreyButtons, .pageFrame = false});
    const ui::SheetPageStyle side{.horizontalBar = false};
    // Built in the order a clerk fills the form in: that is the tab order.
    const ui::SheetPage front =
        ui::addSheetPage(PageControl1, QStringLiteral("Vorderseite"), {SheetWidth, FrontHeight}, side);
    const ui::SheetPage back =
        ui::addSheetPage(PageControl1, QStringLiteral("Rückseite"), {SheetWidth, BackHeight}, side);
    ScrollBox1 = front.scrollBox;
    ScrollBox2 = back.scrollBox;
    // Both pages exist before either is filled, but the front's controls are created first, so
    // they come first in the tab order.
    Sheet frontSide(*this, front.sheet);
    buildFront(frontSide);
    Sheet backSide(*this, back.sheet);
    buildBack(backSide);

    // Every entry is dereferenced, so both sides must be built by now. Together they hand out the
    // numbers 1 to 21.
    for (ui::ClickBox *box : DBCheckBox)
        box->markFocus(ui::buttonFaceBlue());

    // The last line of box 8 is the last input on the front, and the last line of box 14 the last
    // on the back. Leaving them is where entry passes to the other side.
    ui::onFocusLeave(edit(field(8, 23)), [this] { DBEdit59Exit(); });
    ui::onFocusLeave(edit(field(14, 15)), [this] { DBEdit117Exit(); });
    // The window is wider than the 720 pixels of a sheet but much lower than either side, so the
    // sides scroll vertically and do without a horizontal bar.
    setClientSizeCentred(748, 605);
    // Entry starts with the applicant in box 1; box 0 beside it is for the customs office.
    setStartField(field(1, 1));
}

void TfrmVZTA::buildFront(Sheet &s) {
    QLabel *heading = s.note(QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), {Left, 6, FullWidth, 18}, 13, true);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading = s.note(QStringLiteral("ANTRAG AUF ERTEILUNG EINER VERBINDLICHEN ZOLLTARIFAUSKUNFT"),
                     {Left, 24, FullWidth, 18}, 13, true);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    s.note(QStringLiteral("(VSF ZT 04 15 Abs. 1)"), {Left, 44, 200, 16});
    // Shares its row with the note before it: that one ends at x 208, while this text is centred
    // over the full width.
    s.note(QStringLiteral("(VZTA)"), {Left, 44, FullWidth, 16}, 11, true)->setAlignment(Qt::AlignHCenter);

    // Box 1, the applicant, and beside it the customs office's box 0.
    auto party = [&s](int box, int top, const QString &heading, const QString &remark) {
        // Boxes 1 to 3 have the same layout and numbering: fields 1 to 3 are the address lines, 4
        // the telephone, 5 the fax and 6 the identification number. The lines end at top + 82,
        // just above the telephone row at top + 88.
        s.box({Left, top, 350, 156}, heading, remark, 170);
        s.lines(fields(box, 1, 3), Left + 6, top + 20, 21);
        s.labelled(QStringLiteral("Telefon-Nr.:"), field(box, 4), Left + 6, top + 88, 110);
        s.labelled(QStringLiteral("Fax-Nr.:"), field(box, 5), Left + 6, top + 109, 110);
        s.labelled(QStringLiteral("Zollidentifikations-Nr.:"), field(box, 6), Left + 6, top + 130, 150);
    };
    party(1, 64, QStringLiteral("1. Antragsteller"), QStringLiteral("(Name und Anschrift)"));

    // In the right column, y is the top of the current box and is set anew for each. Box 0 is as
    // high as boxes 1 and 2 with their gap, 156 + 4 + 156 = 316, so the boxes below line up on
    // both sides.
    const int x0 = Right + 6;
    int y = 64;
    s.box({Right, y, ColumnWidth, 316}, QStringLiteral("Für Eintragungen der Zollbehörden"));
    s.labelled(QStringLiteral("Registriernummer:"), field(0, 1), x0, y + 24, 134);
    s.labelled(QStringLiteral("Ort der Antragstellung:"), field(0, 2), x0, y + 50, 134);
    s.date(QStringLiteral("Eingangsdatum:"), 0, 3, x0, y + 76, 134);
    s.caption(QStringLiteral("Sprache, in der der VZTA-Antrag gestellt wurde:"), x0, y + 116, 200, 28);
    s.edit(field(0, 6), x0 + 210, y + 120);
    s.caption(QStringLiteral("Als Bild erfassen:"), x0, y + 154, 100);
    s.check(1, field(0, 7), QStringLiteral("Ja"), x0 + 104, y + 154, 44);
    s.labelled(QStringLiteral("Anzahl:"), field(0, 8), x0 + 154, y + 154, 48, 60);
    s.check(2, field(0, 9), QStringLiteral("Nein"), x0 + 270, y + 154, 60);
    s.date(QStringLiteral("Datum der Erteilung:"), 0, 10, x0, y + 182, 134);
    s.labelled(QStringLiteral("Zuständiger Beamter:"), field(0, 13), x0, y + 222, 134);
    Label20 = s.caption(QStringLiteral("Warenmuster zurückgesandt:"), x0, y + 250, 150);
    Label20->setObjectName(QStringLiteral("Label20"));
    // The click box has no text of its own because its caption stands to its left; Label20 is
    // handed to it as its caption instead. Its number 21 follows those of the back, although it is
    // built here.
    s.check(21, field(0, 14), QString(), x0 + 156, y + 250, 20)->setCaptionLabel(Label20);

    party(2, 224, QStringLiteral("2. Berechtigter"), QStringLiteral("(Name und Anschrift) (vertraulich)"));
    party(3, 384, QStringLiteral("3. Zollagent oder Vertreter"), QString());

    y = 384;
    s.box({Right, y, ColumnWidth, 156}, QStringLiteral("4. Neuerteilung einer VZTA"));
    s.labelled(QStringLiteral("VZTA-Nummer:"), field(4, 1), x0, y + 24, 120);
    s.date(QStringLiteral("gültig seit:"), 4, 2, x0, y + 52, 120);
    s.labelled(QStringLiteral("Nomenklatur-Code:"), field(4, 5), x0, y + 96, 120);

    // Box 5 on the left, boxes 6 and 7 on the right.
    y = 544;
    s.box({Left, y, 350, 158}, QStringLiteral("5. Zollnomenklatur"));
    s.note(QStringLiteral("In welche Nomenklatur soll die Ware eingereiht werden?"),
           {Left + 6, y + 18, 338, 28});
    const QStringList nomenclatures{QStringLiteral("Harmonisiertes System (HS)"),
                                    QStringLiteral("Kombinierte Nomenklatur (KN)"), QStringLiteral("Taric"),
                                    QStringLiteral("Ausfuhrerstattung"),
                                    QStringLiteral("Sonstige (Bitte angeben)")};
    // Click boxes 3 to 7 belong to fields 1 to 5 of box 5. The last is narrower, 164 instead of
    // 220, so that it ends at x 178 before the free text edit at 184 in the same row.
    for (int i = 0; i < nomenclatures.size(); ++i)
        s.check(3 + i, field(5, 1 + i), nomenclatures[i], Left + 6, y + 48 + 21 * i, i == 4 ? 164 : 220);
    s.edit(field(5, 6), Left + 176, y + 48 + 21 * 4);

    s.box({Right, y, ColumnWidth, 76}, QStringLiteral("6. Art des Handelsgeschäfts"));
    s.note(QStringLiteral("Bezieht sich dieser Antrag auf eine tatsächlich geplante Einfuhr bzw. Ausfuhr?"),
           {x0, y + 18, 336, 28});
    // "Ja" and "Nein" are two fields of their own, not one value; the other yes and no questions
    // are built the same way.
    s.check(8, field(6, 1), QStringLiteral("Ja"), x0, y + 50, 50);
    s.check(9, field(6, 2), QStringLiteral("Nein"), x0 + 80, y + 50, 60);

    y = 624;
    s.box({Right, y, ColumnWidth, 78}, QStringLiteral("7. Einreihungsvorschlag"));
    s.note(QStringLiteral("In welcher Tarifposition sollte die Ware Ihrer Meinung nach eingereiht werden?"),
           {x0, y + 18, 336, 28});
    s.labelled(QStringLiteral("Nomenklatur-Code:"), field(7, 1), x0, y + 50, 120);

    // Box 8 over the whole width, then the note on the signature.
    y = 706;
    s.box({Left, y, FullWidth, 578}, QStringLiteral("8. Warenbeschreibung"));
    s.note(QStringLiteral(
               "Erforderlichenfalls die genaue Zusammensetzung der Ware, die angewandten "
               "Untersuchungsmethoden, das Herstellungsverfahren, den Wert einschließlich der Bestandteile, "
               "den Verwendungszweck der Ware und die handelsübliche Bezeichnung sowie gegebenenefalls die"),
           {Left + 6, y + 18, FullWidth - 12, 42});
    s.note(QStringLiteral("Aufmachung für den Einzelverkauf bei Warenzusammenstellungen angeben (Bitte ein "
                          "gesondertes Blatt benutzen, falls dieses Feld nicht ausreicht)."),
           {Left + 6, y + 60, FullWidth - 12, 28});
    s.lines(fields(8, 1, 23), Left + 6, y + 90, 21);

    y = 1288;
    s.note(QStringLiteral("Wichtiger Hinweis"), {Left, y, FullWidth, 14}, 11, true);
    s.note(
        QStringLiteral("Mit seiner Unterschrift übernimmt der antragsteller die Haftung für die Richtigkeit "
                       "und Vollständigkeit der angaben auf diesem Vordruck und den ggf. beigefügten "
                       "Zusatzblättern. Der Antragsteller erklärt"),
        {Left, y + 14, FullWidth, 26}, 10);
    s.note(
        QStringLiteral("sich damit einverstanden, dass diese Angaben zu etwaige Fotos in einer Datenbank der "
                       "Europäischen Kommision gespeichert werden."),
        {Left, y + 40, FullWidth, 14}, 10);
}

void TfrmVZTA::buildBack(Sheet &s) {
    const int x = Left + 6;
    s.note(QStringLiteral("(VSF ZT 04 15 Abs. 1)"), {Left, 6, 200, 16});

    int y = 26;
    s.box({Left, y, FullWidth, 146}, QStringLiteral("9. Handelsbezeichnung und zusätzliche Angaben (*)"),
          QStringLiteral("(vertraulich)"), 360);
    // Six lines, set as closely as the edits are high, end at 166 inside a box that ends at 172.
    s.lines(fields(9, 1, 6), x, y + 20, 20);

    y = 176;
    s.box({Left, y, FullWidth, 122}, QStringLiteral("10. Warenmuster usw."));
    s.note(
        QStringLiteral("Welche Unterlagen haben Sie Ihrem Antrag beigefügt? (Zutreffendes bitte ankreuzen)"),
        {x, y + 18, FullWidth - 12, 16});
    const QStringList enclosures{QStringLiteral("Warenbeschreibung"), QStringLiteral("Broschüren"),
                                 QStringLiteral("Fotos"), QStringLiteral("Warennummer"),
                                 QStringLiteral("Sonstiges")};
    // Numbers 10 to 14 go with fields 1 to 5. At a step of 138 the fifth click box ends at 14 + 4
    // * 138 + 134 = 700, still inside the frame.
    for (int i = 0; i < enclosures.size(); ++i)
        s.check(10 + i, field(10, 1 + i), enclosures[i], x + 138 * i, y + 38, 134);
    s.note(QStringLiteral("Sollen die Warenmuster zurückgesandt werden?"), {x, y + 64, 300, 16});
    s.check(15, field(10, 6), QStringLiteral("Ja"), x + 306, y + 62, 50);
    s.check(16, field(10, 7), QStringLiteral("Nein"), x + 366, y + 62, 60);
    s.note(QStringLiteral(
               "Bestimmte den Zollbehörden entstandene Kosten für Analysen, Sachverständigengutachten "
               "für Warenmuster oder die Rücksendung dieser Muster können dem antragsteller in "
               "Rechnung gestellt werden."),
           {x, y + 86, FullWidth - 12, 30}, 10);

    // Boxes 11 and 12: a question, "Ja" and "Nein", then two columns of details.
    auto question = [&](int box, int number, int top, int height, const QString &heading, const QString &text,
                        const QString &ifYes) {
        // The two answers take fields 1 and 2 of the box and the click box numbers number and
        // number + 1, so box 11 uses 17 and 18 and box 12 uses 19 and 20. The details that follow
        // therefore start at field 3.
        s.box({Left, top, FullWidth, height}, heading);
        s.note(text, {x, top + 18, FullWidth - 12, 28});
        s.check(number, field(box, 1), QStringLiteral("Ja"), x, top + 46, 50);
        s.check(number + 1, field(box, 2), QStringLiteral("Nein"), x + 60, top + 46, 60);
        s.note(ifYes, {x + 140, top + 48, FullWidth - 152, 16});
    };
    y = 302;
    question(11, 17, y, 244, QStringLiteral("11. Andere bereits erhaltene oder beantragte (*) VZTA"),
             QStringLiteral("Haben Sie bei einer anderen Zollstelle oder einem anderen Mitgliedstaat bereits "
                            "eine VZTA für eine gleiche oder gleichartige Ware beantragt oder erhalten?"),
             QStringLiteral("Falls ja, bitte machen Sie Angaben zu folgenden Punkten und fügen Sie eine "
                            "Ablichtung der VZTA bei:"));
    // Each column takes ten fields, two of its entries being dates with three fields each: 3 to 12
    // on the left, 13 to 22 on the right. The left column is completed first, which also makes it
    // first in the tab order.
    for (const auto &[first, cx] : {std::pair{3, x}, std::pair{13, Left + 358}}) {
        const int top = y + 70;
        s.labelled(QStringLiteral("Land der Antragstellung:"), field(11, first), cx, top, 162);
        s.labelled(QStringLiteral("Ort der Antragstellung:"), field(11, first + 1), cx, top + 22, 162);
        s.date(QStringLiteral("Datum der Antragstellung:"), 11, first + 2, cx, top + 44, 162);
        s.labelled(QStringLiteral("VZTA-Nummer:"), field(11, first + 5), cx, top + 86, 162);
        s.date(QStringLiteral("Beginn der Gültigkeitsdauer:"), 11, first + 6, cx, top + 108, 162);
        s.labelled(QStringLiteral("Nomenklatur-Code"), field(11, first + 9), cx, top + 150, 162);
    }

    y = 550;
    question(
        12, 19, y, 180, QStringLiteral("12. Anderen Berechtigten erteilte VZTA (*)"),
        QStringLiteral("Ist Ihnen bekannt, ob anderen Berechtigten für eine gleiche oder gleichartige Ware "
                       "bereits eine VZTA erteilt worden ist?"),
        QStringLiteral("Falls ja, bitte machen Sie Angaben zu folgenden Punkten:"));
    // Here a column has one date and so six fields: 3 to 8 on the left, 9 to 14 on the right.
    for (const auto &[first, cx] : {std::pair{3, x}, std::pair{9, Left + 358}}) {
        const int top = y + 70, width = 156;
        // This caption is too long for one line beside its field, so it gets a smaller font, a
        // height of 26 and a start 4 pixels higher.
        s.caption(QStringLiteral("Land, in dem die VZTA erteilt wurde:"), cx, top - 4, 176, 26, 10);
        s.edit(field(12, first), cx + 182, top, width);
        s.labelled(QStringLiteral("VZTA-Nummer:"), field(12, first + 1), cx, top + 22, 182, width);
        s.date(QStringLiteral("Beginn der Gültigkeitsdauer:"), 12, first + 2, cx, top + 44, 182);
        s.labelled(QStringLiteral("Nomenklatur-Code"), field(12, first + 5), cx, top + 86, 182, width);
    }

    y = 734;
    s.box({Left, y, FullWidth, 112}, QStringLiteral("13. Datum und Unterschrift"));
    s.labelled(QStringLiteral("Ihr Zeichen:"), field(13, 1), x, y + 24, 100);
    // The date takes fields 2 to 4, so the signature below is field 5. Its edits end at y + 82, 4
    // pixels above that row.
    s.date(QStringLiteral("Datum:"), 13, 2, x, y + 50, 100);
    s.labelled(QStringLiteral("Unterschrift:"), field(13, 5), x, y + 86, 100);

    y = 850;
    s.box({Left, y, FullWidth, 326}, QStringLiteral("Für Eintragungen der Zollbehörden:"));
    s.lines(fields(14, 1, 15), x, y + 20, 20);
}

// Leads from the last line of box 8 on the front to the first line of box 9 on the back. The edit
// named as the one being left must be the edit to which the constructor attaches this handler.
void TfrmVZTA::DBEdit59Exit() {
    ui::focusOnNextPage(PageControl1, edit(field(8, 23)), edit(field(9, 1)));
}

// Closes the circle: after the last line of the back, entry goes on at box 1 on the front, the
// same field the window starts with.
void TfrmVZTA::DBEdit117Exit() {
    ui::focusOnNextPage(PageControl1, edit(field(14, 15)), edit(field(1, 1)));
}

} // namespace dvl::tariffruling
