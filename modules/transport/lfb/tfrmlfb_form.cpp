/*
 * Builds the entry form of the air waybill as a scrollable sheet, with edits and check boxes bound
 * to document fields by name. The constructor registers a callback that records each new edit,
 * then buildSheet creates the controls with the help of buildChargeBoxes and buildGoods. The
 * recorded sequence becomes the Tab order and its first entry the start control, so the order of
 * the creating calls is part of the behaviour, not just of the layout. Positions are absolute
 * pixels and the blocks have to be kept apart by hand.
 */
#include "tfrmlfb_form.h"

#include "db/fieldnames.h"
#include "lfbtable.h"
#include "ui/focusmark.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace dvl::lfb {

namespace {

// The on-screen copy of the waybill, in pixels of the sheet widget.
constexpr int sheetWidth = 1100;
constexpr int sheetHeight = 1420;
constexpr int editHeight = 20;
constexpr int linePitch = 21;
constexpr int captionHeight = 14;
constexpr int rightHalf = 560;

QFont captionFont() {
    return ui::formFont(QStringLiteral("Arial"), 10);
}

using db::fieldRun;

/// A fixed text of the form, one label each.
struct FixedText {
    const char *text;
    QPoint at;
    int width;
};

// Longer statements are split by hand into one entry per line, 14 pixels apart, for example 236,
// 250, 264, 278 and 292. A reworded line must still fit its width, as the text does not flow on
// into the next entry.
const FixedText fixedTexts[] = {
    {"Not negotiable", {rightHalf, 36}, 200},
    {"(Air Consignment note)", {rightHalf, 72}, 200},
    {"Copies 1, 2 and 3 of this Air Waybill are originals and have the same validity", {rightHalf, 214}, 520},
    {"It is agreed that the goods described herein are accepted in apparent good order and condition",
     {rightHalf, 236},
     530},
    {"(accept as noted) for carriage SUIBJECT TO THE CONDITIONS OF CONTRACT ON", {rightHalf, 250}, 530},
    {"THE REVERSE HEREOF. THE SHIPPER`S ATTENTION IS DRAWN TO THE NOTICE", {rightHalf, 264}, 530},
    {"CONCERNING CARRIER`S LIMITATION OF LIABILITY. Shipper may increase such limitation",
     {rightHalf, 278},
     530},
    {"of liability by a higher value for carriage and paying a supplemental charge if requiered.",
     {rightHalf, 292},
     530},
    {"Routing and Destination", {10, 490}, 300},
    {"INSURANCE - If carrier offers insurance and such insurance ", {rightHalf, 548}, 520},
    {"is requested in accordance with conditions on reverse hereof,", {rightHalf, 562}, 520},
    {"indicate to be insured in figures in box marked amount of ", {rightHalf, 576}, 520},
    {"Insurance.", {rightHalf, 590}, 520},
    {"For Carrier`s Use only", {190, 594}, 180},
    {"Shipper certifies that the particulars on the face hereof are correct and that insofar as any part of "
     "the ",
     {300, 1180},
     760},
    {"consignment contains dangerous goods, such part is properly descripted by name and is in proper",
     {300, 1194},
     760},
    {"condition for carriage by air according to the international Ait Transport Association`s Dangerous "
     "Goods",
     {300, 1208},
     760},
    {"Regulations.", {300, 1222}, 760},
    {"at Destination", {10, 1382}, 130},
};

} // namespace

TfrmLfb_Form::TfrmLfb_Form(module::ModuleContext &context, QWidget *parent) : EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmLfb_Form"));
    setClientSizeCentred(1120, 700);
    ScrollBox1 = ui::addScrollBox(this);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {sheetWidth, sheetHeight});
    // An edit starts captionHeight + 2 = 16 pixels below its caption's top. Code below that places
    // edits directly repeats this sum to stay level with the builder's own columns.
    ui::FormBuilder form = formBuilder(sheet, {.editHeight = editHeight,
                                               .captionFont = captionFont(),
                                               .captionHeight = captionHeight,
                                               .captionToEdit = captionHeight + 2,
                                               .linePitch = linePitch});
    // Tab walks the form in the order it is built.
    form.onEdit([this](QLineEdit *e) { m_tabOrder << e; });
    // The callback must already be registered here, since edits created earlier would be missing
    // from m_tabOrder.
    buildSheet(form);
    // Links each control to the one before it. Qt needs the pairs in running order (a to b, then b
    // to c) for the chain to come out whole.
    for (int i = 1; i < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
    // The clerk starts at the top of the form.
    if (!m_tabOrder.isEmpty()) setStartControl(m_tabOrder.first());
}

// Moving a call in here also moves its fields in the Tab order. The first edit created is LfbNo1,
// which makes it the start control; captions and fixed texts do not count.
void TfrmLfb_Form::buildSheet(ui::FormBuilder &f) {
    QWidget *sheet = f.parent();
    for (const FixedText &t : fixedTexts)
        f.caption(QString::fromUtf8(t.text), t.at, t.width);
    ui::addFormText(sheet, QStringLiteral("Air Waybill*"), {rightHalf, 50, 200, 20},
                    ui::formFont(QStringLiteral("Arial"), 16, true), ui::formTitleColor());

    // The waybill number: its three parts at the top left, the whole at the top right.
    f.edit(QStringLiteral("LfbNo1"), {10, 8});
    f.edit(QStringLiteral("LfbNo2"), {46, 8});
    f.edit(QStringLiteral("LfbNo3"), {82, 8});
    f.caption(QStringLiteral("Lfb-No."), {850, 11});
    f.edit(QStringLiteral("LfbNo"), {910, 8});

    // Account numbers F1_1 and F2_1 have their own places on the right, so the address columns
    // start at number 2. With edits at 56, 77, 98 and 119 the shipper's block ends at 139, above
    // the consignee's caption at 150.
    f.captionedColumns({
        {"Shipper`s account Number", {350, 40}, {QStringLiteral("F1_1")}},
        {"Shipper`s Name and Address", {10, 40}, fieldRun(QStringLiteral("F1_"), 2, 5)},
        {"Issued by", {rightHalf, 90}, fieldRun(QStringLiteral("F3_"), 1, 5)},
        {"Consignee`s account Number", {350, 150}, {QStringLiteral("F2_1")}},
        {"Consignee`s Name and Address", {10, 150}, fieldRun(QStringLiteral("F2_"), 2, 5)},
        {"Issuing Carrier`s Agent Name and City", {10, 260}, fieldRun(QStringLiteral("F4_"), 1, 3)},
        {"Agent`s IATA Code", {10, 346}, {QStringLiteral("F5")}},
        {"Account No.", {190, 346}, {QStringLiteral("F6")}},
        {"Airport of Departure (Addr. of first Carrier) and requested Routing",
         {10, 390},
         {QStringLiteral("F7")}},
        {"Accounting Information", {rightHalf, 316}, fieldRun(QStringLiteral("F8_"), 1, 7)},
        {"to", {10, 506}, {QStringLiteral("F9")}},
        {"By first Carrier", {56, 506}, {QStringLiteral("F10")}},
        {"to", {232, 506}, {QStringLiteral("F11")}},
        {"by", {278, 506}, {QStringLiteral("F12")}},
        {"to", {316, 506}, {QStringLiteral("F13")}},
        {"by", {362, 506}, {QStringLiteral("F14")}},
        {"Currency", {400, 506}, {QStringLiteral("F15")}},
        {"CHGS Code", {452, 506}, {QStringLiteral("F16")}},
    });

    // Called between F16 and F21, so that Tab reaches the four boxes between the currency fields
    // and the declared values, as they stand on the sheet.
    buildChargeBoxes(f, 490);

    f.captionedColumns({
        {"Dec.Value for Carriage", {630, 506}, {QStringLiteral("F21")}},
        {"Dec.Value for Customs", {760, 506}, {QStringLiteral("F22")}},
        {"Airport of Destination", {10, 554}, {QStringLiteral("F23")}},
        {"Flight/Date", {190, 554}, {QStringLiteral("F24")}},
        {"Flight/Date", {284, 554}, {QStringLiteral("F25")}},
        {"Amount of Insurance", {380, 554}, {QStringLiteral("F26")}},
        {"Handling Information", {10, 614}, fieldRun(QStringLiteral("F27_"), 1, 3)},
    });

    // Takes the space from 704 to 1034, where the second sum line ends; the charge captions follow
    // at 1046.
    buildGoods(f, 704);

    // Charges: prepaid on the left, collect beside it, other charges on the right.
    constexpr int prepaid = 10;
    // The columns at 10, 150 and 300 are used by the charge rows down to the bottom of the form,
    // so shifting one here moves its captions and edits together.
    constexpr int collect = 150;
    constexpr int other = 300;
    f.caption(QStringLiteral("Prepaid"), {prepaid, 1046});
    f.caption(QStringLiteral("Weight Charge"), {70, 1046});
    f.caption(QStringLiteral("Collect"), {collect + 60, 1046});
    f.caption(QStringLiteral("Other Charges"), {other, 1046});
    f.edit(QStringLiteral("F38"), {prepaid, 1062});
    f.edit(QStringLiteral("F39"), {collect, 1062});
    f.edit(QStringLiteral("F40"), {other, 1062});
    // The last two rows have no third field. Their place in the right column is taken by the
    // shipper's certification among the fixed texts, at 1180 to 1222.
    const ui::CaptionedFields charges[] = {
        {"Valuation Charge", {prepaid, 1088}, fieldList({"F41", "F42", "F43"})},
        {"TAX", {prepaid, 1130}, fieldList({"F44", "F45", "F46"})},
        {"Total other Charges Due Agent", {prepaid, 1172}, fieldList({"F47", "F48"})},
        {"Total other Charges Due Carrier", {prepaid, 1214}, fieldList({"F49", "F50"})},
    };
    // Indexed by a field's position in its row, so a row can hold three fields at most.
    const int xs[] = {prepaid, collect, other};
    for (const ui::CaptionedFields &g : charges) {
        f.caption(QString::fromUtf8(g.caption), g.at);
        for (int i = 0; i < g.fields.size(); ++i)
            f.edit(g.fields[i], {xs[i], g.at.y() + captionHeight + 2});
    }
    // One line pitch below F49 and F50: those edits stand at 1214 + 16 = 1230, and 1230 + 21 =
    // 1251.
    f.edit(QStringLiteral("F51"), {prepaid, 1251});
    f.edit(QStringLiteral("F52"), {collect, 1251});
    f.captionedColumn(QStringLiteral("Signature of Shipper or his Agent"), {other, 1240},
                      {QStringLiteral("F53")});

    // F58_3 and F58_4 come out at 1298 and 1319 under their long caption. F58_1 and F58_2 then
    // share the next line at 1340, so numbers 3 and 4 stand above 1 and 2, as they do on paper.
    f.captionedColumns({
        {"Total prepaid", {prepaid, 1282}, {QStringLiteral("F54")}},
        {"Total collect", {collect, 1282}, {QStringLiteral("F55")}},
        {"Currency Conversion Rates", {prepaid, 1324}, {QStringLiteral("F56")}},
        {"cc charges in Dest. Currency", {collect, 1324}, {QStringLiteral("F57")}},
        {"Executed on (Date)                              at                    (Place) Signature of Issuing "
         "Carrier",
         {other, 1282},
         fieldList({"F58_3", "F58_4"})},
    });
    f.edit(QStringLiteral("F58_1"), {other, 1340});
    f.edit(QStringLiteral("F58_2"), {other + 100, 1340});
    f.captionedColumn(QStringLiteral("Charges at Destination"), {collect, 1366}, {QStringLiteral("F59")});
    f.captionedColumn(QStringLiteral("Total collect Charges"), {other, 1366}, {QStringLiteral("F60")});
}

// Stacks three rows from the given top: headings, "PPD" and "Coll" labels, boxes. With a top of
// 490 they lie at 490, 506 and 522, which puts the boxes level with the edits whose captions stand
// at 506.
void TfrmLfb_Form::buildChargeBoxes(ui::FormBuilder &f, int top) {
    // "WT/VAL" and "Other" each over a "PPD" and a "Coll" box.
    lblWtVal = f.caption(QStringLiteral("WT/VAL"), {514, top}, 50);
    lblOther = f.caption(QStringLiteral("Other"), {572, top}, 50);
    const int labels = top + captionHeight + 2;
    lblPpd1 = f.caption(QStringLiteral("PPD"), {514, labels}, 25);
    lblColl1 = f.caption(QStringLiteral("Coll"), {540, labels}, 25);
    lblPpd2 = f.caption(QStringLiteral("PPD"), {572, labels}, 25);
    lblColl2 = f.caption(QStringLiteral("Coll"), {598, labels}, 25);
    const int boxes = labels + captionHeight + 2;
    // Addresses of the member pointers, so that the loop can fill them by index. This array, xs
    // and booleanFields() must keep the same order: weight/valuation prepaid and collect, then
    // other charges prepaid and collect.
    QCheckBox **targets[] = {&DBCheckBox1, &DBCheckBox2, &DBCheckBox3, &DBCheckBox4};
    const int xs[] = {518, 544, 576, 602};
    for (int i = 0; i < 4; ++i) {
        // The box has no text of its own because separate labels stand above it. Each box is
        // placed 4 pixels to the right of its label's left edge.
        QCheckBox *box = f.check(booleanFields()[i], QString(), {xs[i], boxes, 18, editHeight});
        box->setObjectName(QStringLiteral("DBCheckBox%1").arg(i + 1));
        *targets[i] = box;
        // The builder's callback takes line edits, so the boxes have to be added to the Tab order
        // by hand.
        m_tabOrder << box;
    }
    // Has to wait until the loop has set the four pointers. Each heading is passed for both of its
    // boxes, together with the label directly above the box.
    ui::markFocus(DBCheckBox1, {lblWtVal, lblPpd1}, ui::buttonFaceBlue());
    ui::markFocus(DBCheckBox2, {lblWtVal, lblColl1}, ui::buttonFaceBlue());
    ui::markFocus(DBCheckBox3, {lblOther, lblPpd2}, ui::buttonFaceBlue());
    ui::markFocus(DBCheckBox4, {lblOther, lblColl2}, ui::buttonFaceBlue());
}

// Finds the column edges first and creates the edits afterwards, because the edits must come line
// by line for the Tab order while the widths are found column by column.
void TfrmLfb_Form::buildGoods(ui::FormBuilder &f, int top) {
    // Column places: each as wide as its edit or its caption, whichever is wider.
    const QFontMetrics metrics(captionFont());
    QVector<int> xs;
    int x = 10;
    const QVector<GoodsColumn> &columns = goodsColumns();
    for (int c = 0; c < columns.size(); ++c) {
        xs << x;
        const QString first = goodsField(columns[c], 1);
        int width = f.width(first);
        for (int i = 0; i < columns[c].caption.size(); ++i) {
            const QString &text = columns[c].caption[i];
            f.caption(text, {x, top + captionHeight * i});
            if (c + 1 < columns.size()) width = std::max(width, metrics.horizontalAdvance(text) + 4);
        }
        x += width + 6;
    }
    // Leaves room for two caption lines: 704 + 28 + 4 = 736. A third line in a column's caption
    // would run into the first goods line.
    const int firstLine = top + 2 * captionHeight + 4;
    // With the lines in the outer loop, Tab runs across all columns of a line before it goes down
    // to the next.
    for (int line = 1; line <= goodsLines; ++line)
        for (int c = 0; c < columns.size(); ++c)
            f.edit(goodsField(columns[c], line), {xs[c], firstLine + linePitch * (line - 1)});
    // Two sum lines under the pieces, gross weight and total columns.
    const int sums = firstLine + linePitch * goodsLines + 5;
    // Twelve lines from 736 end the grid at 988, and 5 more pixels set the sums off at 993 and
    // 1014.
    for (int n = 1; n <= 2; ++n) {
        const int y = sums + linePitch * (n - 1);
        f.edit(QStringLiteral("F35_%1").arg(n), {xs[0], y});
        f.edit(QStringLiteral("F36_%1").arg(n), {xs[1], y});
        // Index 7 is the total column, and 0 and 1 are pieces and gross weight. These indexes
        // follow the stored order of goodsColumns() and must change with it.
        f.edit(QStringLiteral("F37_%1").arg(n), {xs[7], y});
    }
}

} // namespace dvl::lfb
