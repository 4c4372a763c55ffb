/*
 * Builds the two form pages in fixed pixel positions, puts each into a scroll area on its own tab,
 * and ties edits and tick boxes to document fields by field name. The constructor builds the pages
 * first, because the label loop and the signal connections need the finished widgets. The two tick
 * boxes of box 7 drive each other through setOpposite(), which also writes the partner's field.
 * Wheel events are caught by a filter on the whole application and turned into scrolling of the
 * page under the mouse.
 */
#include "tfrmmedmovecert.h"

#include "medmovecerttable.h"
#include "ui/formsheet.h"
#include "ui/pagecontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace dvl::medmovecert {

namespace {

// Two pixels more than editHeight, which leaves a small gap between edits stacked at this step.
constexpr int lineHeight = 22; // one edit line of the form
constexpr int editHeight = 20;

/// A frame of the form, under the labels painted over it.
void frame(QWidget *page, int x, int y, int w, int h) {
    // lower() puts the frame beneath its siblings on the page, so frames can be created before or
    // after the labels and edits without covering them.
    ui::addFormFrame(page, {x, y, w, h})->lower();
}

/// A caption of one or more lines, wrapped at the width.
QLabel *label(QWidget *page, const QString &text, int x, int y, int w, int lines = 1) {
    // The height is fixed at 17 pixels per line and does not follow the text: lines = 3 gives 51
    // pixels, and text needing more is cut off. With lines = 1 wrapping is off, so a longer
    // caption ends at the width instead of breaking.
    auto *l = new QLabel(text, page);
    l->setGeometry(x, y, w, 17 * lines);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(lines > 1);
    return l;
}

// The area takes ownership of the content. As it does not resize the widget, the page keeps the
// size its builder gave it, and scroll bars appear when the window is smaller. The page has to be
// resized before it comes here, otherwise setWidget() falls back on its size hint.
QScrollArea *scrollBox(QWidget *content) {
    auto *area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(false);
    return area;
}

} // namespace

Tfrmmedmovecert::Tfrmmedmovecert(module::ModuleContext &context, QWidget *parent)
    : module::EntryWindow(context, parent) {
    setObjectName(QStringLiteral("frmmedmovecert"));
    PageControl1 = ui::addPageControl(this, {.pageFrame = false});
    // buildFrontPage() also sets DBCheckBox1 and DBCheckBox2, so it has to run before the
    // connections below. The pages join the window's widget tree through addTab(); until then
    // findChildren() would not reach their labels.
    ScrollBox1 = scrollBox(buildFrontPage());
    ScrollBox2 = scrollBox(buildBackPage());
    PageControl1->addTab(ScrollBox1, QStringLiteral("Warenverkehrsbescheinigung"));
    PageControl1->addTab(ScrollBox2, QStringLiteral("Erläuterungen des Ausführers / Exporteurs"));
    resize(820, 640);
    // The clerk starts typing in box 1.
    setStartField(QStringLiteral("we1_1"));

    // Labels are painted opaque, over the frames of the form.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAutoFillBackground(true);

    connect(DBCheckBox1, &QCheckBox::clicked, this, &Tfrmmedmovecert::DBCheckBox1Click);
    connect(DBCheckBox2, &QCheckBox::clicked, this, &Tfrmmedmovecert::DBCheckBox2Click);
    // Filtering on the application shows this window the events of all widgets, including those of
    // other windows, which is why eventFilter() checks the window first. Qt removes the filter
    // when this object is destroyed.
    qApp->installEventFilter(this);
}

QWidget *Tfrmmedmovecert::buildFrontPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Warenverkehrsbescheinigung"));
    ui::FormBuilder f = formBuilder(page, {.measure = ui::wideFrameEdits, .editHeight = editHeight});
    // Two halves side by side: the left one covers x 8 to 392, the right one 400 to 784, with 8
    // pixels between them. Edits start 10 pixels inside their frame.
    const int left = 8, right = 400, half = 384, inner = 10;

    // Boxes 1 and 2.
    int top = 8;
    frame(page, left, top, half, 142);
    label(page, QStringLiteral("1. Ausführer / Exporteur (Name, vollständige Anschrift, Staat)"), left + 4,
          top + 2, half - 8);
    f.withHelp(601).column(fieldRun(QStringLiteral("we1_"), 1, 5), {left + inner, top + 22}, lineHeight);
    frame(page, right, top, half, 142);
    label(page, QStringLiteral("2. Bescheinigung für den Präferenzverkehr zwischen"), right + 4, top + 2,
          half - 8);
    f.withHelp(602).edit(QStringLiteral("we2_1"), {right + inner, top + 22});
    label(page, QStringLiteral("und"), right + 4, top + 48, half - 8);
    f.withHelp(602).edit(QStringLiteral("We2_2"), {right + inner, top + 68});
    label(page, QStringLiteral("(Angabe der betreffenden Staaten, Staatengruppen oder Gebiete)"), right + 4,
          top + 96, half - 8, 2);

    // Box 3 beside boxes 4 and 5.
    top = 156;
    frame(page, left, top, half, 222);
    label(page,
          QStringLiteral("3. Empfänger (Name, vollständige Anschrift, Staat) (Ausfüllung freigestellt)"),
          left + 4, top + 2, half - 8, 2);
    f.withHelp(603).column(fieldRun(QStringLiteral("we3_"), 1, 8), {left + inner, top + 40}, lineHeight);
    // Despite its name this is half of the right half, less 2 pixels: 384 / 2 - 2 = 190. Two such
    // frames and the 4 pixel gap between them make up 190 + 4 + 190 = 384 again, so box 5 ends
    // flush with box 2 above.
    const int third = half / 2 - 2;
    frame(page, right, top, third, 222);
    label(page,
          QStringLiteral("4. Staat, Staatengruppe oder Gebiet, als dessen Ursprungswaren die Waren gelten"),
          right + 4, top + 2, third - 8, 4);
    f.withHelp(604).edit(QStringLiteral("we4_1"), {right + inner, top + 80});
    frame(page, right + third + 4, top, third, 222);
    label(page, QStringLiteral("5. Bestimmungsstaat, -staatengruppe oder -gebiet"), right + third + 8,
          top + 2, third - 8, 4);
    f.withHelp(605).edit(QStringLiteral("we5_1"), {right + third + 4 + inner, top + 80});

    // Box 6 beside box 7.
    top = 384;
    frame(page, left, top, half, 160);
    label(page, QStringLiteral("6. Angaben über die Beförderung (Ausfüllung freigestellt)"), left + 4,
          top + 2, half - 8);
    f.withHelp(606).column(fieldRun(QStringLiteral("we6_"), 1, 6), {left + inner, top + 22}, lineHeight);
    frame(page, right, top, half, 160);
    label(page, QStringLiteral("7. Bemerkungen"), right + 4, top + 2, half - 8);
    // setOpposite() uses the object name of these boxes as the field to write, so that name has to
    // stay the field name passed here.
    DBCheckBox1 = f.check(QStringLiteral("we7_1"), QStringLiteral("Cumulation applied with"),
                          QRect(right + inner, top + 26, 250, 20));
    f.withHelp(607).edit(QStringLiteral("we7_2"), {right + inner + 20, top + 50});
    DBCheckBox2 = f.check(QStringLiteral("we7_3"), QStringLiteral("No cumulation applied"),
                          QRect(right + inner, top + 84, 250, 20));
    // The tick boxes are created without withHelp(), so they get the help number of box 7 directly
    // as a property.
    DBCheckBox1->setProperty("helpContext", 607);
    DBCheckBox2->setProperty("helpContext", 607);

    // Boxes 8, 9 and 10: two lines of box 8 alone, then the three-column goods lines.
    top = 550;
    // The column positions follow from the edit widths for 50 and 15 characters plus a gap of 6.
    // Changing either number moves the later columns and their frames along, while the right edge
    // stays at right + half, so box 10 gives up or gains the space.
    const int col2 = left + inner + ui::editWidth(50, ui::wideFrameEdits) + 6,
              col3 = col2 + ui::editWidth(15, ui::wideFrameEdits) + 6;
    const int goodsLines = 2 + lastGoodsLine - firstGoodsLine + 1, height = 56 + goodsLines * lineHeight + 6;
    // Each frame begins where the one before it ends, 3 pixels left of the next column's edits.
    frame(page, left, top, col2 - left - 3, height);
    frame(page, col2 - 3, top, col3 - col2, height);
    frame(page, col3 - 3, top, right + half - col3 + 3, height);
    label(
        page,
        QStringLiteral("8. Laufende Nr.; Zeichen, Nummern, Anzahl und Art der Packstücke; Warenbezeichnung"),
        left + 4, top + 2, col2 - left - 12, 2);
    label(page, QStringLiteral("9. Rohgewicht (kg) oder andere Maße"), col2, top + 2, col3 - col2 - 8, 3);
    label(page, QStringLiteral("10. Rechnungen (Ausfüllung freigestellt)"), col3, top + 2,
          right + half - col3 - 4, 3);
    int y = f.withHelp(608).column({QStringLiteral("Eintrag1"), QStringLiteral("Eintrag2")},
                                   {left + inner, top + 56}, lineHeight);
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line, y += lineHeight) {
        f.withHelp(608).edit(goodsField(line, 1), {left + inner, y});
        f.withHelp(609).edit(goodsField(line, 2), {col2, y});
        f.withHelp(610).edit(goodsField(line, 3), {col3, y});
    }

    // Boxes 11 and 12.
    top += height + 6;
    frame(page, left, top, half, 212);
    label(page, QStringLiteral("11. Sichtvermerk der Zollbehörde"), left + 4, top + 2, half - 8);
    // Listed singly because the field names change from "we" to "We" within the box, while
    // fieldRun() takes one prefix for a whole run.
    const QList<QPair<QString, QString>> box11 = {
        {QStringLiteral("we11_1"), QStringLiteral("Art / Muster")},
        {QStringLiteral("we11_2"), QStringLiteral("Nr.")},
        {QStringLiteral("we11_3"), QStringLiteral("vom")},
        {QStringLiteral("We11_4"), QStringLiteral("Zollbehörde")},
        {QStringLiteral("We11_5"), QStringLiteral("Ausst. Staat/Gebiet")},
        {QStringLiteral("We11_6"), QStringLiteral("Ort/Datum")},
        {QStringLiteral("We11_7"), QStringLiteral("Unterschrift")},
    };
    // Rows are 26 pixels apart here. Seven of them need 24 + 7 * 26 = 206 pixels, which just fits
    // the frame height of 212; an eighth row needs a taller frame and page.
    y = top + 24;
    for (const auto &[field, caption] : box11) {
        label(page, caption, left + inner, y + 2, 130);
        f.withHelp(611).edit(field, {left + inner + 134, y});
        y += lineHeight + 4;
    }
    frame(page, right, top, half, 212);
    label(page, QStringLiteral("12. Erklärung des Ausführers / Exporteurs"), right + 4, top + 2, half - 8);
    label(page,
          QStringLiteral(
              "Der Unterzeichner erklärt, dass die vorgenannten Waren die Voraussetzungen erfüllen, um "
              "diese Bescheinigung zu erlangen."),
          right + 4, top + 22, half - 8, 3);
    f.withHelp(612).edit(QStringLiteral("we12_1"), {right + inner, top + 88});
    label(page, QStringLiteral("(Ort, Datum)"), right + inner, top + 110, 200);
    f.withHelp(612).edit(QStringLiteral("we12_2"), {right + inner, top + 150});
    label(page, QStringLiteral("(Unterschrift)"), right + inner, top + 172, 200);

    // Here top is still that of boxes 11 and 12, 550 + 612 + 6 = 1168, so the page becomes 792 by
    // 1388 pixels with a margin of 8 around the frames. Anything placed beyond this size cannot be
    // scrolled into view.
    page->resize(right + half + 8, top + 212 + 8);
    return page;
}

QWidget *Tfrmmedmovecert::buildBackPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Erlaeuterungen"));
    ui::FormBuilder f = formBuilder(page, {.measure = ui::wideFrameEdits, .editHeight = editHeight});
    // The width is that of an edit for 65 characters with a margin of 20 on both sides.
    const int left = 8, inner = 20, width = ui::editWidth(65, ui::wideFrameEdits) + 2 * inner;
    // The frame height here and the page height at the end are fixed numbers, while y below grows
    // with the blocks. Added blocks or fields may need both raised.
    frame(page, left, 8, width, 700);
    label(page, QStringLiteral("Erläuterungen des Ausführers / Exporteurs"), left + 4, 12, width - 8);
    const QList<QPair<QString, QStringList>> blocks = {
        {QStringLiteral(
             "Der Unterzeichner, Ausführer / Exporteurs der auf der Vorderseite beschriebene Waren,"),
         fieldRun(QStringLiteral("we13_"), 1, 3)},
        {QStringLiteral(
             "ERKLÄRT, dass diese Waren die Voraussetzungen erfüllen, um die beigefügte Bescheinigung zu "
             "erlangen."),
         {QStringLiteral("we13_4"), QStringLiteral("We13_5"), QStringLiteral("We13_6")}},
        {QStringLiteral(
             "BESCHREIBT den Sachverhalt, aufgrund dessen diese Waren die vorgenannten Voraussetzungen "
             "erfüllen, wie folgt:"),
         fieldRun(QStringLiteral("We13_"), 7, 10)},
        {QStringLiteral("LEGT folgende Nachweise VOR:"), fieldRun(QStringLiteral("we14_"), 1, 4)},
    };
    int y = 40;
    for (const auto &[caption, fields] : blocks) {
        label(page, caption, left + inner, y, width - 2 * inner, 2);
        // The 38 pixels make room for a caption of two lines, 2 * 17 = 34, and a gap of 4. The y
        // returned by column() plus 12 starts the next block, so the order of the list is the
        // order on the page.
        y = f.withHelp(613).column(fields, {left + inner, y + 38}, lineHeight) + 12;
    }
    y += 20;
    f.withHelp(613).edit(QStringLiteral("we15_1"), {left + inner, y});
    label(page, QStringLiteral("(Ort, Datum)"), left + inner, y + 22, 200);
    f.withHelp(613).edit(QStringLiteral("we15_2"), {left + inner, y + 60});
    label(page, QStringLiteral("(Unterschrift)"), left + inner, y + 82, 200);
    page->resize(left + width + 8, 716);
    return page;
}

void Tfrmmedmovecert::setOpposite(QCheckBox *other, bool checked) {
    // The other box's click handler reacts to clicks only, so setting it here
    // does not bounce back. Its field is set as well: a box that already shows
    // the state stores nothing by itself.
    other->setChecked(!checked);
    // After a click the two boxes always differ: ticking DBCheckBox1 clears DBCheckBox2 and stores
    // false in we7_3, and unticking it ticks DBCheckBox2 and stores true. Clicking therefore
    // cannot leave both boxes empty or both ticked.
    master().setValue(other->objectName(), !checked);
}

void Tfrmmedmovecert::DBCheckBox1Click(bool checked) {
    setOpposite(DBCheckBox2, checked);
}

void Tfrmmedmovecert::DBCheckBox2Click(bool checked) {
    setOpposite(DBCheckBox1, checked);
}

bool Tfrmmedmovecert::FormMouseWheel(QWidget *underMouse, int delta) {
    // Climbs from the widget under the mouse through its parents and takes the innermost scroll
    // area; a null start or reaching this window gives false.
    for (QWidget *w = underMouse; w && w != this; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            QScrollBar *bar = area->verticalScrollBar();
            // A positive delta, the wheel turned away from the user, lowers the value and scrolls
            // up: 120 moves the page by 120 pixels. setValue() keeps the result within the bar's
            // range, so at either end nothing moves, yet the result is still true.
            bar->setValue(bar->value() - delta);
            return true;
        }
    }
    return false;
}

bool Tfrmmedmovecert::eventFilter(QObject *watched, QEvent *event) {
    // A wheel event goes first to the control under the mouse.
    if (event->type() == QEvent::Wheel) {
        // Objects that are not widgets give null here and go on to the base class, as do widgets
        // of other windows, such as an open dialog. Returning true ends the delivery, so a control
        // inside a page does not see the wheel itself and cannot change its value by it.
        auto *under = qobject_cast<QWidget *>(watched);
        if (under && under->window() == this &&
            FormMouseWheel(under, static_cast<QWheelEvent *>(event)->angleDelta().y())) {
            event->accept();
            return true;
        }
    }
    return module::EntryWindow::eventFilter(watched, event);
}

} // namespace dvl::medmovecert
