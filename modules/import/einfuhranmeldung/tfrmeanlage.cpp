/*
 * Builds the window for one goods item: a tall sheet of captions and edits inside a scroll area,
 * laid out once in the constructor at fixed pixel positions. The edits are made through one form
 * builder by field name, while tables of captions, positions and widths drive the repeated boxes.
 * The position number is the exception: it is refreshed from the table whenever the current record
 * changes. Each time the program shows the window, it starts again at the top with the first goods
 * line focused.
 */
#include "tfrmeanlage.h"

#include "ui/fieldbinder.h"
#include "ui/formsheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace dvl::einfuhr {
namespace {

// Edits are 21 pixels high and their rows 23 apart, which leaves two pixels between them. F31_9,
// for example, sits at 28 + 8 * 23 = 212 and ends at 233, just above the heading of box 44 at 245.
constexpr int lineHeight = 21;
constexpr int rowPitch = 23;

} // namespace

TfrmEAnlage::TfrmEAnlage(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("frmEAnlage"));
    setWindowTitle(QStringLiteral("Packstücke und Warenbezeichnung"));

    auto *layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(form());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // With no horizontal bar, the sheet has to fit the window's width: 740 of the 762 pixels set
    // at the end, leaving 22 for the vertical bar and the frame.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(ScrollBox1);
    auto *sheet = new QWidget;
    sheet->setFixedSize(740, 690);
    // The scroll area takes ownership of the sheet here, which is why it was created without a
    // parent.
    ScrollBox1->setWidget(sheet);

    auto title = [&](const QString &text, int x, int y, int width, int height = 16) {
        auto *label = new QLabel(text, sheet);
        label->setGeometry(x, y, width, height);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ui::formTitleColor());
        label->setPalette(p);
        return label;
    };
    ui::FormBuilder f = formBuilder({.measure = ui::wideFrameEdits, .editHeight = lineHeight}, sheet);
    auto edit = [&](const QString &field, int x, int y, int chars, int maxLength = 0) {
        QLineEdit *e = f.edit(field, {x, y}, ui::Chars{chars});
        // A maxLength of 0 leaves the limit as the form builder set it. Only F47_summ asks for
        // one, 10 characters.
        if (maxLength > 0) e->setMaxLength(maxLength);
        return e;
    };

    title(QStringLiteral("31 Packstücke und Warenbezeichnung"), 12, 10, 380);
    m_first = edit(QStringLiteral("F31_1"), 12, 28, 20);
    edit(QStringLiteral("F31_2"), 12, 28 + rowPitch, 43);
    for (int line = 3; line <= 9; ++line)
        edit(QStringLiteral("F31_%1").arg(line), 12, 28 + (line - 1) * rowPitch, 45);

    const int r = 405;
    title(QStringLiteral("32 Positionsnr."), r, 10, 150);
    // The number is the list's to give: shown, never written from here.
    POS = f.itemNumber(QStringLiteral("POS"), {r, 28, f.width(ui::Chars{3}), lineHeight});

    title(QStringLiteral("33 Warennummer"), r, 56, 200);
    // The five parts are chained: each starts from the right edge of the one before, so a changed
    // width moves those after it. right() is the last pixel inside the edit, so adding 6 leaves a
    // gap of five. The fields run 1, 2, 5, 4, 3 from left to right, not in the order of their
    // numbers.
    int x = r;
    for (const auto &[field, chars] :
         {std::pair{"F33_1", 8}, {"F33_2", 3}, {"F33_5", 4}, {"F33_4", 4}, {"F33_3", 3}})
        x = edit(QString::fromLatin1(field), x, 74, chars)->geometry().right() + 6;

    const struct {
        const char *title;
        int x, y, titleWidth;
        const char *field;
        int chars;
        const char *second;
        int secondChars;
    } boxes[] = {{"34 Urspr.L.-Code", r, 102, 115, "F34_1", 3, nullptr, 0},
                 {"35 Rohmasse", r + 115, 102, 115, "F35_1", 13, nullptr, 0},
                 {"36 Präferenz", r + 235, 102, 95, "F36_1", 4, nullptr, 0},
                 {"37 Verfahren", r, 148, 115, "F37_1", 4, "F37_2", 3},
                 {"38 Eigenmasse", r + 115, 148, 115, "F38", 13, nullptr, 0},
                 {"39 Kontingent", r + 235, 148, 95, "F39_1", 4, nullptr, 0},
                 {"40 Summarische Anmeldung  / Vorpapier", r, 194, 310, "F40_1", 30, nullptr, 0},
                 {"41 Bes. Maßeinh.", r, 240, 115, "F41_1", 11, nullptr, 0},
                 {"42 Artikelpreis", r + 115, 240, 115, "F42", 11, nullptr, 0},
                 {"46 Statischer Wert", r, 286, 200, "F46", 15, nullptr, 0}};
    // Titles hold umlauts and so need fromUtf8; the field names are plain ASCII. A null second
    // field means a box with one edit; only box 37 has two, F37_2 following F37_1 on the same
    // line.
    for (const auto &box : boxes) {
        title(QString::fromUtf8(box.title), box.x, box.y, box.titleWidth);
        QLineEdit *first = edit(QString::fromLatin1(box.field), box.x, box.y + 18, box.chars);
        if (box.second)
            edit(QString::fromLatin1(box.second), first->geometry().right() + 6, box.y + 18, box.secondChars);
    }

    title(QStringLiteral("44 Bes. Verm. / Vorg. Unterl./Besch. u. Genehm."), 12, 245, 380);
    for (int line = 1; line <= 5; ++line)
        edit(QStringLiteral("F44_%1").arg(line), 12, 263 + (line - 1) * rowPitch, 45);

    // Box 47 and, beside it, the second duty table: eight rows of free text each.
    const int top = 400;
    title(QStringLiteral("47 Abgaben-\n     berechnung"), 12, top, 200, 32);
    const struct {
        const char *caption;
        int x, chars;
    } box47[] = {{"Art", 12, 5},
                 {"Bemessungsgrundlage", 74, 15},
                 {"Satz", 218, 10},
                 {"Betrag", 316, 10},
                 {"ZA", 422, 2}},
      duties[] = {{"Art", 490, 5}, {"Betrag", 552, 11}, {"ZA", 666, 2}};
    // Fields are named column first, then row, both counted from 1: F47_4_8 is the amount in the
    // eighth row, at x 316 and y 400 + 54 + 7 * 23 = 615.
    for (int c = 0; c < 5; ++c) {
        title(QString::fromUtf8(box47[c].caption), box47[c].x, top + 36, 140);
        for (int row = 1; row <= 8; ++row)
            edit(QStringLiteral("F47_%1_%2").arg(c + 1).arg(row), box47[c].x, top + 54 + (row - 1) * rowPitch,
                 c == 1 ? 10 : box47[c].chars);
    }
    for (int c = 0; c < 3; ++c) {
        title(QString::fromUtf8(duties[c].caption), duties[c].x, top + 36, 60);
        for (int row = 1; row <= 8; ++row)
            edit(QStringLiteral("F48_%1_%2").arg(c + 1).arg(row), duties[c].x,
                 top + 54 + (row - 1) * rowPitch, duties[c].chars);
    }
    // The totals lie below the eighth row, at 400 + 54 + 184 + 4 = 642, and share the x of the
    // amount columns they stand under, 316 and 552. More rows would push them past the sheet's
    // height of 690.
    const int sumY = top + 54 + 8 * rowPitch + 4;
    title(QStringLiteral("Summe :"), 240, sumY + 3, 70);
    edit(QStringLiteral("F47_summ"), 316, sumY, 10, 10);
    title(QStringLiteral("Summe:"), 490, sumY + 3, 60);
    edit(QStringLiteral("G_summe"), 552, sumY, 11);

    setClientSizeCentred(762, 424);
    // The signal reports later changes only, so the number of the record already current is
    // fetched by the direct call after it.
    connect(&positions, &db::Table::recordChanged, this, &TfrmEAnlage::showNumber);
    showNumber();
}

void TfrmEAnlage::showNumber() {
    // Either condition is enough to read the number. With neither a record nor an edit under way
    // the display is emptied, so the number of an earlier item does not stay behind.
    POS->setText(positions().hasRecord() || positions().isEditing() ? positions().text(QStringLiteral("POS"))
                                                                    : QString());
}

void TfrmEAnlage::showEvent(QShowEvent *event) {
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They are left out so that the user keeps the scroll position and the field being
    // worked on.
    if (!event->spontaneous()) {
        ScrollBox1->verticalScrollBar()->setValue(0);
        m_first->setFocus();
    }
    ItemWindow::showEvent(event);
}

} // namespace dvl::einfuhr
