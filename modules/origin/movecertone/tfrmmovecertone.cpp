#include "tfrmmovecertone.h"

#include "movecertonetable.h"
#include "ui/focushop.h"
#include "ui/formsheet.h"
#include "ui/pagecontrol.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace dvl::movecertone {

namespace {

// This is both the height of an edit and the step to the next, so edits in a column touch without
// a gap.
constexpr int LineHeight = 21;

} // namespace

Tfrmmovecertone::Tfrmmovecertone(module::ModuleContext &context) : EntryWindow(context) {
    // Tabs drawn as buttons, as on the paper form's tabbed copy.
    PageControl1 = ui::addPageControl(this, {.look = ui::TabLook::Buttons});
    const ui::SheetPage front = ui::addSheetPage(PageControl1, QStringLiteral("Warenverkehrsbescheinigung"),
                                                 {660, 1262}, {.formSheet = false});
    const ui::SheetPage back = ui::addSheetPage(PageControl1, QStringLiteral("Erklärung des Ausführers"),
                                                {660, 680}, {.formSheet = false});
    ScrollBox1 = front.scrollBox;
    ScrollBox2 = back.scrollBox;
    // Created in the order a clerk fills the form in: that is the tab order.
    buildFront(front.sheet);
    buildBack(back.sheet);

    ui::onFocusLeave(edit(QStringLiteral("we12_2")), [this] { DBEdit105Exit(); });
    ui::onFocusLeave(edit(QStringLiteral("we15_2")), [this] { DBEdit117Exit(); });
    setClientSizeCentred(700, 620);
    setStartField(QStringLiteral("we1_1"));
}

void Tfrmmovecertone::DBEdit105Exit() {
    QLineEdit *from = edit(QStringLiteral("we12_2"));
    // From the signature field of the front the focus goes on to the first declaration line of the
    // back.
    ui::focusOnNextPage(PageControl1, from, edit(QStringLiteral("We14_5")));
}

void Tfrmmovecertone::DBEdit117Exit() {
    QLineEdit *from = edit(QStringLiteral("we15_2"));
    // From the last field of the back the round closes at the first line of box 1.
    ui::focusOnNextPage(PageControl1, from, edit(QStringLiteral("we1_1")));
}

ui::FormBuilder Tfrmmovecertone::builder(QWidget *page) {
    ui::FormBuilder f = formBuilder(page, {.editHeight = LineHeight});
    f.onEdit([](QLineEdit *e) {
        QPalette palette = e->palette();
        palette.setColor(QPalette::Text, Qt::black);
        e->setPalette(palette);
    });
    return f;
}

void Tfrmmovecertone::caption(QWidget *page, const QString &text, const QRect &geometry, bool bold) {
    QLabel *label = addLabel(page, text, geometry);
    // Wrapping does not enlarge the label, so the geometry has to be high enough for the lines
    // expected: 16 pixels for one, about 32 for two.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
}

void Tfrmmovecertone::buildFront(QWidget *page) {
    ui::FormBuilder f = builder(page);
    // Box 1 and box 2, side by side.
    ui::addFormFrame(page, {5, 5, 320, 135});
    caption(page, QStringLiteral("1. Ausführer / Exporteur"), {10, 8, 310, 16});
    f.withHelp(601).column(fieldRun(QStringLiteral("we1_"), 1, 5), {10, 26}, LineHeight);

    ui::addFormFrame(page, {330, 5, 325, 135});
    caption(page, QStringLiteral("2. Besch. für den Präferenzverkehr zwischen  der"), {335, 8, 315, 16});
    f.withHelp(602).edit(QStringLiteral("we2_1"), {335, 26});
    caption(page, QStringLiteral("Und"), {335, 50, 60, 16});
    f.withHelp(602).edit(QStringLiteral("We2_2"), {335, 68});
    caption(page, QStringLiteral("(Angaben der betreffenden  Staaten, Staatengruppen oder Gebiete)"),
            {335, 94, 315, 34});

    // Box 3 beside boxes 4 and 5.
    ui::addFormFrame(page, {5, 145, 320, 195});
    caption(page, QStringLiteral("3. Empfänger"), {10, 148, 310, 16});
    f.withHelp(603).column(fieldRun(QStringLiteral("we3_"), 1, 8), {10, 166}, LineHeight);

    ui::addFormFrame(page, {330, 145, 160, 195});
    caption(page,
            QStringLiteral(
                "4. Staat, Staatengruppe oder Gebiet, als dessen Ursprungswaren die Erzeugnisse gelten"),
            {335, 148, 150, 96});
    f.withHelp(604).column(fieldRun(QStringLiteral("we4_"), 1, 2, 2), {335, 250}, LineHeight);

    ui::addFormFrame(page, {495, 145, 160, 195});
    caption(page, QStringLiteral("5. Bestimmungsstaat, -staatengruppe oder -gebiet"), {500, 148, 150, 96});
    f.withHelp(605).column(fieldRun(QStringLiteral("we5_"), 1, 2, 2), {500, 250}, LineHeight);

    // Boxes 6 and 7.
    ui::addFormFrame(page, {5, 345, 320, 180});
    caption(page, QStringLiteral("6 Angaben über die Beförderung"), {10, 348, 310, 16});
    f.withHelp(606).column(box6Fields(), {10, 366}, LineHeight);

    ui::addFormFrame(page, {330, 345, 325, 180});
    caption(page, QStringLiteral("7 Bemerkungen"), {335, 348, 315, 16});
    f.withHelp(607).column(box7Fields(), {335, 366}, LineHeight);

    // Boxes 8 to 10: two lines of box 8 alone, then the goods lines with all three columns.
    ui::addFormFrame(page, {5, 530, 650, 612});
    caption(page, QStringLiteral("8. Lfd-Nr. ; Zeichen, Nummern, Anzahl und Art der Packstücke ; Warenbez."),
            {10, 533, 448, 16});
    caption(page, QStringLiteral("9. Rohgew."), {463, 533, 88, 16});
    caption(page, QStringLiteral("10. Rechn."), {556, 533, 88, 16});
    int y = f.withHelp(608).column({QStringLiteral("Eintrag1"), QStringLiteral("Eintrag2")}, {10, 551},
                                   LineHeight);
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line, y += LineHeight) {
        f.withHelp(608).edit(goodsField(line, 1), {10, y});
        f.withHelp(609).edit(goodsField(line, 2), {463, y});
        f.withHelp(610).edit(goodsField(line, 3), {556, y});
    }

    // Boxes 11 and 12.
    ui::addFormFrame(page, {5, 1147, 320, 110});
    caption(page, QStringLiteral("11. Sichtvermerk der Zollbehörde"), {10, 1150, 310, 16});
    caption(page, QStringLiteral("Art / Muster"), {10, 1170, 80, 16});
    f.withHelp(611).edit(QStringLiteral("we11_1"), {95, 1168});
    caption(page, QStringLiteral("Nr."), {10, 1194, 80, 16});
    f.withHelp(611).edit(QStringLiteral("we11_2"), {95, 1192});
    caption(page, QStringLiteral("vom"), {10, 1218, 80, 16});
    f.withHelp(611).edit(QStringLiteral("we11_3"), {95, 1216});

    ui::addFormFrame(page, {330, 1147, 325, 110});
    caption(page, QStringLiteral("12. Erklärung des Ausführers / Exporteurs"), {335, 1150, 315, 16});
    f.withHelp(612).edit(QStringLiteral("we12_1"), {335, 1168});
    caption(page, QStringLiteral("(Ort, Datum)"), {540, 1170, 110, 16});
    f.withHelp(612).edit(QStringLiteral("we12_2"), {335, 1216});
    caption(page, QStringLiteral("(Unterschrift)"), {540, 1218, 110, 16});
}

void Tfrmmovecertone::buildBack(QWidget *page) {
    ui::FormBuilder f = builder(page);
    caption(page, QStringLiteral("Erklärung des Ausführers / Exporteurs"), {10, 8, 640, 18}, true);

    caption(page,
            QStringLiteral("ERKLÄRT, daß diese Waren die Voraussetzungen erfüllen, um die beigefügte "
                           "Bescheinigung zu erlangen;"),
            {10, 34, 640, 32});
    int y = f.withHelp(613).column(declarationFields(), {10, 68}, LineHeight);

    caption(page,
            QStringLiteral("BESCHREIBT den Sachverhalt, aufgrund dessen diese Waren die vorgenannten "
                           "Voraussetzungen erfüllen, wie folgt:"),
            {10, y + 10, 640, 32});
    y = f.withHelp(613).column(factFields(), {10, y + 44}, LineHeight);

    caption(page, QStringLiteral("LEGT folgende Nachweise VOR:"), {10, y + 10, 640, 16});
    y = f.withHelp(613).column(documentFields(), {10, y + 28}, LineHeight);

    f.withHelp(613).edit(QStringLiteral("we15_1"), {10, y + 20});
    caption(page, QStringLiteral("(Ort, Datum)"), {314, y + 22, 120, 16});
    f.withHelp(613).edit(QStringLiteral("we15_2"), {10, y + 60});
    caption(page, QStringLiteral("(Unterschrift)"), {314, y + 62, 120, 16});
}

} // namespace dvl::movecertone
