/*
 * Lays out the certificate's front page as a fixed-size sheet in a scroll box and its back page as
 * a single memo. The two build methods append their controls to m_tabOrder in typing order, and
 * the constructor then links that list for the Tab key. Leaving the last control of a page moves
 * the focus to the other page, so typing goes round from front to back and to the front again. The
 * front must be built first: the back appends to the same list, and the focus hooks need the
 * controls both methods set.
 */
#include "tfrmurspr.h"

#include "ui/focushop.h"
#include "ui/formsheet.h"
#include "ui/pagecontrol.h"
#include "ursprungtable.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dvl::ursprung {

namespace {

// The on-screen copy of the front page, in pixels of the sheet widget.
constexpr int sheetWidth = 790;
// Must hold the box below the goods: with 27 goods rows that box starts at 1124 and is 60 high, so
// it ends 16 pixels above the sheet's edge.
constexpr int sheetHeight = 1200;
// Equal to lineHeight, so the edits of a box touch without gap or overlap.
constexpr int linePitch = 21;
constexpr int lineHeight = 21;
constexpr int boxLineWidth = 280;       // 34 characters of the edit font
constexpr int goodsTextWidth = 540;     // 65 characters
constexpr int goodsQuantityWidth = 134; // 15 characters
// Top of the first entered goods row, row 4; row 30 starts at 540 + 26 * 21 = 1086.
constexpr int goodsFirstLine = 540;

/// A framed box of the form: its blue title and its lines, one edit each.
struct Box {
    QString title;
    QRect frame;
    QStringList lines;
};

// The order here is the order in which Tab visits the boxes, and the sender must stay first
// because buildFront looks for its first field. A frame needs 18 pixels for the title plus 21 for
// each line: the consignee's 8 lines take 186 of 196.
QVector<Box> boxesAboveTheGoods() {
    return {
        {QStringLiteral("1 Absender"), {10, 10, 370, 135}, boxLines(QStringLiteral("We1_"), 5)},
        {QStringLiteral("2 Empfänger"), {10, 150, 370, 196}, boxLines(QStringLiteral("We2_"), 8)},
        {QStringLiteral("3 Ursprungsland"),
         {400, 262, 380, 84},
         {QStringLiteral("We3"), QStringLiteral("We3_2"), QStringLiteral("We3_3")}},
        {QStringLiteral("4 Angaben über die Beförderung"),
         {10, 355, 370, 155},
         boxLines(QStringLiteral("We4_"), 6)},
        {QStringLiteral("5 Bemerkungen"), {400, 355, 380, 155}, boxLines(QStringLiteral("We5_"), 6)},
    };
}

QFont arial(int pixels, bool bold = false) {
    return ui::formFont(QStringLiteral("Arial"), pixels, bold);
}

} // namespace

Tfrmurspr::Tfrmurspr(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmurspr"));
    setClientSizeCentred(848, 530);

    // The two pages are chosen with buttons, each 406 pixels wide.
    PageControl1 = ui::addPageControl(
        this, {.tabWidth = 400, .tabHeight = 20, .look = ui::TabLook::GreyButtons, .pageFrame = false});
    const ui::SheetPage front = ui::addSheetPage(PageControl1, QStringLiteral("Ursprungszeugnis"),
                                                 {sheetWidth, sheetHeight}, {.scrollBoxTakesFocus = true});
    ScrollBox1 = front.scrollBox;
    buildFront(front.sheet);
    // Runs after buildFront, which puts the memo at the end of the tab order.
    PageControl1->addTab(buildBack(), QStringLiteral("Rückseite Ursprungszeugnis"));

    // Links neighbours in pairs, so it starts at the second control. Both pages must already be in
    // the tab widget, because setTabOrder needs its two widgets in the same window.
    for (int i = 1; i < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);

    ui::onFocusLeave(DBEdit64, [this] { DBEdit64Exit(); });
    ui::onFocusLeave(DBMemo2, [this] { DBMemo2Exit(); });
    // The clerk starts typing at the sender.
    setStartControl(firstSenderLine);
}

// Fills the sheet from top to bottom and sets firstSenderLine and DBEdit64 on the way, both picked
// from m_tabOrder by their place in it.
void Tfrmurspr::buildFront(QWidget *sheet) {
    const QFont titleFont = arial(11);
    for (const Box &box : boxesAboveTheGoods()) {
        ui::addFormBox(sheet, box.title, box.frame, titleFont);
        int y = box.frame.top() + 18;
        for (const QString &field : box.lines) {
            m_tabOrder << addEdit(sheet, field, {box.frame.left() + 6, y, boxLineWidth, lineHeight});
            y += linePitch;
        }
        // True for the sender box only. Its five edits are already in the list, so first() is
        // We1_1, and the number lands between We1_5 and We2_1.
        if (box.lines.first() == QStringLiteral("We1_1")) {
            firstSenderLine = qobject_cast<QLineEdit *>(m_tabOrder.first());
            // The certificate's own number, top right, comes after the sender.
            QLineEdit *nummer = addEdit(sheet, QStringLiteral("Nummer"), {560, 16, 210, 22});
            nummer->setFont(arial(15, true));
            nummer->setFrame(false);
            m_tabOrder << nummer;
        }
    }

    // Headings of the form beside the sender, above the consignee's right half.
    // Beneath the certificate's number it frames, which takes the clicks.
    ui::addFormFrame(sheet, {400, 10, 380, 135})->lower();
    ui::addFormText(sheet, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), {410, 46, 360, 20}, arial(14, true));
    ui::addFormText(sheet, QStringLiteral("Ursprungszeugnis"), {410, 70, 360, 30}, arial(22, true));
    ui::addFormText(sheet, QStringLiteral("Vor dem Ausfüllen Anmerkung auf der Rückseite beachten"),
                    {410, 118, 360, 16}, arial(10));
    ui::addFormFrame(sheet, {400, 150, 380, 106});

    // Goods rows 4 to 30: box 6 wide on the left, box 7 (quantity) on the right.
    const int goodsRows = lastGoodsRow - firstGoodsRow + 1;
    // The height is 22 pixels from the frame's top to the first row, 27 rows of 21 and 8 below,
    // 597 in all. The dividing line and the box underneath are placed from this rectangle, so they
    // follow when the number of rows changes.
    const QRect goods(10, 518, 770, goodsFirstLine - 518 + goodsRows * linePitch + 8);
    ui::addFormBox(
        sheet,
        QStringLiteral("6. Laufende Nr.; Zeichen, Nummern, Anzahl und Art der Packstücke; Warenbezeichnung"),
        goods, titleFont);
    // A frame one pixel wide serves as the line between boxes 6 and 7.
    ui::addFormFrame(sheet, {628, goods.top(), 1, goods.height()}, true);
    ui::addFormText(sheet, QStringLiteral("7 Menge"), {636, goods.top() + 2, 140, 14}, titleFont,
                    ui::formTitleColor());
    // Text and quantity are added in turn, so Tab goes across a row before it goes down to the
    // next.
    for (int row = firstGoodsRow; row <= lastGoodsRow; ++row) {
        const int y = goodsFirstLine + (row - firstGoodsRow) * linePitch;
        m_tabOrder << addEdit(sheet, goodsText(row), {16, y, goodsTextWidth, lineHeight});
        m_tabOrder << addEdit(sheet, goodsQuantity(row), {638, y, goodsQuantityWidth, lineHeight});
    }
    // Works only while the quantity of the last row is the newest entry, so nothing may be
    // appended between the loop and this line.
    DBEdit64 = qobject_cast<QLineEdit *>(m_tabOrder.last());

    ui::addFormBox(
        sheet,
        QStringLiteral("8 Die unterzeichnende Stelle bescheinigt, daß die oben bezeichneten Waren ihren "
                       "Ursprung in dem in Feld 3 genannten Land haben"),
        {10, goods.bottom() + 10, 770, 60}, titleFont);
}

// The page is created without a parent; addTab in the constructor takes it over. The memo gets an
// empty rectangle because the layout sizes it.
QWidget *Tfrmurspr::buildBack() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Rueckseite"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    DBMemo2 = addMemo(page, QStringLiteral("We9"), {});
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    layout->addWidget(DBMemo2);
    m_tabOrder << DBMemo2;
    return page;
}

void Tfrmurspr::DBEdit64Exit() {
    ui::focusOnNextPage(PageControl1, DBEdit64, DBMemo2);
}

void Tfrmurspr::DBMemo2Exit() {
    ui::focusOnNextPage(PageControl1, DBMemo2, firstSenderLine);
}

} // namespace dvl::ursprung
