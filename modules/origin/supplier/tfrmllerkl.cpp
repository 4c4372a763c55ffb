/*
 * Builds the declaration form in one constructor, from the title down to the signer's address. A
 * running y holds the top of the next line, and each section adds its own height to it, so a line
 * added or removed shifts what follows. Two flags of the variant choose the blocks that differ
 * between declarations. Controls sharing a line are made left to right, because each takes its x
 * from the finished geometry of the one before. The goods positions go through a PositionEditor,
 * which makes both the grid and its navigator. Sizing the form and setting the start control come
 * last, as they need the final y and the first edit.
 */
#include "tfrmllerkl.h"

#include "suppliermodule.h"
#include "tfrmllpos.h"
#include "ui/focusmark.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace dvl::supplier {
namespace {

constexpr int FormWidth = 760;
constexpr int Left = 20;
/// Edits as wide as their fields, no wider than the form; a field the
/// table does not hold shows thirty characters.
constexpr ui::EditMeasure Measure{.padding = 10, .missing = 30};

// The size is in pixels, not points, so the headings keep to the fixed line steps whatever the
// screen's resolution.
QFont arial(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// m_variant is a reference, so the variant handed in must outlive the window.
TfrmLLErkl::TfrmLLErkl(module::ModuleContext &context, const SupplierVariant &v)
    : EntryWindow(context), m_variant(v) {
    setObjectName(QStringLiteral("TfrmLLErkl"));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    setCentralWidget(ScrollBox1);
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("Form"));

    // The form flows down the page; y is the top of the next line.
    int y = 12;
    // The 10 by 16 rectangle is only a start: adjustSize fits the label to its caption and must
    // run after the font is set. Whatever stands to the right relies on that final width.
    auto text = [&](const QString &caption, int x, int top, const QFont &font = QFont()) {
        QLabel *label = addLabel(form, caption, {x, top, 10, 16});
        if (font != QFont()) label->setFont(font);
        label->adjustSize();
        return label;
    };
    ui::FormBuilder f = formBuilder(form, {.measure = Measure, .editHeight = 21});
    // Without a width the edit is fitted to its field, up to 720 pixels (760 less both margins).
    auto edit = [&](const QString &field, int x, int top, int width = 0) {
        return width > 0 ? f.edit(field, {x, top}, width)
                         : f.fittedEdit(field, {x, top}, FormWidth - 2 * Left);
    };
    // The place right of a control, and a footnote mark of the paper form there.
    auto after = [](QWidget *w) { return w->geometry().right() + 8; };
    // Returns the footnote's label, not the one passed in, so a following after() clears the
    // footnote too. A label at x 20 that is 100 wide has its right edge at 119: the footnote
    // starts at 123, four pixels closer than an edit would.
    auto mark = [&](QLabel *label, const QString &footnote) {
        return text(footnote, after(label) - 4, label->y());
    };
    // A box with shown = false is still created for its field but takes no visible room. That lets
    // several boxes share one top, and y is left for the caller to advance.
    auto check = [&](const QString &field, const QString &caption, int top, bool shown = true) {
        QCheckBox *box = addCheckBox(form, field, caption, {Left, top, 10, 20});
        box->adjustSize();
        box->setVisible(shown);
        ui::markFocus(box);
        return box;
    };
    // Reads y through the reference capture at the moment of the call, so y must be advanced after
    // the call, not before. The label spans the whole form, which makes the alignment centre on
    // the page.
    auto centred = [&](const QString &caption, const QFont &font) {
        QLabel *label = addLabel(form, caption, {0, y, FormWidth, 20});
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter);
        return label;
    };

    // Two title lines take 44 pixels, three take 66; the rest of the form moves down with them.
    for (const QString &line : v.titleLines) {
        centred(line, arial(17, true));
        y += 22;
    }
    centred(v.basis, arial(11, false));
    y += 26;
    centred(QStringLiteral("Erklärung"), arial(15, true));
    y += 32;

    // The goods: a line of their own in the single declaration, then the positions.
    if (v.hasGoodsLine) {
        text(QStringLiteral("Der Unterzeichner erklärt. dass die in diesem Dokument aufgeführten"), Left, y);
        y += 20;
        // Stays the start control unless the recipient block further down sets it again; that
        // later assignment wins.
        m_firstEdit = edit(QStringLiteral("ListingNr1"), Left, y);
        y += 26;
        text(QStringLiteral("(1) Waren"), Left, y);
    } else {
        text(QStringLiteral("Der Unterzeichner erklärt, dass die nachstehend aufgeführten Waren"), Left, y);
    }
    y += 22;
    // The positions table must exist by now, since the pointer is dereferenced here. The editor
    // has to come before the grid and the navigator, which it creates.
    m_positions = new module::PositionEditor(*positions(), this);
    // The columns add up to 680 of the grid's 720 pixels, which leaves 40 for borders and a scroll
    // bar.
    DBGrid1 = m_positions->makeGrid(
        form, {Left, y, FormWidth - 2 * Left, 160},
        {{.FieldName = QStringLiteral("BelegNr"), .Title = QStringLiteral("BelegNr"), .Width = 60},
         {.FieldName = QStringLiteral("Pos"), .Title = QStringLiteral("Pos"), .Width = 40},
         {.FieldName = QStringLiteral("Bezeichnung"), .Title = QStringLiteral("Bezeichnung"), .Width = 580}});
    // The grid's height of 160 plus a gap of 4; change it together with the height above.
    y += 164;
    DBNavigator1 = m_positions->makeNavigator(form, {Left, y, 245, 25});
    // Each call makes a new dialog on the table it is given, and the caller owns it through the
    // unique_ptr.
    m_positions->setItemWindow(
        [](db::Table &table, QWidget *parent) { return std::make_unique<TfrmLLPos>(table, parent); });
    y += 36;

    if (v.hasRecipientAndPeriod) {
        mark(text(QStringLiteral("die regelmäßig an"), Left, y), QStringLiteral("(3)"));
        y += 20;
        m_firstEdit = edit(QStringLiteral("Firma1"), Left, y);
        y += 24;
        edit(QStringLiteral("Firma1_1"), Left, y);
        y += 30;
        // Read from the inside out: the label, then its footnote, then the edit to the right of
        // both. The label sits 3 pixels lower than the edit so that their texts line up.
        edit(QStringLiteral("AnschriftFirma2"),
             after(mark(text(QStringLiteral("geliefert werden, Ursprungserzeugnisse"), Left, y + 3),
                        QStringLiteral("(4)"))),
             y);
    } else {
        // The same field as in the other branch, but with a shorter sentence and footnote (2)
        // instead of (4).
        edit(QStringLiteral("AnschriftFirma2"),
             after(mark(text(QStringLiteral("Ursprungserzeugnisse"), Left, y + 3), QStringLiteral("(2)"))),
             y);
    }
    y += 30;
    text(QStringLiteral("sind und den Ursprungsregeln für den Präferenzverkehr mit "), Left, y);
    y += 20;
    for (int i = 1; i <= 3; ++i) {
        edit(QStringLiteral("Laender%1").arg(i), Left, y);
        y += 24;
    }
    text(QStringLiteral("entsprechen."), Left, y);
    y += 30;

    // The returned box gives the x of the edit beside it. The two hidden boxes that follow share
    // this line, so y moves on only after all three.
    QCheckBox *mit = check(QStringLiteral("Kumulierung1"), QStringLiteral("Kumulierung angewendet mit"), y);
    edit(QStringLiteral("KumulierungMit"), after(mit), y);
    check(QStringLiteral("Kumulierung2"),
          QStringLiteral("Comulation applied with ... (name of the country/countries)"), y, false);
    check(QStringLiteral("Kumulierung3"), QStringLiteral("Cumul appliqué avec ... (nom du/des pays)"), y,
          false);
    y += 26;
    check(QStringLiteral("Kumulierung4"), QStringLiteral("Keien Kumulierung angewendet"), y);
    check(QStringLiteral("Kumulierung5"), QStringLiteral("No cumulation applied"), y, false);
    check(QStringLiteral("Kumulierung6"), QStringLiteral("Aucun cumul appliqué"), y, false);
    y += 36;

    if (v.hasRecipientAndPeriod) {
        text(QStringLiteral("Diese Erklärung gilt für alle weiteren Sendungen dieser Waren im Zeitraum vom"),
             Left, y);
        y += 20;
        // The line is chained from left to right: the first edit places the label "bis", that
        // label places the second edit, and the second edit places the footnote.
        QLineEdit *vom = edit(QStringLiteral("Vom"), Left, y);
        QLineEdit *bis =
            edit(QStringLiteral("Bis"), after(text(QStringLiteral("bis"), after(vom), y + 3)), y);
        text(QStringLiteral("(7)"), after(bis), y + 3);
        y += 32;
        text(QStringLiteral("Der Unterzeichner verpflichtet sich,"), Left, y);
        y += 20;
        edit(QStringLiteral("Firma2"), Left, y);
        y += 24;
        text(QStringLiteral("umgehend zu unterrichten, wenn diese Erklärung ihre Gültigkeit verliert."), Left,
             y);
        y += 32;
    }

    // The extra 14 pixels set the date apart from the place, as both share this line.
    QLineEdit *ort = edit(QStringLiteral("Ort"), after(text(QStringLiteral("Ort:"), Left, y + 3)), y);
    edit(QStringLiteral("OrtDatum"), after(text(QStringLiteral("Datum:"), after(ort) + 14, y + 3)), y);
    y += 32;
    text(QStringLiteral("Name und Stellung der verantwortlichen Person in der Firma"), Left, y);
    y += 20;
    edit(QStringLiteral("NameuStell"), Left, y);
    y += 30;
    text(QStringLiteral("Name und Anschrift der Firma"), Left, y);
    y += 20;
    edit(QStringLiteral("AnschriftFirma1"), Left, y);
    y += 40;

    // Only now is y the full height. The form is taller than the window, so the scroll box needs
    // this size to reach the last fields; setWidget then takes ownership of the form. The 24 extra
    // pixels of window width leave room for a vertical scroll bar.
    form->setFixedSize(FormWidth, y);
    ScrollBox1->setWidget(form);
    setClientSizeCentred(FormWidth + 24, 620);
    // The clerk starts typing in the form's first edit.
    setStartControl(m_firstEdit);
}

// context.def must be set, as it is dereferenced to find the variant.
TfrmLLErkl::TfrmLLErkl(module::ModuleContext &context) : TfrmLLErkl(context, variantOf(*context.def)) {}

} // namespace dvl::supplier
