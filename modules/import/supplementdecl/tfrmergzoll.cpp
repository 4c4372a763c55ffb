/*
 * Builds the header's entry window, a scrolling main page and a page of summaries, and connects it
 * to the item list. A change of the items runs storeSumme through the change hook, and showSumme
 * copies the header's total into its box when the record changes. Before an item window opens, it
 * is given the sums of the earlier items and the captions of its sheet. Navigator presses that can
 * alter items lead to a check of the values and, where needed, a new total.
 */
#include "tfrmergzoll.h"

#include "db/table.h"
#include "declaration/carryover.h"
#include "supplementdeclmodule.h"
#include "supplementdecltables.h"
#include "tfrmergzollpos.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/pagecontrol.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace dvl::supplementdecl {
// The pages have to be built before the connections and the first calls, because these use
// DBCheckBox5, Summe, S6_5 and S6_6, which buildMain creates.
TfrmErgZoll::TfrmErgZoll(module::ModuleContext &context) : EntryWindow(context) {
    setObjectName(QStringLiteral("TfrmErgZoll"));
    PageControl1 = ui::addPageControl(this, {.tabWidth = 200});
    PageControl1->addTab(buildMain(), QStringLiteral("Hauptseite"));
    PageControl1->addTab(buildSummaries(), QStringLiteral("Ergänzungsblatt"));
    setClientSizeCentred(817, 582);

    connect(&master(), &db::Table::recordChanged, this, &TfrmErgZoll::showSumme);
    // toggled also fires when the program changes the box, for example on moving to another
    // record, so the signature edits follow the data and not just the mouse.
    connect(DBCheckBox5, &QCheckBox::toggled, this, &TfrmErgZoll::DBCheckBox5Click);
    // Neither signal has fired for the state the window opens with, so both handlers are run once
    // by hand.
    showSumme();
    DBCheckBox5Click();
    // The clerk starts with the declarant.
    setStartField(QStringLiteral("S1_1"));
}

QWidget *TfrmErgZoll::buildMain() {
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto *form = new QWidget;
    // The width of 10 is only a placeholder: adjustSize fits the label to its caption. Texts that
    // must wrap or keep a set width call addLabel directly.
    auto text = [form, this](const QString &caption, int x, int y) {
        QLabel *label = addLabel(form, caption, {x, y, 10, 16});
        label->adjustSize();
        return label;
    };
    auto check = [form, this](const QString &field, const QString &caption, int x, int y, int width) {
        QCheckBox *box = addCheckBox(form, field, caption, {x, y, width, 20});
        ui::markFocus(box, {}, ui::buttonFaceBlue());
        return box;
    };

    QLabel *heading = addLabel(
        form,
        QStringLiteral("Aufzeichnung / Anschreibung / Ergänzende Zollanmeldung / Statistische Anmeldung"),
        {10, 8, 760, 20});
    heading->setFont(ui::formFont(QStringLiteral("Arial"), 14, true));
    text(QStringLiteral("für die Überführung von Waren in ein Zollverfahren (ohne freien Verkehr)"), 10, 32);
    DBCheckBox1 = check(QStringLiteral("S0_1"), QStringLiteral("Zollager- verfahren"), 10, 52, 150);
    DBCheckBox2 = check(QStringLiteral("S0_2"), QStringLiteral("Aktive Veredelung"), 170, 52, 150);
    text(QStringLiteral("Sonstige Verfahren"), 330, 55);
    addEdit(form, QStringLiteral("S0_3"), {450, 52, 140, 21});

    text(QStringLiteral("1. Anmelder (Name oder Firma, Anschrift)"), 10, 84);
    text(QStringLiteral("ggf. Empfänger (Name oder Firma, Anschrift)"), 390, 84);
    const QStringList left{"S1_1", "S1_2", "S1_3", "S1_7"};
    const QStringList right{"S1_4", "S1_5", "S1_6", "S1_8"};
    for (int i = 0; i < 4; ++i) {
        addEdit(form, left[i], {10, 102 + 23 * i, 370, 21});
        addEdit(form, right[i], {390, 102 + 23 * i, 370, 21});
    }
    const int row = 200;
    text(QStringLiteral("2. Bewilligungs-Nr."), 10, row);
    addEdit(form, QStringLiteral("S2_1"), {10, row + 16, 160, 21});
    text(QStringLiteral("3. Abrechnungszeitraum"), 180, row);
    addEdit(form, QStringLiteral("S3_1"), {180, row + 16, 140, 21});
    text(QStringLiteral("4. Lastschr.-Nr."), 335, row);
    addEdit(form, QStringLiteral("S4_1"), {335, row + 16, 60, 21});
    text(QStringLiteral("5.  EUSt-Satz"), 445, row);
    addEdit(form, QStringLiteral("S5_1"), {445, row + 16, 60, 21});
    text(QStringLiteral("Registrie-Nr."), 550, row);
    addEdit(form, QStringLiteral("Register"), {550, row + 16, 210, 21});
    DBCheckBox3 = check(QStringLiteral("S6_1"),
                        QStringLiteral("Bei monatlicher statistischer Sammel- anmeldung (verdichtete Angaben "
                                       "ankreuzen)."),
                        10, row + 40, 500);
    DBCheckBox3->hide();

    m_items = new module::PositionEditor(*positions(), this);
    DBGrid1 = m_items->makeGrid(
        form, {10, 250, 750, 150},
        {{.FieldName = QStringLiteral("Pos"), .Title = QStringLiteral("Pos"), .Width = 40},
         {.FieldName = QStringLiteral("S27_1"), .Title = QStringLiteral("Stat. Waren-Nr."), .Width = 120},
         {.FieldName = QStringLiteral("S16_1"), .Title = QStringLiteral("Bezeichnung"), .Width = 560}});
    // Keeps the grid out of the Tab order, so typing moves from header field to header field.
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBNavigator1 = m_items->makeNavigator(form, {10, 404, 245, 25});
    // The hook below casts to TfrmErgZollPos without a check; that holds as long as this factory
    // makes no other type.
    m_items->setItemWindow(
        [](db::Table &table, QWidget *parent) { return std::make_unique<TfrmErgZollPos>(table, parent); });
    // The total goes in with every change of the items, in the same transaction.
    m_items->list().setChangeHook(
        [this](module::PositionList &list, QString *error) { return storeSumme(list, master(), error); });
    // Runs before an item window opens and gathers what the item needs from its neighbours: the
    // three duty amounts summed over the items before it, and the four captions of its sheet.
    m_items->beforeItemWindow = [this](module::ItemWindow &w, module::NavButton) {
        auto &window = static_cast<TfrmErgZollPos &>(w);
        module::PositionList &list = m_items->list();
        const int pos = list.table().value(QStringLiteral("Pos")).toInt();
        const QVector<num::Units> carry = module::positionSums(list, dutyAmounts(), pos);
        // The captions of the item's sheet are those of its first item.
        QStringList captions;
        // With four items to a sheet, item 6 lies on the sheet that begins with item 5 and shows
        // the captions stored there. If no row is found, as when the sheet's first item is not
        // stored yet, four empty strings are passed, so the list has the same length in both
        // cases.
        const QVector<QVariantMap> first = list.rowsAtPlaces(module::firstOfSheet(pos, ItemsPerSheet), 1);
        for (const char *field : {"Hinzu_a", "Abzugs_a", "Hinzu_b", "Abzugs_b"})
            captions << (first.isEmpty() ? QString()
                                         : first.first().value(QString::fromLatin1(field)).toString());
        window.prepare(carry, captions);
    };
    connect(m_items, &module::PositionEditor::navigatorClicked, this, &TfrmErgZoll::DBNavigator1Click);

    text(QStringLiteral("33. Gesamtsumme"), 560, 408);
    // Made as a plain line edit and not through addEdit, because the value is calculated:
    // showSumme fills it from the header and nothing typed goes back.
    Summe = new QLineEdit(form);
    Summe->setObjectName(QStringLiteral("Summe"));
    Summe->setGeometry(560, 426, 200, 21);
    Summe->setFont(editFont());
    Summe->setReadOnly(true);
    Summe->setFocusPolicy(Qt::NoFocus);
    Summe->setToolTip(QStringLiteral("Dieses Feld wird errechnet und kann daher nicht editiert werden!"));
    ui::showAsKeptValue(Summe);

    auto *declaration = addLabel(
        form,
        QStringLiteral(
            "Ich versichere, daß ich die Angaben wahrheitsgemäß nach besten Wissen und Gewissen gemacht "
            "habe. Ich weiß, daß unrichtige oder unvollständige Angaben für die Steuererhebung als "
            "Steuerstraftat oder Steuerordnugswidrigkeit geahndet werden können"),
        {10, 456, 750, 50});
    declaration->setWordWrap(true);
    DBCheckBox4 =
        check(QStringLiteral("S6_2"),
              QStringLiteral("Die Angemeldeten Waren sind für Unternehmen zum Vorsteuerabzug eingeführt "
                             "worden"),
              10, 508, 750);
    text(QStringLiteral("Ort, Datum, Bearbeiter, Telefon, Unterschrift"), 10, 534);
    addEdit(form, QStringLiteral("S6_3"), {10, 552, 250, 21});
    addEdit(form, QStringLiteral("Datum"), {265, 552, 100, 21});
    addEdit(form, QStringLiteral("S6_4"), {370, 552, 250, 21});
    S6_5 = addEdit(form, QStringLiteral("S6_5"), {10, 576, 180, 21});
    S6_6 = addEdit(form, QStringLiteral("S6_6"), {195, 576, 250, 21});
    DBCheckBox5 = check(QStringLiteral("S6_7"),
                        QStringLiteral("im Namen und für Rechnung des Anmelders/Einführers"), 10, 602, 400);

    // The form is 632 high and the window 582, so the lower part is reached by scrolling. The
    // scroll area leaves its widget at its own size, which therefore has to be fixed here and must
    // grow with any row added below the last check box.
    form->setFixedSize(780, 632);
    ScrollBox1->setWidget(form);
    return ScrollBox1;
}

QWidget *TfrmErgZoll::buildSummaries() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Ergaenzungsblatt"));
    auto text = [page, this](const QString &caption, int x, int y) {
        QLabel *label = addLabel(page, caption, {x, y, 10, 16});
        label->adjustSize();
        return label;
    };
    text(QStringLiteral("Käufer (Name oder Firma, Anschrift)"), 10, 10);
    // The first three declarant lines of the main page appear again here, bound to the same
    // fields. ClickFocus keeps Tab from stopping at them.
    for (int i = 1; i <= 3; ++i) {
        QLineEdit *edit = addEdit(page, QStringLiteral("S1_%1").arg(i), {10, 28 + 23 * (i - 1), 370, 21});
        ui::showAsKeptValue(edit);
        edit->setFocusPolicy(Qt::ClickFocus);
    }

    text(QStringLiteral("EUSt-Wert-Zusammenstellung"), 10, 110);
    const int amountX = 150;
    // The label sits 3 lower than the edit's top so that its text lines up with the typed amount;
    // the captions on the left follow the same rule, 131 beside an edit at 128.
    auto euro = [&](int y) { text(QStringLiteral("EUR"), amountX + 130, y + 3); };
    text(QStringLiteral("Zollwert"), 10, 131);
    addEdit(page, QStringLiteral("EUSt_3"), {amountX, 128, 120, 21});
    euro(128);
    text(QStringLiteral("Zoll-Euro"), 10, 154);
    addEdit(page, QStringLiteral("EUSt_4"), {amountX, 151, 120, 21});
    euro(151);
    // EUSt_1 and EUSt_2 are typed captions, not amounts. The amounts run from EUSt_3 to EUSt_7
    // down the column, so caption EUSt_1 belongs to amount EUSt_5.
    addEdit(page, QStringLiteral("EUSt_1"), {10, 174, 130, 21});
    addEdit(page, QStringLiteral("EUSt_5"), {amountX, 174, 120, 21});
    euro(174);
    addEdit(page, QStringLiteral("EUSt_2"), {10, 197, 130, 21});
    addEdit(page, QStringLiteral("EUSt_6"), {amountX, 197, 120, 21});
    euro(197);
    text(QStringLiteral("EUSt-Wert"), 10, 226);
    addEdit(page, QStringLiteral("EUSt_7"), {amountX, 223, 120, 21});
    euro(223);

    const int ax = 390;
    text(QStringLiteral("Abgaben-Zusammenstellung"), ax, 92);
    text(QStringLiteral("Schlüssel-Nr."), ax + 140, 110);
    text(QStringLiteral("Zoll-Euro"), ax, 131);
    text(QStringLiteral("101"), ax + 140, 131);
    text(QStringLiteral("00"), ax + 190, 131);
    addEdit(page, QStringLiteral("AbgabenZus_3"), {ax + 230, 128, 130, 21});
    // These two rows have a typed caption, a typed key and an amount whose number is three higher.
    // For i = 1 the row at y 151 joins AbgabenZus_1, AbgabenZusSchl_1 and AbgabenZus_4; for i = 2
    // the row at 174 joins AbgabenZus_2 and AbgabenZus_5. Seite2 prints the same pairs.
    for (int i = 1; i <= 2; ++i) {
        const int y = 128 + 23 * i;
        addEdit(page, QStringLiteral("AbgabenZus_%1").arg(i), {ax, y, 130, 21});
        addEdit(page, QStringLiteral("AbgabenZusSchl_%1").arg(i), {ax + 140, y, 40, 21});
        text(QStringLiteral("00"), ax + 190, y + 3);
        addEdit(page, QStringLiteral("AbgabenZus_%1").arg(3 + i), {ax + 230, y, 130, 21});
    }
    text(QStringLiteral("EUSt"), ax, 200);
    text(QStringLiteral("200"), ax + 140, 200);
    text(QStringLiteral("00"), ax + 190, 200);
    addEdit(page, QStringLiteral("AbgabenZus_6"), {ax + 230, 197, 130, 21});
    text(QStringLiteral("Gesamtbetrag"), ax, 226);
    addEdit(page, QStringLiteral("AbgabenZus_7"), {ax + 230, 223, 130, 21});

    text(QStringLiteral("Betrag in Buchstaben"), 10, 262);
    addEdit(page, QStringLiteral("BetragInBuchstaben"), {10, 280, 300, 21});
    addEdit(page, QStringLiteral("BetragInBuchstaben2"), {10, 303, 300, 21});
    return page;
}

void TfrmErgZoll::showSumme() {
    const QString text = master().text(QStringLiteral("Summe"));
    // Setting the text resets cursor and selection, so an unchanged total is left alone.
    if (Summe->text() != text) Summe->setText(text);
}

// Disables the two signature edits while the box is set, without clearing them, so their text is
// back when the box is unset. Seite1_0512 makes the same choice and prints the fixed sentence
// instead of the two fields.
void TfrmErgZoll::DBCheckBox5Click() {
    const bool set = DBCheckBox5->isChecked();
    for (QLineEdit *edit : {S6_5, S6_6}) {
        edit->setEnabled(!set);
        edit->setStyleSheet(set ? QStringLiteral("QLineEdit { background: #f0f0f0; }")
                                : QStringLiteral("QLineEdit { background: white; }"));
    }
}

// Checks the values and the stored total after a press that can have changed an item; plain moves
// between items return at once.
void TfrmErgZoll::DBNavigator1Click(module::NavButton button) {
    using module::NavButton;
    if (button != NavButton::Insert && button != NavButton::Edit && button != NavButton::Delete) return;
    // Items without a valid number are left out of this total, and the message names them before
    // the total is compared.
    const module::TextSum sum = statisticalTotal(m_items->list());
    reportInvalidValues(sum, this);
    // Items stored by another path (an older release, a copy) leave the total behind.
    if (master().text(QStringLiteral("Summe")) != num::currency(sum.total)) {
        QString error;
        if (!storeSumme(m_items->list(), master(), &error)) showPostError(error);
    }
}

} // namespace dvl::supplementdecl
