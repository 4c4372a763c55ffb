#include "tfrmnonprefsupplier.h"

#include "nonprefsupplierdata.h"
#include "ui/focushop.h"
#include "ui/focusmark.h"
#include "ui/scrollbox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace dvl::nonprefsupplier {
namespace {

// Powers of two, so that styles combine with `|` and are tested with `&`: `Bold | Centre` is 5,
// `Wrap | Centre` is 12. A new style needs the next free bit, 16.
enum Style { Plain = 0, Bold = 1, Underline = 2, Centre = 4, Wrap = 8 };

// Texts and edits start 10 pixels from the left, and `w` in the constructor leaves the same margin
// on the right.
constexpr int FormWidth = 770;
// Has to cover the lowest item: the text under the signatory lines starts at 782 and is 32 high,
// so it ends at 814. Anything placed below 840 would be cut off.
constexpr int FormHeight = 840;
constexpr int EditHeight = 21;
// Two more than `EditHeight`, which leaves a gap of 2 pixels between edits stacked one under
// another.
constexpr int LineStep = 23;

/// A text of the form; `larger` points above the window's font.
QLabel *text(QWidget *parent, const QString &caption, const QRect &geometry, int style = Plain,
             int larger = 0) {
    auto *label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    QFont font = label->font();
    if (larger) font.setPointSize(font.pointSize() + larger);
    font.setBold(style & Bold);
    font.setUnderline(style & Underline);
    label->setFont(font);
    // A wrapped text begins at the top of its place.
    label->setAlignment((style & Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                        (style & Wrap ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(style & Wrap);
    return label;
}

} // namespace

// Qt calls this for a click or the space key, where the default would toggle. A checked box is
// left alone, so the user clears it only by choosing the other one. `setChecked(false)` from code
// does not pass through here and still unchecks.
void KumulierungBox::nextCheckState() {
    if (!isChecked()) setChecked(true);
}

// Sections are created from top to bottom. Qt's default tab order follows creation, so moving a
// block in the code can also change the way the focus travels.
Tfrmnonprefsupplier::Tfrmnonprefsupplier(module::ModuleContext &context) : EntryWindow(context) {
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    ScrollBox1 = ui::addVerticalScrollBox(this);
    // Has no parent until `setWidget` below hands it to the scroll box, which then owns it
    // together with everything placed on it.
    auto *form = new QWidget;
    form->setFixedSize(FormWidth, FormHeight);
    // 770 - 20 = 750, which is also the sum of the four column widths in the table head (250 + 200
    // + 150 + 150).
    const int w = FormWidth - 20;

    // 1. Title.
    text(form, QStringLiteral("Langzeit-Lieferantenerklärung für Waren"), {10, 8, w, 22}, Bold | Centre, 2);
    text(form, QStringLiteral("ohne Präferenzursprungseigenschaft"), {10, 30, w, 22},
         Bold | Underline | Centre, 2);
    text(form, QStringLiteral("nach der Verordnung (EG) Nr. 1207 / 2001"), {10, 56, w, 18}, Centre);
    text(form, QStringLiteral("Erklärung"), {10, 80, w, 20}, Bold | Centre);

    // 2. The customer.
    text(form,
         QStringLiteral(
             "Der Unterzeichner, Lieferant der in dem beigefügten Papier aufgeführten Waren, die regelmäßig"),
         {10, 110, w, 18});
    text(form, QStringLiteral("geliefert werden an"), {10, 132, 110, EditHeight});
    Firma = addEdit(form, QStringLiteral("Firma"), {125, 132, 360, EditHeight});
    text(form, QStringLiteral("1)"), {490, 132, 15, EditHeight});
    text(form, QStringLiteral(" erklärt:"), {505, 132, 80, EditHeight});

    // 3. Goods and the non-originating materials used for them.
    text(form, QStringLiteral("1."), {10, 162, 18, 18});
    text(form,
         QStringLiteral(
             "Die nachstehend Vormaterialien, ohne Präferenzursprungseigenschaft wurden in der Gemeinschaft "
             "zur Herstellung dieser Waren verwendet:"),
         {30, 162, w - 20, 32}, Wrap);
    // The head ends at 200 + 62 = 262, just above the first goods edit at 266. Its captions and
    // rules are children of the frame, so their positions count from the frame's corner and not
    // from the form's.
    auto *head = new QFrame(form);
    head->setFrameShape(QFrame::Box);
    head->setGeometry(10, 200, w, 62);
    struct Column {
        QString title;
        int left, width;
        int style;
    };
    // Each `left` is the sum of the widths before it: 0, 250, 450, 600. Changing one width means
    // moving the columns after it. The last title brings its own line breaks and therefore goes
    // without `Wrap`.
    const Column columns[] = {
        {QStringLiteral("Bezeichnung der gelieferten Waren"), 0, 250, Wrap | Centre},
        {QStringLiteral("Bezeichnung der verwendeten Vormaterialien ohne Ursprungseigenschaft"), 250, 200,
         Wrap | Centre},
        {QStringLiteral("Hs-Position der verwendeten Vormaterialien ohne Ursprungseigenschaft"), 450, 150,
         Wrap | Centre},
        {QStringLiteral("Wert der verwendeten \r\nVormaterialien ohne \r\nUrsprungseigenschaft"), 600, 150,
         Bold | Centre},
    };
    for (const Column &c : columns) {
        QString caption = c.title;
        caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // Replaces the alignment `text` has just set: the titles are centred in both directions,
        // while `Wrap` alone would have put them at the top.
        text(head, caption, {c.left + 3, 2, c.width - 6, 58}, c.style)->setAlignment(Qt::AlignCenter);
        // The first column needs no rule, as the frame's own border is its left edge. The others
        // get theirs at 250, 450 and 600.
        if (c.left > 0) {
            auto *rule = new QFrame(head);
            rule->setFrameShape(QFrame::VLine);
            rule->setGeometry(c.left, 0, 1, 62);
        }
    }
    // The edits sit at 266, 289, 312, 335 and 358. The last ends at 379, 5 pixels above the total
    // at 384, so another goods line would need everything below moved down.
    for (int line = 1; line <= GoodsLines; ++line)
        goods << addEdit(form, goodsField(line, 1), {10, 266 + LineStep * (line - 1), w, EditHeight});
    text(form, QStringLiteral("Gesamtwert:"), {530, 384, 75, EditHeight});
    F1_6 = addEdit(form, QStringLiteral("F1_6"), {610, 384, 100, EditHeight});

    // 4. Origin of the other materials.
    text(form, QStringLiteral("2."), {10, 418, 18, 18});
    text(form,
         QStringLiteral(
             "Alle anderen in der Gemeinschaft zur Herstellung dieser Waren verwendeten Warenhaben ihren "
             "Ursprung in"),
         {30, 418, w - 20, 18});
    F2_7 = addEdit(form, QStringLiteral("F2_7"), {30, 440, 250, EditHeight});
    text(form, QStringLiteral("und entsprechen den Ursprungsregel für den "), {290, 440, 300, EditHeight});
    text(form, QStringLiteral("Präferenzverkehr mit "), {30, 464, 120, EditHeight});
    F2_8 = addEdit(form, QStringLiteral("F2_8"), {150, 464, 400, EditHeight});

    // 5. Cumulation: two boxes on one field, "J" or "N".
    text(form, QStringLiteral("Der Unterzeichner erklärt außerdem"), {10, 500, 300, 18});
    DBCheckBox1 = new KumulierungBox(QStringLiteral("Kumulierung angewendet mit "), form);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setGeometry(30, 522, 175, EditHeight);
    // The two boxes mirror each other on `F2_9_1`: "J" means checked here and unchecked for
    // `DBCheckBox2`, and "N" the reverse. The value pairs have to stay opposite, or one field
    // value would show both boxes alike.
    bind(DBCheckBox1, QStringLiteral("F2_9_1"),
         {.checked = QStringLiteral("J"), .unchecked = QStringLiteral("N")});
    F2_9_2 = addEdit(form, QStringLiteral("F2_9_2"), {210, 522, 250, EditHeight});
    text(form, QStringLiteral("(Name des Landes/der Länder)"), {468, 522, 200, EditHeight});
    DBCheckBox2 = new KumulierungBox(QStringLiteral("Keine Kumulierung angewendet"), form);
    DBCheckBox2->setObjectName(QStringLiteral("DBCheckBox2"));
    DBCheckBox2->setGeometry(30, 546, 220, EditHeight);
    bind(DBCheckBox2, QStringLiteral("F2_9_1"),
         {.checked = QStringLiteral("N"), .unchecked = QStringLiteral("J")});
    ui::markFocus(DBCheckBox1);
    ui::markFocus(DBCheckBox2);

    // 6. Period of validity.
    text(form, QStringLiteral("Diese Erklärung gilt für alle weitern Sendungen dieser Waren im Zeitraum vom"),
         {10, 582, 440, EditHeight});
    F2_1 = addEdit(form, QStringLiteral("F2_1"), {452, 582, 95, EditHeight});
    text(form, QStringLiteral("bis"), {553, 582, 22, EditHeight});
    F2_2 = addEdit(form, QStringLiteral("F2_2"), {578, 582, 95, EditHeight});
    text(form, QStringLiteral("5)"), {680, 582, 20, EditHeight});

    // 7. Whom the signatory informs.
    text(form, QStringLiteral("Der Unterzeichner verpflichtet sich, "), {10, 616, 185, EditHeight});
    F2_3 = addEdit(form, QStringLiteral("F2_3"), {198, 616, 480, EditHeight});
    text(
        form,
        QStringLiteral(
            "umgehend zu Unterrichten, wenn diese Erklärung ihre Geltung verliert. Er verpflichtet sich, den "
            "Zollbehörden alle von Ihnen zusätzlich verlangten Belege zur Verfügung zu stellen."),
        {10, 640, w, 32}, Wrap);

    // 8. Signature block.
    F2_4_1 = addEdit(form, QStringLiteral("F2_4_1"), {10, 690, 100, EditHeight});
    F2_4_2 = addEdit(form, QStringLiteral("F2_4_2"), {10, 690 + LineStep, 100, EditHeight});
    text(form, QStringLiteral("Ort, Datum"), {10, 690 + 2 * LineStep, 100, 18});
    // The lines sit at 690, 713, 736 and 759. `F2_6` shares the last of these heights, and the
    // texts under both columns begin at 782.
    for (int line = 1; line <= 4; ++line)
        signatory << addEdit(form, QStringLiteral("F2_5_%1").arg(line),
                             {130, 690 + LineStep * (line - 1), 360, EditHeight});
    text(form, QStringLiteral("Name und Stellung in der Firma sowie deren Bezeichnung und Anschrift"),
         {130, 690 + 4 * LineStep, 360, 32}, Wrap);
    F2_6 = addEdit(form, QStringLiteral("F2_6"), {520, 690 + 3 * LineStep, 120, EditHeight});
    text(form, QStringLiteral("Unterschrift"), {520, 690 + 4 * LineStep, 120, 18});

    // Comes before any scrolling, because the scroll bar has no range to move in until the box has
    // its content.
    ScrollBox1->setWidget(form);
    ui::keepFocusInView(ScrollBox1);
    ui::onFocusEnter(Firma, [this] { scrollTo(0); });
    // Scrolled by 230, the edit at 616 appears 386 pixels below the top of the view, with the
    // first signature edit at 460, also inside the client height of 540.
    ui::onFocusEnter(F2_3, [this] { scrollTo(F2_3ScrollPosition); });
    setClientSizeCentred(800, 540);
}

// Qt limits the value to the bar's range, so a position past the end simply shows the end of the
// form.
void Tfrmnonprefsupplier::scrollTo(int position) {
    ScrollBox1->verticalScrollBar()->setValue(position);
}

// The base class goes first, so that the focus set here is the one that remains.
void Tfrmnonprefsupplier::FormActivate() {
    EntryWindow::FormActivate();
    Firma->setFocus(Qt::OtherFocusReason);
    // Also when Firma kept the focus: the form shows it from the top.
    scrollTo(0);
}

} // namespace dvl::nonprefsupplier
