/*
 * Builds the shipping order's entry form and keeps its totals in step with the positions. The
 * constructor stacks titled boxes in two columns, each with a running bottom edge, then adds the
 * positions grid, the totals and the closing boxes across both. A change of the positions stores
 * the new totals through a hook in the same transaction, and the master table's `recordChanged`
 * signal refreshes the edits that show them. After navigator clicks the stored totals are compared
 * with the sums once more and rewritten if they differ.
 */
#include "tfrmvers.h"

#include "db/database.h"
#include "db/fieldnames.h"
#include "text/germannumber.h"
#include "tfrmversanl.h"
#include "totals.h"
#include "ui/formsheet.h"
#include "ui/messages.h"
#include "ui/scrollbox.h"
#include "versandtables.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace dvl::versandauftrag {
namespace {

using db::fieldRun;

// The on-screen copy of the form, in pixels of the sheet widget.
constexpr int SheetWidth = 880;
// Fixed, while the boxes below are placed by running sums; as laid out now the lowest one ends at
// 1090. Added lines must stay within this height.
constexpr int SheetHeight = 1330;
constexpr int LineHeight = 21;
constexpr int TitleHeight = 18;
constexpr int TwoLineTitleHeight = 31;
constexpr int Left = 10;
constexpr int Right = 445;
// The left column ends at 435, 10 pixels before `Right`; the right one ends at 870, 10 before the
// sheet's edge.
constexpr int ColumnWidth = 425;

QFont arial(int pixels, bool bold = false) {
    return ui::formFont(QStringLiteral("Arial"), pixels, bold);
}

} // namespace

Tfrmvers::Tfrmvers(module::ModuleContext &context) : EntryWindow(context) {
    setObjectName(QStringLiteral("frmvers"));
    ScrollBox1 = ui::addScrollBox(this);
    ScrollBox1->horizontalScrollBar()->setSingleStep(70);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {SheetWidth, SheetHeight});

    const QFont titleFont = arial(11);
    // Fields other than texts show ten characters.
    ui::FormBuilder form =
        formBuilder(sheet, {.measure = {.missing = 10, .unsized = 10}, .editHeight = LineHeight});
    form.onEdit([this](QLineEdit *e) {
        // Keeps the first edit made through `form`, which becomes the start control. That is S1_1
        // as long as the shipper's box is built first.
        if (!m_firstEdit) m_firstEdit = e;
    });
    // A box of the form: its title (of that height), then one edit a line;
    // gives its bottom.
    auto box = [&](const QString &title, const QStringList &fields, int x, int y, int width,
                   int titleHeight = TitleHeight) {
        // One line gives 18 + 21 + 6 = 45 pixels, five lines give 129. The shipper's box at y 10
        // therefore returns 139, and the next one starts at 143 after the gap.
        const int height = titleHeight + int(fields.size()) * LineHeight + 6;
        form.box(title, {x, y, width, height}, titleFont);
        form.column(fields, {x + 5, y + titleHeight}, LineHeight, width - 10);
        return y + height;
    };
    auto one = [](const char *field) { return QStringList{QString::fromLatin1(field)}; };
    auto runOf = [](const char *stem, int first, int last) {
        return fieldRun(QString::fromLatin1(stem), first, last);
    };
    constexpr int Gap = 4;
    // Two half boxes with 10 pixels between them fill a column: (425 - 10) / 2 = 207, rounded
    // down.
    constexpr int Half = (ColumnWidth - 10) / 2;

    // The left column from the shipper to the unloading point, the right one
    // from the order number to the arrival.
    int left = box(QStringLiteral("Versender / Lieferant"), runOf("S1_", 1, 5), Left, 10, ColumnWidth) + Gap;
    // Both boxes are placed at the old `left`; the assignment comes after both calls. The larger
    // bottom edge counts, so the next box clears the pair even if one becomes taller.
    left = qMax(box(QStringLiteral("Lieferanten-Nr."), one("S2_1"), Left, left, Half),
                box(QStringLiteral("Speditionsauftrags-Nr."), one("S3_1"), Left + Half + 10, left, Half)) +
           Gap;
    ui::addFormText(sheet, QStringLiteral("VERSANDAUFTRAG"), {Right, 10, ColumnWidth, 30}, arial(22, true));
    int right =
        box(QStringLiteral("Nr. Versender beim Versand-Spediteur:"), one("S4_1"), Right, 46, ColumnWidth) +
        Gap;
    right = qMax(box(QStringLiteral("Datum"), one("S6_1"), Right, right, Half),
                 box(QStringLiteral("Relations-Nr."), one("S7_1"), Right + Half + 10, right, Half)) +
            Gap;
    left = box(QStringLiteral("Empfänger"), runOf("S11_", 1, 6), Left, left, ColumnWidth) + Gap;
    left = box(QStringLiteral("Kunden-Nr."), one("S12_1"), Left, left, Half) + Gap;
    right = box(QStringLiteral("Versandspediteur"), runOf("S9_", 1, 4), Right, right, ColumnWidth) + Gap;
    right = box(QStringLiteral("Spediteur-Nr."), one("S10_1"), Right, right, Half) + Gap;
    right = qMax(box(QStringLiteral("Telefon"), one("S9_5"), Right, right, Half),
                 box(QStringLiteral("Telefax"), one("S9_6"), Right + Half + 10, right, Half)) +
            Gap;
    ui::addFormText(sheet, QStringLiteral("Bordero- / Ladeliste-Nr."),
                    {Right + 5, right, ColumnWidth - 10, 16}, titleFont);
    // Steps over the 16-pixel heading, which is plain text without an edit.
    right += 20;
    left = box(QStringLiteral("Anliefer-/Abladestelle"), runOf("S14_", 1, 5), Left, left, ColumnWidth) + Gap;
    right = box(QStringLiteral("Versendervermerk für den Versandspediteur:"), runOf("S15_", 1, 4), Right,
                right, ColumnWidth) +
            Gap;
    right = qMax(box(QStringLiteral("Eintreff-Datum"), one("S16_1"), Right, right, Half),
                 box(QStringLiteral("Eintreff-Zeit"), one("S17_1"), Right + Half + 10, right, Half)) +
            Gap;
    // The columns end at different heights, so the grid starts below the longer one: 528 on the
    // left and 535 on the right give 539.
    int y = qMax(left, right) + 4;

    // The positions.
    m_items = new module::PositionEditor(*positions(), this, positionFields(), {.insertKeyAdds = true});
    // The grid shows a selection of the position's fields. S19, S23 and S24 have no column here
    // and are entered in the item window.
    DBGrid1 =
        m_items->makeGrid(sheet, {Left, y, SheetWidth - 2 * Left, 170},
                          {{.FieldName = QStringLiteral("POS"), .Title = QStringLiteral("POS"), .Width = 45},
                           {.FieldName = QStringLiteral("S18"), .Title = QStringLiteral("Zeichen/Nummern")},
                           {.FieldName = QStringLiteral("S20"), .Title = QStringLiteral("Verpackung")},
                           {.FieldName = QStringLiteral("S21"), .Title = QStringLiteral("SF"), .Width = 40},
                           {.FieldName = QStringLiteral("S22"), .Title = QStringLiteral("Inhalt")}});
    y += 174;
    DBNavigator1 = m_items->makeNavigator(sheet, {Left, y, 245, 25});
    // The factory returns a `unique_ptr`, so whoever calls it owns the new window.
    m_items->setItemWindow(
        [](db::Table &table, QWidget *parent) { return std::make_unique<TfrmVersAnl>(table, parent); });
    // The totals go in with every change of the positions, in its transaction.
    m_items->list().setChangeHook(
        [this](module::PositionList &list, QString *error) { return storeTotals(list, master(), error); });
    // The hook above covers stored changes; this connection also catches clicks after which
    // nothing was stored.
    connect(m_items, &module::PositionEditor::navigatorClicked, this, &Tfrmvers::DBNavigator1Click);
    y += 34;

    // The totals, kept by the window and only shown.
    auto total = [&](const char *field, const QRect &place) {
        // Made directly instead of through `form`, so the hook for the first edit does not see it;
        // the sheet owns it as its parent.
        auto *e = new QLineEdit(sheet);
        // `showTotals` reads this name back as the field to show, so it must be the exact field
        // name.
        e->setObjectName(QString::fromLatin1(field));
        e->setFont(editFont());
        e->setGeometry(place);
        e->setAlignment(Qt::AlignRight);
        e->setReadOnly(true);
        // A disabled widget takes no focus in Qt, so Tab passes over the totals.
        e->setEnabled(false);
        m_totals << e;
    };
    const int totalsHeight = TitleHeight + LineHeight + 6;
    ui::addFormBox(sheet, QStringLiteral("Summe"), {Left, y, 150, totalsHeight}, titleFont);
    total("S25_1", {Left + 5, y + TitleHeight, 140, LineHeight});
    // An ordinary box between the totals: S26_1 is not in `m_totals` and is not refreshed by
    // `showTotals`.
    box(QStringLiteral("Rauminhalt m³ / Lademeter"), one("S26_1"), Left + 160, y, 260);
    ui::addFormBox(sheet, QStringLiteral("Summen"), {Right, y, ColumnWidth, totalsHeight}, titleFont);
    total("S27_1", {Right + 5, y + TitleHeight, 150, LineHeight});
    total("S28_1", {Right + 165, y + TitleHeight, 150, LineHeight});
    y += totalsHeight + Gap;
    ui::addFormText(sheet, QStringLiteral("Gefahrgut-Klassifikation"), {Left + 5, y, 400, 16}, titleFont);
    ui::addFormText(sheet, QStringLiteral("Gefahrgut-Bezeichnung"), {Left + 5, y + 18, 400, 16}, titleFont);
    y += 40;

    // The terms of the consignment; one of their titles takes two lines.
    const int quarter = (SheetWidth - 2 * Left - 30) / 4;
    // Each quarter is (880 - 20 - 30) / 4 = 207 wide; with 10 between them the four boxes end at
    // 868.
    int x = Left;
    int terms = y;
    // Naming `std::pair` in the first entry gives the whole list its type; without it the braces
    // could not be deduced.
    for (const auto &[title, field] : {std::pair{"Frankatur", "S31_1"},
                                       {"Warenwert für SVS/RVS/INTRASTAT", "S32_1"},
                                       {"Transportversicherung vom Spediteur zu decken mit", "Vers1"},
                                       {"Versender-Nachnahme", "Vers2"}}) {
        terms = qMax(terms, box(QString::fromUtf8(title), one(field), x, y, quarter, TwoLineTitleHeight));
        x += quarter + 10;
    }
    y = terms + Gap;
    const int footerTop = y;
    // The returned bottom edge is not needed, as nothing follows below this box in the left
    // column.
    box(QStringLiteral("Anlagen"), runOf("S35_", 1, 7), Left, footerTop, ColumnWidth);
    right = qMax(box(QStringLiteral("Auftrags-Nr. Kunde"), one("S36_1"), Right, footerTop, Half),
                 box(QStringLiteral("Kontierung"), one("S37_1"), Right + Half + 10, footerTop, Half)) +
            Gap;
    right = box(QStringLiteral("Transportmittel-Nr."), one("S38_1"), Right, right, ColumnWidth) + Gap;
    right = qMax(box(QStringLiteral("LKW-Code"), one("S39_1"), Right, right, Half),
                 box(QStringLiteral("Abrech.-Schl."), one("S41_1"), Right + Half + 10, right, Half)) +
            Gap;
    box(QStringLiteral("Versandart"), one("S40_1"), Right, right, Half);

    connect(&master(), &db::Table::recordChanged, this, &Tfrmvers::showTotals);
    // Fills the edits for the record already current, without waiting for the first signal.
    showTotals();

    setClientSizeCentred(SheetWidth + 24, 640);
    // Typing starts in the shipper's first line, at the top of the form.
    setStartControl(m_firstEdit);
}

// Compares before writing, so the usual click, whose totals are already right, opens no
// transaction.
void Tfrmvers::DBNavigator1Click(module::NavButton which) {
    using module::NavButton;
    if (which != NavButton::Insert && which != NavButton::Edit && which != NavButton::Delete) return;
    // A stored change of the positions wrote the totals with it. An Edit that
    // changed nothing or a declined Delete stores nothing: the totals still
    // end up as the positions give them, should the row hold others.
    module::PositionList &list = m_items->list();
    QString error;
    // Without a result `same` is false: the loop is skipped, nothing is stored and the message in
    // `error` is shown.
    const std::optional<Totals> sums = sumPositions(list.table().database(), list.document(), &error);
    bool same = sums.has_value();
    // Relies on `totalFields()` and the sums having the same order. Values are compared as whole
    // units, and the loop ends at the first difference.
    for (int i = 0; same && i < int(sums->size()); ++i)
        same = num::unitsOf(master().value(totalFields()[i].total)) == (*sums)[i];
    if (same) return;
    db::Transaction tx(list.table().database());
    // The order matters: totals are written only with sums at hand and a transaction open, and the
    // commit comes last. Any failing step falls through to the message.
    if (sums && tx.isActive() && storeTotals(list, master(), &error) && tx.commit()) return;
    // Opening and committing the transaction do not fill `error`, so for those the database's own
    // message is used.
    if (error.isEmpty()) error = list.table().database().lastError();
    showStoreError(error, this);
}

void Tfrmvers::showTotals() {
    // `as_const` keeps the loop from detaching the vector, which could copy it.
    for (QLineEdit *e : std::as_const(m_totals))
        e->setText(ui::numberText(master(), e->objectName()));
}

} // namespace dvl::versandauftrag
