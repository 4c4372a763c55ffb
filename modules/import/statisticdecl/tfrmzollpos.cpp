/*
 * Builds the window for one item by turning static tables of boxes and columns into edits on two
 * tab pages. The main page is laid out by ui::addCaptionedBoxes and the duty page by a loop, and
 * both take their edits from editOn, so each edit is made by the base window's addEdit. prepare
 * sets the carry-over under the four amount columns and has to run before the window shows.
 * Closing passes through done, which keeps the window open until Z33_1 holds a number.
 */
#include "tfrmzollpos.h"

#include "ui/captionedboxes.h"
#include "ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace dvl::statisticdecl {
namespace {

// Boxes 8 to 32 of the main sheet, as the form numbers them (two boxes 12).
const QVector<ui::CaptionedBox> &mainBoxes() {
    // An entry gives the caption, x, y and the fields with their widths. Because the number 12
    // occurs twice, the field names run one ahead of the captions from the second 12 on: box 16
    // edits Z17_1 and box 32 edits Z33_1. Look up a field by its name, not by the number in its
    // caption.
    static const QVector<ui::CaptionedBox> boxes{
        {"8. Position", 10, 8, {{"Pos", 50}}},
        {"9. Anmeldung", 90, 8, {{"Z9_1", 70}}},
        {"10. Zugangsbeleg", 200, 8, {{"Z10_1", 160}}},
        {"11. Bestandsaufzeichnung", 390, 8, {{"Z11_1", 160}}},
        {"12. Handelsl.", 580, 8, {{"Z12_1", 70}}},
        {"12. Tag/Zeitraum d. Überf.", 10, 52, {{"Z13_1", 160}}},
        {"13. ÜD/EG/EL", 200, 52, {{"Z14_1", 140}}},
        {"14. Präferenznachweis", 390, 52, {{"Z15_1", 150}}},
        {"15. Zollsatz", 580, 52, {{"Z16_1", 60}}},
        {"16. Warenbezeichnung", 10, 96, {{"Z17_1", 460}}, 3},
        {"17. Vers.-L.", 10, 186, {{"Z18_1", 40}}},
        {"18. Best.-L.", 100, 186, {{"Z19_1", 40}}},
        {"19. CTR.", 190, 186, {{"Z20_1", 30}}},
        {"20. Lieferbedingung", 270, 186, {{"Z21_1", 40}, {"Z21_2", 80}}},
        {"21. Ursp.-L.", 420, 186, {{"Z22_1", 40}}},
        {"22. Gr.-Überschr. Bef.-Mittel.", 520, 186, {{"Z23_1", 60}, {"Z23_2", 40}}},
        {"23. A. d. Gesch.", 10, 230, {{"Z24_1", 30}}},
        {"24. Verk.-zw. a. d. Gr.", 130, 230, {{"Z25_1", 30}}},
        {"25. Inl. Verk.-zw.", 290, 230, {{"Z26_1", 30}}},
        {"26. Eingangszollst.", 420, 230, {{"Z27_1", 50}}},
        {"27. Warennummer",
         560,
         230,
         {{"Z28_1", 80}, {"Z28_2", 30}, {"Z28_3", 45}, {"Z28_4", 45}, {"Z28_5", 25}}},
        {"28. Verfahren", 10, 274, {{"Z29_1", 45}, {"Z29_2", 25}}},
        {"29. Präferenzcode", 130, 274, {{"Z30_1", 40}}},
        {"30. Eigenmasse (kg)", 270, 274, {{"Z31_1", 90}}},
        {"31. Besondere Maßeinheit", 420, 274, {{"Z32_1", 80}}},
        {"32. Stat. Wert", 600, 274, {{"Z33_1", 90}}},
    };
    return boxes;
}

/// One of the ten columns of the continuation sheet: its caption over its edits.
struct Column {
    const char *caption;
    int x, width;
    QVector<const char *> fields; ///< one under the other
};

const QVector<Column> &dutyColumns() {
    static const QVector<Column> columns{
        {"1. Pos.", 10, 40, {"Pos"}},
        {"2. Menge und Maßeinheit für die Abgaben- berechnung", 55, 100, {"Menge", "Menge1"}},
        {"3. je Mengeneinheit EUR", 160, 90, {"Einheit"}},
        {"4. Insgesamt EUR", 255, 100, {"Insgesamt"}},
        {"5. Satz", 360, 45, {"Satz_1"}},
        {"6. Zoll-Euro Betrag EUR", 410, 100, {"Zoll_Euro"}},
        {"7. Satz", 515, 45, {"Satz_2"}},
        {"8. Betrag EUR", 565, 100, {"Betrag_1"}},
        {"9. Satz", 670, 45, {"Satz_3"}},
        {"10. Betrag EUR", 720, 95, {"Betrag_2"}},
    };
    return columns;
}

// Captions are 64 high, so they end at 104, clear of the edits at 110. A second edit, as in column
// 2, starts at 134 and ends at 155. A third would end at 179, so three are the most that fit above
// the carry-over row at 180.
constexpr int CaptionTop = 40;
constexpr int EditTop = 110;
constexpr int CarryTop = 180;

} // namespace

TfrmZollPos::TfrmZollPos(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("TfrmZollPos"));
    setWindowTitle(QStringLiteral("Sammel Zoll-Anmeldung (0415 / 0416)"));
    setClientSizeCentred(822, 462);
    PageControl1 = new QTabWidget(form());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab control has the same size as the client area set above; change both together.
    PageControl1->setGeometry(0, 0, 822, 462);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: 200px; }"));
    PageControl1->addTab(buildMain(), QStringLiteral("Hauptseite - 0415"));
    PageControl1->addTab(buildDuties(), QStringLiteral("Ergänzungsblatt - 0416"));
}

// Makes the edit through the base window and then moves it onto the given page, because addEdit
// takes no parent.
QLineEdit *TfrmZollPos::editOn(QWidget *page, const QString &field, const QRect &geometry) {
    QLineEdit *edit = addEdit(field, geometry);
    // Qt moves a widget to (0, 0) of its new parent and can leave it hidden, so the geometry is
    // set a second time and show is called.
    edit->setParent(page);
    edit->setGeometry(geometry);
    edit->show();
    return edit;
}

QWidget *TfrmZollPos::buildMain() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Hauptseite"));
    ui::addCaptionedBoxes(page, mainBoxes(), [this](const QString &field, QWidget *parent, const QRect &r) {
        return editOn(parent, field, r);
    });
    // The search covers this page only, which matters because the duty page has a Pos edit of its
    // own. It relies on the edits carrying their field name as object name. The item number is
    // shown but can be neither typed nor focused.
    auto *pos = page->findChild<QLineEdit *>(QStringLiteral("Pos"));
    pos->setReadOnly(true);
    pos->setFocusPolicy(Qt::NoFocus);
    pos->setStyleSheet(QStringLiteral("color: red;"));
    Z33_1 = page->findChild<QLineEdit *>(QStringLiteral("Z33_1"));
    // Box 9 is the first edit that takes the focus, since Pos refuses it.
    m_firstEdit = page->findChild<QLineEdit *>(QStringLiteral("Z9_1"));
    return page;
}

// Builds the duty page from dutyColumns, then sets a carry-over label and a total label under each
// of the four carried amounts and hands these triples to m_columns.
QWidget *TfrmZollPos::buildDuties() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Ergaenzungsblatt"));
    auto label = [page](const QString &text, const QRect &geometry, bool right = false) {
        auto *l = new QLabel(text, page);
        l->setGeometry(geometry);
        l->setWordWrap(true);
        l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return l;
    };
    // Columns 3 and 4 are the customs value, 5 to 10 the duties; the form heads both "Zollwert".
    label(QStringLiteral("Zollwert"), {160, 16, 195, 16});
    label(QStringLiteral("Zollwert"), {360, 16, 455, 16});
    // Collects the edits by field name, so that the special ones can be picked out after the loop
    // without a search.
    QHash<QString, QLineEdit *> edits;
    for (const Column &c : dutyColumns()) {
        label(QString::fromUtf8(c.caption), {c.x, CaptionTop, c.width, 64});
        for (int i = 0; i < c.fields.size(); ++i) {
            const QString field = QString::fromLatin1(c.fields[i]);
            QLineEdit *edit = editOn(page, field, {c.x, EditTop + 24 * i, c.width, 21});
            edit->setAlignment(Qt::AlignRight);
            edits.insert(field, edit);
        }
    }
    QLineEdit *pos = edits.value(QStringLiteral("Pos"));
    pos->setReadOnly(true);
    pos->setFocusPolicy(Qt::NoFocus);
    pos->setStyleSheet(QStringLiteral("color: red;"));
    Insgesamt = edits.value(QStringLiteral("Insgesamt"));
    Zoll_Euro = edits.value(QStringLiteral("Zoll_Euro"));
    Betrag_1 = edits.value(QStringLiteral("Betrag_1"));
    Betrag_2 = edits.value(QStringLiteral("Betrag_2"));

    // The carry-over row, always shown, and the total row under the four carried columns.
    label(QStringLiteral("Übertrag"), {160, CarryTop, 90, 16});
    label(QStringLiteral("Summe"), {160, CarryTop + 24, 90, 16});
    // This order fixes the column order of m_columns. The sums given to prepare carry no names, so
    // they have to come in the same order.
    const QList<QLineEdit *> amounts{Insgesamt, Zoll_Euro, Betrag_1, Betrag_2};
    QVector<module::CarryOverColumns::Column> carried;
    QList<QLabel *> carries, totals;
    for (int i = 0; i < amounts.size(); ++i) {
        const QRect under = amounts[i]->geometry();
        // Both labels take x and width from the amount's edit and are right-aligned like it, so
        // the figures line up. The texts are only starting values until m_columns has something to
        // show.
        QLabel *carry = label(QStringLiteral("0"), {under.x(), CarryTop, under.width(), 16}, true);
        QLabel *total = label(QStringLiteral("0,00"), {under.x(), CarryTop + 24, under.width(), 16}, true);
        carry->setObjectName(QStringLiteral("Uebertrag%1").arg(i + 1));
        total->setObjectName(QStringLiteral("Label8%1").arg(i + 1));
        carries << carry;
        totals << total;
        carried.append({amounts[i], carry, total});
    }
    Uebertrag1 = carries[0], Uebertrag2 = carries[1], Uebertrag3 = carries[2], Uebertrag4 = carries[3];
    Label81 = totals[0], Label82 = totals[1], Label83 = totals[2], Label84 = totals[3];
    m_columns = module::CarryOverColumns(carried);
    return page;
}

// Goes back to the main page first, because the edit that gets the focus lies there; the window
// may have been left on the duty page.
void TfrmZollPos::prepare(const QVector<num::Units> &carryOver) {
    PageControl1->setCurrentIndex(0);
    m_firstEdit->setFocus();
    m_columns.setCarryOver(carryOver);
}

void TfrmZollPos::done(int result) {
    // The result code is not looked at, so the check applies however the window is being closed.
    if (!num::parse(Z33_1->text())) {
        showMessage(MsgKind::Warning, QStringLiteral("Im Feld 33 befindet sich kein gültiger Wert!"),
                    MsgButton::Ok, this);
        // The typing is kept even while the window stays open.
        FormCloseQuery();
        return;
    }
    ItemWindow::done(result);
}

} // namespace dvl::statisticdecl
