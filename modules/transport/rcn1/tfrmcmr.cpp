/*
 * Builds the entry form of a CMR note as a fixed-size sheet inside a scroll box and binds its
 * edits and check boxes to the note's fields by name. The constructor works from top to bottom
 * with running y positions: a box returns its lower edge and the next one starts from there, so a
 * change in height moves what follows. groupBox(), lines() and fieldEdit() create the parts.
 * edit(), permitBox() and tabOrder() find them again afterwards through the binder and Qt's focus
 * chain.
 */
#include "tfrmcmr.h"

#include "cmrtables.h"
#include "db/fieldnames.h"
#include "tfrmrcn1folg.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

namespace dvl::rcn1 {
namespace {

using db::fieldRun;

// The on-screen copy of the form, in pixels of the sheet widget.
constexpr int SheetWidth = 900;
// Fixed, not computed from the content. With the present boxes the permit line starts at y = 1204
// and its edit ends at 1225, which leaves 25 pixels: room for one more line of 23, but not for
// two.
constexpr int SheetHeight = 1250;
constexpr int Left = 10;
constexpr int Right = 460;
// Right + ColumnWidth = 460 + 430 = 890, so the right column ends at the same margin of 10 as the
// full-width rules. The gap between the columns is 20.
constexpr int ColumnWidth = 430;
constexpr int FullWidth = SheetWidth - 2 * Left;
constexpr int EditHeight = 21;
constexpr int LinePitch = 23;
constexpr int FirstLine = 20; ///< below the group box's title
constexpr int BoxBottom = 6;

/// Height of a group box of that many lines.
constexpr int boxHeight(int lines) {
    // Five lines give 20 + 5 * 23 + 6 = 141 pixels, two lines give 72.
    return FirstLine + lines * LinePitch + BoxBottom;
}

QFont arial(int pixels, bool bold = false) {
    return ui::formFont(QStringLiteral("Arial"), pixels, bold);
}

/// A caption's width in its font, with room for the label's frame.
int captionWidth(const QFont &font, const QString &text) {
    // The font must be the one the label is drawn with, since the measured width is also used to
    // place the edit that follows.
    return QFontMetrics(font).horizontalAdvance(text) + 6;
}

/// The ellipse of the form's title with "C M R" in it.
class CmrEllipse : public QWidget {
public:
    explicit CmrEllipse(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Shape1")); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        // The inset keeps the two-pixel pen inside the widget; on the bare rect() the outer half
        // of the stroke would be clipped.
        p.drawEllipse(rect().adjusted(2, 2, -2, -2));
        p.setFont(arial(24, true));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("C M R"));
    }
};

/// A dividing line across the sheet.
void rule(QWidget *sheet, int y) {
    // The sheet is the parent and deletes the line, so the pointer need not be kept.
    auto *line = new QFrame(sheet);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(Left, y, FullWidth, 3);
}

} // namespace

TfrmCMR::TfrmCMR(module::ModuleContext &context) : EntryWindow(context) {
    setObjectName(QStringLiteral("frmCMR"));
    ScrollBox1 = ui::addScrollBox(this);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {SheetWidth, SheetHeight});
    const QFont captionFont = arial(11);
    auto column = [](const char *stem, int first, int last) {
        return fieldRun(QString::fromLatin1(stem), first, last);
    };
    // Makes a group box just high enough for its fields and returns its lower edge without a gap;
    // callers add their own spacing. For box 1 that is 10 + 141 = 151, so the rule lies at 153 and
    // boxes 2 and 16 start at 159.
    auto box = [&](const char *title, const QStringList &fields, int x, int y,
                   const QStringList &captions = {}) {
        QGroupBox *b =
            groupBox(sheet, QString::fromUtf8(title), {x, y, ColumnWidth, boxHeight(int(fields.size()))});
        lines(b, fields, captions);
        return y + b->height();
    };

    // The head: sender on the left, the titles and the ellipse on the right.
    int left = box("1. Absender (Name, Anschrift, Land)", column("C1_", 1, 5), Left, 10);
    const QFont title = arial(17, true);
    const QFont subtitle = arial(14, true);
    ui::addFormText(sheet, QStringLiteral("INTERNATIONALER"), {Right + 10, 18, 220, 22}, title);
    ui::addFormText(sheet, QStringLiteral("FRACHTBRIEF"), {Right + 10, 42, 220, 22}, title);
    ui::addFormText(sheet, QStringLiteral("LETTRE DE VOITURE"), {Right + 10, 78, 220, 20}, subtitle);
    ui::addFormText(sheet, QStringLiteral("INTERNATIONAL"), {Right + 10, 100, 220, 20}, subtitle);
    (new CmrEllipse(sheet))->setGeometry(Right + 250, 34, 170, 76);
    rule(sheet, left + 2);

    // Boxes 2 to 5 on the left, 16 to 18 on the right, in reading order.
    const int top = left + 8;
    // The columns grow independently. The left one runs 304, 380, 479, 578 after boxes 2 to 5, the
    // right one 304, 449, 594 after boxes 16 to 18. Creation alternates between them because Qt
    // appends new widgets to the focus chain, so the order of these calls is also the order of
    // Tab.
    left = box("2. Empfänger (Name, Anschrift, Land)", column("C2_", 1, 5), Left, top) + 4;
    int right = box("16. Frachtführer (Name, Anschrift, Land)", column("C16_", 1, 5), Right, top) + 4;
    left = box("3. Auslieferungsort des Gutes", column("C3_", 1, 2), Left, left,
               {QStringLiteral("Ort"), QStringLiteral("Land")}) +
           4;
    right = box("17. Nachfolgende Frachtführer", column("C17_", 1, 5), Right, right) + 4;
    left = box("4. Ort und Tag der Übernahme des Gutes", column("C4_", 1, 3), Left, left,
               {QStringLiteral("Ort"), QStringLiteral("Land"), QStringLiteral("Datum")}) +
           4;
    right = box("18. Vorbehalte und Bemerkungen der Frachtführer", column("C18_", 1, 5), Right, right) + 4;
    left = box("5. Beigefügte Dokumente", column("C5_", 1, 3), Left, left) + 4;
    // The longer column decides where the full-width part begins, here the right one with 594;
    // taking one side alone could let the grid cover the other.
    int y = qMax(left, right);
    rule(sheet, y);
    y += 6;

    // Boxes 6 to 12: the goods positions.
    // The navigator's buttons take no focus: from the keyboard, Insert in the
    // grid adds a position and Enter opens the current one.
    m_items = new module::PositionEditor(*positions(), this, positionFields(),
                                         {.enterEdits = true, .insertKeyAdds = true});
    DBGrid1 = m_items->makeGrid(
        sheet, {Left, y, FullWidth, 180},
        {{.FieldName = QStringLiteral("Pos"), .Title = QStringLiteral("Pos.")},
         {.FieldName = QStringLiteral("C6"),
          .Title = QStringLiteral("Kennz. u. Nr.; Anzahl Packst.; Art der Verp.; Bezeichnung des Gutes")},
         {.FieldName = QStringLiteral("C7"), .Title = QStringLiteral("Anz. Packst.")},
         {.FieldName = QStringLiteral("C8"), .Title = QStringLiteral("Art d. Verp.")},
         {.FieldName = QStringLiteral("C9"), .Title = QStringLiteral("Bez. des Gutes")},
         {.FieldName = QStringLiteral("C10"), .Title = QStringLiteral("Stat.-Nr.")},
         {.FieldName = QStringLiteral("C11"), .Title = QStringLiteral("Brutto (kg)")},
         {.FieldName = QStringLiteral("C12"), .Title = QString::fromUtf8("Umfang m³")}});
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid's 180 pixels and a gap of 4.
    y += 184;
    DBNavigator1 = m_items->makeNavigator(sheet, {Left, y, 245, 25});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    m_items->setItemWindow(
        [](db::Table &table, QWidget *parent) { return std::make_unique<TfrmRcn1FOLG>(table, parent); });
    y += 30;
    rule(sheet, y);
    y += 6;

    // The dangerous-goods line, without a box.
    int x = Left + 4;
    // The first entry spells out std::pair so that the element type can be deduced; the bare
    // braces after it then convert to the same pair of C strings.
    for (const auto &[caption, field] : {std::pair{"Bez.  s.Nr.9", "CKLA"},
                                         {"Gefahrzettelmuster-Nr.", "CZIF"},
                                         {"UN- Nummer", "CBUC"},
                                         {"Verp.-Gruppe", "CADR"}}) {
        const QString text = QString::fromUtf8(caption);
        const int w = captionWidth(captionFont, text);
        ui::addFormText(sheet, text, {x, y + 3, w, 16}, captionFont);
        // The edit's width comes from the form builder, so the next caption is placed from the
        // finished edit. right() is the last pixel inside the edit, hence 16 leaves 15 free pixels
        // between them.
        x = fieldEdit(sheet, QString::fromLatin1(field), {x + w + 2, y})->geometry().right() + 16;
    }
    y += EditHeight + 6;
    rule(sheet, y);
    y += 6;

    // Boxes 13, 15, 20, 21 and 27.
    y = box("13. Anweisungen des Absenders", column("C13_", 1, 4), Left, y) + 4;
    left = box("15. Frachtzahlungsanweisungen", column("C15_", 1, 2), Left, y,
               {QStringLiteral("Frei"), QStringLiteral("Unfrei")});
    right = box("20. Besondere Vereinbarungen", column("C20_", 1, 2), Right, y);
    y = qMax(left, right) + 4;

    QGroupBox *b21 =
        groupBox(sheet, QStringLiteral("21. Ausgefertigt"), {Left, y, ColumnWidth, boxHeight(1)});
    // From here x counts from the left edge of box 21, no longer from the sheet, because the
    // captions and edits are children of that box.
    x = 8;
    for (const auto &[caption, field] : {std::pair{"in", "C21_1"}, {"am", "C21_2"}}) {
        const QString text = QString::fromLatin1(caption);
        const int w = captionWidth(captionFont, text);
        ui::addFormText(b21, text, {x, FirstLine + 3, w, 16}, captionFont);
        x = fieldEdit(b21, QString::fromLatin1(field), {x + w + 2, FirstLine})->geometry().right() + 16;
    }
    y += b21->height() + 4;

    const QString vehicleCaptions[] = {QStringLiteral("Kfz"), QString::fromUtf8("Anhänger")};
    int rowCaption = 0;
    // Both rows share the wider caption's width, so that their edits stand exactly below one
    // another.
    for (const QString &c : vehicleCaptions)
        rowCaption = qMax(rowCaption, captionWidth(captionFont, c));
    // The extra 18 pixels make room for the row of column heads above the two lines: 72 + 18 = 90.
    QGroupBox *b27 = groupBox(sheet, QStringLiteral("27."), {Left, y, ColumnWidth, boxHeight(2) + 18});
    const int numberX = 8 + rowCaption + 4;
    // 14 is the size of C27_1 and C27_3 in rcn1Table(); if those fields grow, this must follow or
    // the payload column will overlap the number edits.
    const int payloadX = numberX + ui::editWidth(14) + 12;
    ui::addFormText(
        b27, QStringLiteral("Amtl. Kennzeichen"),
        {numberX, FirstLine - 2, captionWidth(captionFont, QStringLiteral("Amtl. Kennzeichen")), 16},
        captionFont);
    ui::addFormText(
        b27, QStringLiteral("Nutzlast in kg"),
        {payloadX, FirstLine - 2, captionWidth(captionFont, QStringLiteral("Nutzlast in kg")), 16},
        captionFont);
    for (int row = 0; row < 2; ++row) {
        // Odd field numbers are the plates and even ones the payloads: row 0 holds C27_1 and C27_2
        // at y = 38, row 1 holds C27_3 and C27_4 at y = 61.
        const int lineY = FirstLine + 18 + row * LinePitch;
        ui::addFormText(b27, vehicleCaptions[row], {8, lineY + 3, rowCaption, 16}, captionFont);
        fieldEdit(b27, QStringLiteral("C27_%1").arg(2 * row + 1), {numberX, lineY});
        fieldEdit(b27, QStringLiteral("C27_%1").arg(2 * row + 2), {payloadX, lineY});
    }
    y += b27->height() + 4;
    rule(sheet, y);
    y += 6;

    // The permit line, without a box: the permit number and its four kinds.
    const QString permitCaption = QStringLiteral("Benutzte Gen.-Nr.");
    const int w = captionWidth(captionFont, permitCaption);
    ui::addFormText(sheet, permitCaption, {Left + 4, y + 3, w, 16}, captionFont);
    x = fieldEdit(sheet, QStringLiteral("GENNR"), {Left + 4 + w + 2, y})->geometry().right() + 24;
    const char *permitCaptions[] = {"National", "Bilateral", "EG", "CEMT"};
    // The captions are matched to permitFields() by index, as are the cross positions in
    // cmrpages.cpp. A new or moved permit needs all three lists changed together, since the loop
    // bound comes from permitFields() alone.
    for (int i = 0; i < permitFields().size(); ++i) {
        QCheckBox *c = addCheckBox(
            sheet, permitFields()[i], QString::fromLatin1(permitCaptions[i]), {x, y, 0, EditHeight},
            {.checked = QStringLiteral("J"), .unchecked = QStringLiteral("N"), .caseExact = true});
        c->setFont(captionFont);
        // The box was created with width 0. The size hint depends on the font, so the font has to
        // be set first, and x can advance only once the width is known.
        c->resize(c->sizeHint().width() + 4, EditHeight);
        x += c->width() + 18;
    }

    // The sheet is 1250 pixels high and the window 640, so about half the form is in view at a
    // time; the width leaves 24 pixels beside the sheet.
    setClientSizeCentred(SheetWidth + 24, 640);
    // The window opens at the top of the form, typing in the sender's first line.
    setStartField(QStringLiteral("C1_1"));
}

QGroupBox *TfrmCMR::groupBox(QWidget *sheet, const QString &title, const QRect &frame) {
    auto *box = new QGroupBox(title, sheet);
    box->setFont(arial(11));
    box->setGeometry(frame);
    return box;
}

// Puts one edit on each line and returns the y below the last one, 89 for three fields. The
// captions share one column as wide as the widest of them, and the width argument is its minimum.
// A field without a caption, as when the list is shorter than the fields, starts at the left edge
// instead.
int TfrmCMR::lines(QGroupBox *box, const QStringList &fields, const QStringList &captions, int width) {
    const QFont font = arial(11);
    for (const QString &c : captions)
        width = qMax(width, captionWidth(font, c));
    int y = FirstLine;
    for (int i = 0; i < fields.size(); ++i, y += LinePitch) {
        int x = 8;
        if (i < captions.size()) {
            ui::addFormText(box, captions[i], {x, y + 3, width, 16}, font);
            x += width + 4;
        }
        fieldEdit(box, fields[i], {x, y});
    }
    return y;
}

// The position is relative to the parent, which may be a group box or the sheet itself.
QLineEdit *TfrmCMR::fieldEdit(QWidget *parent, const QString &field, QPoint at) {
    return formBuilder(parent, {.editHeight = EditHeight}).edit(field, at);
}

// The const_cast lets this const getter call binder(). The cast to QLineEdit yields null when the
// field's control is of another class, so a permit field gives null here and its check box in
// permitBox().
QLineEdit *TfrmCMR::edit(const QString &field) const {
    return qobject_cast<QLineEdit *>(const_cast<TfrmCMR *>(this)->binder().control(field));
}

QCheckBox *TfrmCMR::permitBox(const QString &field) const {
    return qobject_cast<QCheckBox *>(const_cast<TfrmCMR *>(this)->binder().control(field));
}

// Follows Qt's own focus chain, which is a ring, from the sender's first line until it comes round
// again. The result is therefore the real Tab order, not a second list to maintain. The limit of
// 1000 entries bounds the length of the result.
QList<QWidget *> TfrmCMR::tabOrder() const {
    QList<QWidget *> order;
    QWidget *first = edit(QStringLiteral("C1_1"));
    QWidget *w = first;
    do {
        // The chain also holds labels, frames and widgets outside the sheet, which are left out
        // here. isVisibleTo(this) asks whether a widget would show once the window does, so the
        // list is also right before the window is opened.
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            ScrollBox1->widget()->isAncestorOf(w))
            order << w;
        w = w->nextInFocusChain();
    } while (w && w != first && order.size() < 1000);
    return order;
}

} // namespace dvl::rcn1
