/*
 * Builds the two-page editor for one item of the declaration and guards its closing. The
 * constructor creates both pages with the edits and the binder of ItemWindow, so the input
 * controls are tied to the positions table by field name. Before the window shows, prepare() works
 * out from the item's number whether it opens a sheet, and shows either the caption edits or the
 * carry-over row. During entry, leaving a caption edit renames its column, and m_columns looks
 * after the totals of the three duty columns. done() keeps the window open while box 31 does not
 * hold a valid number.
 */
#include "tfrmergzollpos.h"

#include "declaration/carryover.h"
#include "supplementdecltables.h"
#include "ui/captionedboxes.h"
#include "ui/focushop.h"
#include "ui/focusmark.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace dvl::supplementdecl {
namespace {

// From box 12 on, the field names run one ahead of the printed numbers: box 12 holds S13_1 and box
// 31 holds S32_1. buildMain() looks some edits up by these names again, so a name changed here
// must change there too.
const QVector<ui::CaptionedBox> &mainBoxes() {
    static const QVector<ui::CaptionedBox> boxes{
        {"7. Position", 10, 8, {{"Pos", 50}}},
        {"8. Tag", 90, 8, {{"S8_1", 90}}},
        {"9. Anmeldung", 190, 8, {{"S9_1", 90}}},
        {"10. Erfassungspapier", 300, 8, {{"S10_1", 120}}},
        {"11. ÜD/EG/EL", 440, 8, {{"S11_1", 160}}},
        {"12. Präferenznachweis", 10, 52, {{"S13_1", 150}}},
        {"13. Währung und in Rechn. gest. Betr.", 180, 52, {{"S14_1", 40}, {"S14_2", 130}}},
        {"14. Zollsatz", 440, 52, {{"S15_1", 60}}},
        {"15. Packstücke (Zeichen und Nummer - Container-Nr., Anzahl und Art) und Warenbezeichnung",
         10,
         96,
         {{"S16_1", 740}},
         3},
        {"16. Vers.-land", 10, 186, {{"S17_1", 40}}},
        {"17. Bestimmungs- land", 110, 186, {{"S18_1", 40}}},
        {"18. CTR.", 260, 186, {{"S19_1", 30}}},
        {"19. Lieferbedingung", 330, 186, {{"S20_1", 40}, {"S20_2", 90}}},
        {"20. Ursprungsland", 500, 186, {{"S21_1", 40}}},
        {"21. Grenzüberschr. Beförderungsmittel", 10, 230, {{"S22_1", 70}, {"S22_2", 40}}},
        {"22. Art des Geschäfts", 248, 230, {{"S23_1", 40}}},
        {"23. Verkehrszweig an der Grenze", 380, 230, {{"S24_1", 30}}},
        {"24. Inl. Verkehrs- zweig", 600, 230, {{"S25_1", 30}}},
        {"25. Eingangszollstelle", 10, 274, {{"S26_1", 60}}},
        {"26. Warennummer",
         180,
         274,
         {{"S27_1", 90}, {"S27_2", 30}, {"S27_3", 50}, {"S27_4", 50}, {"S27_5", 25}}},
        {"27. Verfahren", 470, 274, {{"S28_1", 60}}},
        {"28. Präferenzcode", 580, 274, {{"S29_1", 40}}},
        {"29. Eigenmasse (kg)", 10, 318, {{"S30_1", 100}}},
        {"30. Besondere Maßeinheit", 180, 318, {{"S31_1", 90}}},
        {"31. Stat. Wert", 360, 318, {{"S32_1", 100}}},
    };
    return boxes;
}

// The valuation grid has six columns with a gap of 5 pixels. Column 5 starts at 80 + 5 * 113 = 645
// and ends at 753, just inside the 768 pixels of the window. The 80 pixels on the left leave room
// for the row headings at x 10.
constexpr int GridLeft = 80;
constexpr int GridStep = 113;
constexpr int GridWidth = 108;
int column(int i) {
    return GridLeft + i * GridStep;
}

} // namespace

TfrmErgZollPos::TfrmErgZollPos(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("TfrmErgZollPos"));
    setWindowTitle(QStringLiteral("Ergänzende Zollanmeldung"));
    setClientSizeCentred(768, 518);
    PageControl1 = new QTabWidget(form());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 768, 518);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: 200px; }"));
    // The two build methods set the pointers that prepare() and done() use without a check, so
    // both pages have to exist before the constructor returns.
    PageControl1->addTab(buildMain(), QStringLiteral("Hauptseite"));
    PageControl1->addTab(buildValuation(), QStringLiteral("Ergänzungsblatt"));
}

QWidget *TfrmErgZollPos::buildMain() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Hauptseite"));
    ui::addCaptionedBoxes(page, mainBoxes(), [this](const QString &field, QWidget *parent, const QRect &r) {
        QLineEdit *edit = addEdit(field, r);
        // Changing the parent hides a widget and moves it to the new parent's origin, so the
        // geometry is set again and show() is called after setParent().
        edit->setParent(parent);
        edit->setGeometry(r);
        edit->show();
        return edit;
    });
    // The lookup relies on the edit having its field name as object name. It searches this page
    // alone, because the valuation page has an edit for Pos as well.
    auto *pos = page->findChild<QLineEdit *>(QStringLiteral("Pos"));
    pos->setReadOnly(true);
    pos->setFocusPolicy(Qt::NoFocus);
    pos->setStyleSheet(QStringLiteral("color: red;"));
    S32_1 = page->findChild<QLineEdit *>(QStringLiteral("S32_1"));
    // The item number takes no focus, so box 8 is the first edit the clerk can type in; prepare()
    // puts the cursor there.
    m_firstEdit = page->findChild<QLineEdit *>(QStringLiteral("S8_1"));
    return page;
}

QWidget *TfrmErgZollPos::buildValuation() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Ergaenzungsblatt"));
    auto label = [page](const QString &text, int x, int y, int width = 0, bool right = false) {
        auto *l = new QLabel(text, page);
        l->setGeometry(x, y, width > 0 ? width : 10, 16);
        // Without a width the label shrinks to its text and the 10 is only a placeholder. Labels
        // that are created empty and filled later need a width, otherwise they would stay too
        // narrow for their text.
        if (width <= 0) l->adjustSize();
        if (right) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto edit = [this, page](const QString &field, int x, int y, int width) {
        QLineEdit *e = addEdit(field, {0, 0, width, 21});
        e->setParent(page);
        e->setGeometry(x, y, width, 21);
        e->show();
        return e;
    };

    label(QStringLiteral("Position"), 10, 8);
    QLineEdit *pos = edit(QStringLiteral("Pos"), 10, 24, 50);
    pos->setReadOnly(true);
    pos->setFocusPolicy(Qt::NoFocus);
    pos->setStyleSheet(QStringLiteral("color: red;"));
    // Captions with their edits stacked below, as on the continuation sheet.
    struct Column {
        const char *caption;
        int x, y, width;
        QVector<const char *> fields;
    };
    // The captions contain umlauts and are read as UTF-8 below; the field names are plain ASCII,
    // for which Latin-1 is enough.
    static const QVector<Column> columns{
        {"Vertrag (Datum)", 80, 8, 110, {"Vertrag"}},
        {"Rechnung (Datum, Nr.)", 200, 8, 110, {"RechDatum", "RechNr"}},
        {"Verkäufer", 345, 8, 190, {"Verkaeufer", "Verkaeufer2"}},
        {"Ort des Verbringens", 545, 8, 190, {"OrtVerb"}},
        {"Nettopreis", 10, 84, 110, {"NettoPreisFW"}},
        {"Umrechnungskurs", 130, 84, 110, {"UmrechKurs1", "UmrechKurs"}},
        {"Nettopreis", 250, 84, 110, {"NettoPreisDM"}},
        {"a. Bemess.", 370, 84, 110, {"AndereBG1", "AndereBG"}},
    };
    // The first edit sits 16 pixels below the caption and each further one 24 lower: UmrechKurs1
    // is at 84 + 16 = 100 and UmrechKurs at 124.
    for (const Column &c : columns) {
        label(QString::fromUtf8(c.caption), c.x, c.y);
        for (int i = 0; i < c.fields.size(); ++i)
            edit(QString::fromLatin1(c.fields[i]), c.x, c.y + 16 + 24 * i, c.width);
    }
    auto *verbunden = new QCheckBox(QStringLiteral("Käufer und Verkäufer verbunden"), page);
    verbunden->setObjectName(QStringLiteral("DBCheckBox1"));
    verbunden->setGeometry(545, 50, 215, 20);
    // addEdit() makes line edits only, so the check box is bound to its field directly and gets
    // its focus mark here.
    binder().bind(verbunden, QStringLiteral("KuVKVerb"));
    ui::markFocus(verbunden, {}, ui::buttonFaceBlue());

    // The valuation grid: captions, amounts, descriptions and duty amounts.
    Hinzu_a = edit(QStringLiteral("Hinzu_a"), column(0), 160, GridWidth);
    Abzugs_a = edit(QStringLiteral("Abzugs_a"), column(1), 160, GridWidth);
    Hinzu_b = edit(QStringLiteral("Hinzu_b"), column(0), 184, GridWidth);
    Abzugs_b = edit(QStringLiteral("Abzugs_b"), column(1), 184, GridWidth);
    // Created empty: prepare() fills these captions for each item, and leaving the edits above
    // changes them.
    Label36 = label(QString(), column(0), 212, GridWidth);
    Label37 = label(QString(), column(1), 212, GridWidth);
    label(QStringLiteral("Zollwert"), column(2), 212);
    for (int i = 3; i <= 5; ++i)
        label(QStringLiteral("Abgabensatz"), column(i), 212);
    // The position in this list is the grid column, as it is for the descriptions and amounts
    // below. Reordering one list would put its fields under the wrong captions.
    const QStringList rates{"HinzuRech_1",   "Abzugs_1",        "ZollwertDM",
                            "AbgabensatzZE", "AbgabensatzZE_1", "AbgabensatzZE_2"};
    for (int i = 0; i < rates.size(); ++i)
        edit(rates[i], column(i), 228, GridWidth);
    Label38 = label(QString(), column(0), 256, GridWidth);
    Label39 = label(QString(), column(1), 256, GridWidth);
    label(QStringLiteral("a. Bemess."), column(2), 256);
    for (int i = 3; i <= 5; ++i)
        label(QStringLiteral("Betrag"), column(i), 256);
    label(QStringLiteral("Bezeichn."), 10, 275);
    const QStringList descriptions{"HinzuRech_21",     "Abzugs_21",          "AndereBerechArt1",
                                   "AbgabensatzZEDM1", "AbgabensatzZE_1DM1", "AbganebsatzZE_2DM1"};
    for (int i = 0; i < descriptions.size(); ++i)
        edit(descriptions[i], column(i), 272, GridWidth);
    label(QStringLiteral("Beträge"), 10, 299);
    const QStringList amounts{"HinzuRech_2",     "Abzugs_2",          "AndereBerechArt",
                              "AbgabensatzZEDM", "AbgabensatzZE_1DM", "AbgabensatzZE_2DM"};
    QVector<QLineEdit *> amountEdits;
    for (int i = 0; i < amounts.size(); ++i)
        amountEdits << edit(amounts[i], column(i), 296, GridWidth);
    // Columns 3 to 5 of the amounts are the three duties, the only columns with a carry-over and a
    // total. The indexes depend on the order of the list above.
    AbgabensatzZEDM = amountEdits[3];
    AbgabensatzZE_1DM = amountEdits[4];
    AbgabensatzZE_2DM = amountEdits[5];

    Label4 = label(QStringLiteral("Übertrag"), column(2), 332);
    Label20 = label(QStringLiteral("0"), column(3), 332, GridWidth, true);
    Label21 = label(QStringLiteral("0"), column(4), 332, GridWidth, true);
    Label26 = label(QStringLiteral("0"), column(5), 332, GridWidth, true);
    label(QStringLiteral("Summe"), column(2), 356);
    Label30 = label(QStringLiteral("0,00"), column(3), 356, GridWidth, true);
    Label31 = label(QStringLiteral("0,00"), column(4), 356, GridWidth, true);
    Label32 = label(QStringLiteral("0,00"), column(5), 356, GridWidth, true);
    const QList<std::pair<QLabel *, QString>> names{
        {Label4, "Label4"},   {Label20, "Label20"}, {Label21, "Label21"}, {Label26, "Label26"},
        {Label30, "Label30"}, {Label31, "Label31"}, {Label32, "Label32"}, {Label36, "Label36"},
        {Label37, "Label37"}, {Label38, "Label38"}, {Label39, "Label39"}};
    for (const auto &[l, name] : names)
        l->setObjectName(name);

    // Leaving a caption edit shows its text in its column's caption.
    const QList<std::pair<QLineEdit *, QLabel *>> captions{
        {Hinzu_a, Label36}, {Abzugs_a, Label37}, {Hinzu_b, Label38}, {Abzugs_b, Label39}};
    // Structured bindings are copied into the lambda by name because C++17 does not allow
    // capturing them directly. The visibility test matters for items that are not first on their
    // sheet: their caption edits are hidden and must not overwrite the captions taken over from
    // the first item.
    for (const auto &[e, l] : captions)
        ui::onFocusLeave(e, [e = e, l = l] {
            if (e->isVisible()) l->setText(e->text());
        });
    // Each entry joins a duty amount edit with its carry-over label and its total label, so all
    // nine controls must have been created by now.
    m_columns = module::CarryOverColumns({{AbgabensatzZEDM, Label20, Label30},
                                          {AbgabensatzZE_1DM, Label21, Label31},
                                          {AbgabensatzZE_2DM, Label26, Label32}});
    return page;
}

void TfrmErgZollPos::prepare(const QVector<num::Units> &carryOver, const QStringList &captions) {
    // The page is switched before the focus is set, since an edit on the page behind cannot take
    // the focus at once.
    PageControl1->setCurrentIndex(0);
    m_firstEdit->setFocus();
    const int pos = positions().value(QStringLiteral("Pos")).toInt();
    // An item opens a sheet when the first position of its sheet is its own. With four items to a
    // sheet, positions 1, 5 and 9 do; position 6 belongs to the sheet that starts at 5 and so
    // shows the carry-over row.
    m_firstOfSheet = module::firstOfSheet(pos, ItemsPerSheet) == pos;
    for (QLineEdit *e : {Hinzu_a, Abzugs_a, Hinzu_b, Abzugs_b})
        e->setVisible(m_firstOfSheet);
    for (QLabel *l : {Label4, Label20, Label21, Label26})
        l->setVisible(!m_firstOfSheet);
    const QList<QLabel *> captionLabels{Label36, Label37, Label38, Label39};
    // The first item of a sheet starts with "Zollwert" in all four captions. The others take
    // theirs from the list, where value() yields an empty text if the list is shorter than four.
    for (int i = 0; i < captionLabels.size(); ++i)
        captionLabels[i]->setText(m_firstOfSheet ? QStringLiteral("Zollwert") : captions.value(i));
    // Set for the first item of a sheet too, although its carry-over row is hidden: the totals
    // still include the items of earlier sheets.
    m_columns.setCarryOver(carryOver);
}

void TfrmErgZollPos::done(int result) {
    // The check runs whatever the result is, so cancelling does not get past a bad value either.
    // S32_1 is the edit of printed box 31, which is the number the message names. Returning
    // without calling the base method is what keeps the window open.
    if (!num::parseGrouped(S32_1->text())) {
        showMessage(MsgKind::Warning, QStringLiteral("Im Feld 31 befindet sich kein gültiger Wert!"),
                    MsgButton::Ok, this);
        // The typing is kept even while the window stays open.
        FormCloseQuery();
        return;
    }
    ItemWindow::done(result);
}

} // namespace dvl::supplementdecl
