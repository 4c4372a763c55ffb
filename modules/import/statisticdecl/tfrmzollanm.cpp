/*
 * Builds the entry window with two tabs over the same header record: the main sheet with its item
 * grid, and the summaries of the continuation sheet. The number of items is never typed; it is
 * written with each insert or delete, checked again when the window opens and after the
 * navigator's item buttons, and displayed by showCount. Before an item window opens it receives
 * the sums of the items before it. The total of the statistical values is worked out anew after
 * each such button.
 */
#include "tfrmzollanm.h"

#include "db/table.h"
#include "declaration/countboxes.h"
#include "declaration/formboxes.h"
#include "statisticdeclmodule.h"
#include "statisticdecltables.h"
#include "tfrmzollpos.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/pagecontrol.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace dvl::statisticdecl {
namespace {

// ClickFocus takes the field out of the tab order but still lets the user click into it and copy
// its text.
void readOnlyRed(QLineEdit *edit) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    ui::showAsKeptValue(edit);
}

// The continuation page accepts fewer characters than these fields hold.
constexpr int PeriodLength = 24;
// Applies to all eleven Buchst fields, although the first ten hold 30 characters and only the last
// holds 28.
constexpr int WordsLength = 28;

} // namespace

TfrmZollAnm::TfrmZollAnm(module::ModuleContext &context) : EntryWindow(context) {
    setObjectName(QStringLiteral("TfrmZollAnm"));
    PageControl1 = ui::addPageControl(this, {.tabWidth = 393, .tabHeight = 18});
    PageControl1->addTab(buildMain(), QStringLiteral("Hauptseite - 0415"));
    PageControl1->addTab(buildSummaries(), QStringLiteral("Ergänzungsblatt - 0416"));
    setClientSizeCentred(806, 513);
    // Connected after both pages are built, so the count box is already registered in m_countEdits
    // when the first change arrives.
    connect(&master(), &db::Table::recordChanged, this, &TfrmZollAnm::showCount);
    setStartField(QStringLiteral("Z1_1"));
}

QWidget *TfrmZollAnm::buildMain() {
    // Made without a parent; the tab control takes it over when the constructor adds the page.
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("Hauptseite"));
    auto text = [form, this](const QString &caption, int x, int y) {
        // The width of 10 is only a start value: adjustSize fits the label to its caption.
        QLabel *label = addLabel(form, caption, {x, y, 10, 16});
        label->adjustSize();
        return label;
    };

    QLabel *heading = addLabel(form, QStringLiteral("Zusammenfassende Anmeldung / Statistische Anmeldung"),
                               {10, 4, 600, 20});
    heading->setFont(ui::formFont(QStringLiteral("Arial"), 14, true));
    text(QStringLiteral("für aus einem Zollager des Typs D         in den freien Verkehr übergeführte Waren"),
         10, 24);

    text(QStringLiteral("1. Lagerhalter (Name oder Firma, Anschrift)"), 10, 42);
    for (int i = 1; i <= 3; ++i)
        addEdit(form, QStringLiteral("Z1_%1").arg(i), {10, 58 + 23 * (i - 1), 340, 21});

    // The third address line ends at 104 + 21 = 125, so this row begins just below it.
    const int row = 130;
    struct Box {
        const char *caption;
        const char *field;
        int x;
    };
    static const Box boxes[] = {{"2. Kenn-Nr.", "Z2_1", 10},
                                {"3. Abrechnungszeitraum", "Z3_1", 150},
                                {"4. Zahl der Pos.", "Z4_1", 320},
                                {"5.  Lastschrift-Teilnehmer-Nr.", "Z5_1", 440},
                                {"6.  EUSt-Satz", "Z6_1", 650}};
    for (const Box &b : boxes) {
        text(QString::fromUtf8(b.caption), b.x, row);
        // Each name in boxes must exist in headerTable(), since its size is read straight from
        // there. Z2_1 with 15 characters becomes 8 * 15 + 10 = 130 wide and ends at 140, before
        // the next box at 150.
        const QString field = QString::fromLatin1(b.field);
        // As wide as the field's characters in the edit font.
        const QRect place(b.x, row + 16, 8 * headerTable().field(field)->size + 10, 21);
        // This one box is registered with m_countEdits instead of going through addEdit, and
        // showCount fills it from the header.
        if (field == itemCountField()) {
            // The count belongs to the program: nobody types into it.
            Z4_1 = m_countEdits.add(form, field, place, editFont());
            readOnlyRed(Z4_1);
        } else {
            addEdit(form, field, place);
        }
    }

    // The window is the Qt parent and deletes the editor with itself. positions() is dereferenced,
    // so the module definition has to name an item table.
    m_items = new module::PositionEditor(*positions(), this);
    DBGrid1 = m_items->makeGrid(
        form, {10, 174, 780, 128},
        {{.FieldName = QStringLiteral("Pos"), .Title = QStringLiteral("Pos."), .Width = 40},
         {.FieldName = QStringLiteral("Z28_1"), .Title = QStringLiteral("Stat. Waren-Nr."), .Width = 120},
         {.FieldName = QStringLiteral("Z17_1"), .Title = QStringLiteral("Bezeichnung"), .Width = 590}});
    // Keeps the grid out of the tab order, and a click on a row does not take the focus from the
    // field being edited.
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBNavigator1 = m_items->makeNavigator(form, {10, 306, 245, 25});
    // The hook below casts the window made here to TfrmZollPos unchecked, so the two must be
    // changed together.
    m_items->setItemWindow(
        [](db::Table &table, QWidget *parent) { return std::make_unique<TfrmZollPos>(table, parent); });
    // The count goes in with every insert and delete, in the same transaction.
    declaration::keepCountBoxes(m_items->list(), master(), countBoxes());
    // With 100 and 50 as Insgesamt in items 1 and 2, the window for item 3 gets 150 as its first
    // sum. The sums follow the order of carriedAmounts().
    m_items->beforeItemWindow = [this](module::ItemWindow &w, module::NavButton) {
        module::PositionList &list = m_items->list();
        const int pos = list.table().value(QStringLiteral("Pos")).toInt();
        // The items before this one, in one query; after an insert that is every other item.
        static_cast<TfrmZollPos &>(w).prepare(module::positionSums(list, carriedAmounts(), pos));
    };
    connect(m_items, &module::PositionEditor::navigatorClicked, this, &TfrmZollAnm::DBNavigator1Click);

    text(QStringLiteral("Gesamtsumme"), 510, 312);
    // A plain edit, because the total is computed and has no field in the header;
    // DBNavigator1Click writes it.
    Edit1 = new QLineEdit(form);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(620, 308, 170, 21);
    Edit1->setFont(editFont());
    Edit1->setAlignment(Qt::AlignRight);
    readOnlyRed(Edit1);
    // Replaces the ClickFocus that readOnlyRed has just set, so it must come after that call.
    Edit1->setFocusPolicy(Qt::NoFocus);

    auto *declarationText = addLabel(
        form,
        QStringLiteral(
            "Ich versichere, daß ich die Angaben wahrheitsgemäß nach besten Wissen und Gewissen gemacht "
            "habe. Ich weiß, daß unrichtige oder unvollständige Angaben für die Steuererhebung als "
            "Steuerstraftat oder Steuerordnugswidrigkeit geahndet werden können"),
        {10, 338, 780, 30});
    declarationText->setWordWrap(true);
    DBCheckBox4 =
        addCheckBox(form, QStringLiteral("Z35_1"),
                    QStringLiteral("Die zu entrichtende Einfuhrumsatztsteuer ist in voller Höhe als "
                                   "Vorsteuer abziehbar."),
                    {10, 370, 780, 20});
    ui::markFocus(DBCheckBox4, {}, ui::buttonFaceBlue());
    text(QStringLiteral("Datum, Unterschrift"), 10, 394);
    addEdit(form, QStringLiteral("Datum"), {10, 410, 100, 21});
    addEdit(form, QStringLiteral("F36_1"), {115, 410, 260, 21});
    return form;
}

QWidget *TfrmZollAnm::buildSummaries() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Ergaenzungsblatt"));
    auto text = [page, this](const QString &caption, int x, int y) {
        QLabel *label = addLabel(page, caption, {x, y, 10, 16});
        label->adjustSize();
        return label;
    };
    // Amounts are aligned right so that their decimal places stand under each other.
    auto amount = [page, this](const QString &field, int x, int y) {
        QLineEdit *edit = addEdit(page, field, {x, y, 130, 21});
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };

    text(QStringLiteral("Lagerhalter"), 10, 8);
    // The same three fields as on the main tab. They are locked here, so the warehouse keeper is
    // edited in one place only.
    for (int i = 1; i <= 3; ++i)
        readOnlyRed(addEdit(page, QStringLiteral("Z1_%1").arg(i), {10, 24 + 23 * (i - 1), 340, 21}));
    text(QStringLiteral("Abrechnungszeitraum"), 370, 8);
    for (int i = 1; i <= 3; ++i)
        addEdit(page, QStringLiteral("Zeitraum_%1").arg(i), {370, 24 + 23 * (i - 1), 210, 21})
            ->setMaxLength(PeriodLength);
    text(QStringLiteral("EUSt-Wert"), 600, 8);
    addEdit(page, QStringLiteral("EUST_Proz"), {600, 24, 40, 21});
    text(QStringLiteral("%"), 645, 27);

    text(QStringLiteral("Summen aus Spalte"), 10, 104);
    // Each text is both the label and the end of a field name: "8" labels the row and gives
    // Sum_SP_8.
    const char *columns[] = {"4", "6", "8", "10"};
    for (int i = 0; i < 4; ++i) {
        // The label starts 3 pixels below the top of its box, which brings it level with the text
        // inside.
        text(QString::fromLatin1(columns[i]), 20, 125 + 23 * i);
        amount(QStringLiteral("Sum_SP_%1").arg(QString::fromLatin1(columns[i])), 150, 122 + 23 * i);
    }
    text(QStringLiteral("Beförderungs- kosten"), 10, 221);
    amount(QStringLiteral("Bef_Kost"), 150, 218);
    text(QStringLiteral("EUSt-Wert"), 10, 244);
    amount(QStringLiteral("EUST_Wert"), 150, 241);

    // The left edge of the duty block; its boxes and labels are placed from here, so the amounts
    // stand at 320 + 230 = 550.
    const int ax = 320;
    text(QStringLiteral("Abgabenbeträge"), ax, 104);
    text(QStringLiteral("Zoll-Euro"), ax, 125);
    text(QStringLiteral("101 00"), ax + 160, 125);
    amount(QStringLiteral("Zoll_E"), ax + 230, 122);
    // The two free rows fall at 145 and 168, keeping the step of 23 between Zoll_E at 122 and
    // EUSt_1 at 191.
    for (int i = 1; i <= 2; ++i) {
        const int y = 122 + 23 * i;
        addEdit(page, QStringLiteral("Abgabe_Art_%1").arg(i), {ax, y, 100, 21});
        addEdit(page, QStringLiteral("Schl_Nr_%1").arg(i), {ax + 160, y, 60, 21});
        amount(QStringLiteral("Betrag_%1").arg(i), ax + 230, y);
    }
    text(QStringLiteral("EUSt"), ax, 194);
    text(QStringLiteral("200 00"), ax + 160, 194);
    amount(QStringLiteral("EUSt_1"), ax + 230, 191);
    text(QStringLiteral("Gesamtbetrag"), ax, 221);
    amount(QStringLiteral("Gesamt"), ax + 230, 218);

    text(QStringLiteral("Gesamtbetrag in Buchstaben"), 10, 280);
    for (int i = 1; i <= 11; ++i) {
        // Six lines to a column: i = 6 is the last line of the first column, i = 7 the first line
        // of the second, and i = 11 ends there on the fifth line.
        const int column = (i - 1) / 6, line = (i - 1) % 6;
        addEdit(page, QStringLiteral("Buchst_%1").arg(i), {10 + 300 * column, 298 + 23 * line, 250, 21})
            ->setMaxLength(WordsLength);
    }
    return page;
}

void TfrmZollAnm::afterFormCreate() {
    // The count follows the stored items from the start, also for a document
    // whose count an older release or another path left behind.
    if (master().hasRecord() && master().text(itemCountField()) != QString::number(m_items->list().count())) {
        // The comparison is made on texts, so an empty count differs from "0" and is written even
        // for a document without items. A failed write is reported and the window still opens.
        QString error;
        if (!declaration::writeCountBoxes(m_items->list(), master(), countBoxes(), &error))
            showPostError(error);
    }
    // Runs whether or not anything was written, so the box shows what the record holds.
    showCount();
    EntryWindow::afterFormCreate();
}

void TfrmZollAnm::showCount() {
    m_countEdits.show(master());
}

void TfrmZollAnm::DBNavigator1Click(module::NavButton button) {
    using module::NavButton;
    // The other buttons change no item, so they leave count and total as they are.
    if (button != NavButton::Insert && button != NavButton::Edit && button != NavButton::Delete) return;
    // Without a current header there is no count to compare or write.
    if (!master().isOpen() || !master().hasRecord()) return;
    // Insert and Delete wrote the count with the items; a declined Delete or
    // an Edit puts that of an older document right.
    if (master().text(itemCountField()) != QString::number(m_items->list().count())) {
        QString error;
        if (!declaration::writeCountBoxes(m_items->list(), master(), countBoxes(), &error))
            showPostError(error);
    }
    // Needed on the unchanged path too, as the box is filled only through this call and
    // recordChanged once the window is open.
    showCount();
    // Taken from all items rather than adjusted by the change, so insert, edit and delete need no
    // separate handling. With "100", "1.500,00" and "20" the total is 120 and the second value is
    // reported.
    const module::TextSum sum = statisticalTotal(m_items->list());
    // Leaves namePositions at false, so these messages do not name positions as those of the print
    // window do.
    reportInvalidValues(sum, this);
    Edit1->setText(num::currency(sum.total));
}

} // namespace dvl::statisticdecl
