/*
 * Builds the window in which one goods item is edited, with its fields placed by pixel positions.
 * The constructor works downwards: description lines, item number, the small boxes from a table,
 * then the box 44 panel below whatever row those boxes reached. The edits are made by field name
 * through a form builder, while showNumber refreshes the item number from the positions table, on
 * record changes and once at the start.
 */
#include "tfrmeversand_ex.h"

#include "ui/formsheet.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace dvl::versand {
namespace {

constexpr int lineHeight = 21;

void colourTitle(QLabel *label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::formTitleColor());
    label->setPalette(p);
}

} // namespace

Tfrmeversand_ex::Tfrmeversand_ex(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("frmeversand_ex"));
    setWindowTitle(QStringLiteral("Packstücke und Warenbezeichnung"));

    auto title = [&](const QString &text, int x, int y, int width = 360) {
        QLabel *label = addLabel(text, {x, y, width, 16});
        colourTitle(label);
        return label;
    };
    ui::FormBuilder f = formBuilder({.measure = ui::wideFrameEdits, .editHeight = lineHeight});
    auto edit = [&](const QString &field, int x, int y, int chars) {
        return f.edit(field, {x, y}, ui::Chars{chars});
    };

    title(QStringLiteral("31 Packstücke und Warenbezeichnung"), 12, 6);
    m_first = edit(QStringLiteral("f31_1"), 12, 24, 20);
    edit(QStringLiteral("f31_2"), 12, 24 + lineHeight, 41);
    for (int line = 3; line <= 9; ++line)
        edit(QStringLiteral("f31_%1").arg(line), 12, 24 + (line - 1) * lineHeight, 45);

    title(QStringLiteral("32 Positionsnr."), 560, 6, 180);
    // The number is the list's to give: shown with all its digits, never
    // written from here, not reached by Tab.
    pos = f.itemNumber(QStringLiteral("pos"), {560, 24, f.width(ui::Chars{3}), lineHeight}, 3);

    const struct {
        const char *title;
        const char *field;
        int chars;
        const char *second;
        int secondChars;
    } boxes[] = {{"33 Warennummer", "f33_1", 8, nullptr, 0},
                 {"34 Ursprungslandcode", "F34_1", 3, "F34_2", 2},
                 {"35 Rohmasse", "f35_1", 11, nullptr, 0},
                 {"37 Verfahren", "F37_1", 4, "F37_2", 3},
                 {"38 Eigenmasse", "f38", 11, nullptr, 0},
                 {"40 Summarische Anmeldugn / Vorpapier", "F40", 27, nullptr, 0},
                 {"41 Besondere Maßeinheit", "f41_1", 11, nullptr, 0},
                 {"46. Statistischer Wert", "F46", 11, nullptr, 0}};
    int y = 226;
    int x = 12;
    for (const auto &box : boxes) {
        // A box with two fields needs both widths and the gap of 6, and takes 180 at the least.
        const int w = qMax(
            f.width(ui::Chars{box.chars}) + (box.second ? f.width(ui::Chars{box.secondChars}) + 6 : 0), 180);
        // QLatin1String makes this a comparison of text; == between two char pointers would
        // compare addresses.
        const int width = qMax(w, box.field == QLatin1String("F40") ? 300 : 180);
        // Wraps before the right margin of 748. At the least widths box 37 would run from 588 to
        // 768, so it opens the second row at x 12, y 270.
        if (x + width > 748) {
            x = 12;
            y += 44;
        }
        title(QString::fromUtf8(box.title), x, y, width);
        QLineEdit *first = edit(QString::fromLatin1(box.field), x, y + 17, box.chars);
        if (box.second)
            edit(QString::fromLatin1(box.second), first->geometry().right() + 6, y + 17, box.secondChars);
        x += width + 12;
    }

    Panel44 = new QGroupBox(form());
    Panel44->setObjectName(QStringLiteral("Panel44"));
    // y is still the top of the last row, whose edits end at y + 17 + 21 = y + 38, so 12 pixels
    // stay free above the panel.
    Panel44->setGeometry(12, y + 50, 736, 180);
    auto *caption = new QLabel(QStringLiteral("44 Besondere Vermerke / Vorgelegte Unterlagen/"
                                              "Bescheinugungen und Genehmigungen"),
                               Panel44);
    caption->setGeometry(6, 4, 724, 16);
    colourTitle(caption);
    ui::FormBuilder panel = f.on(Panel44);
    for (int line = 1; line <= 5; ++line)
        panel.edit(QStringLiteral("f44_%1").arg(line), {6, 24 + (line - 1) * (lineHeight + 9)},
                   ui::Chars{45});
    // The height follows the panel, so a further row of boxes makes the window taller by itself.
    setClientSizeCentred(760, Panel44->geometry().bottom() + 12);
    connect(&positions, &db::Table::recordChanged, this, &Tfrmeversand_ex::showNumber);
    showNumber();
}

void Tfrmeversand_ex::showNumber() {
    // The condition covers both calls, since || binds tighter than ?:. With neither a record nor
    // an edit under way the field is emptied, so no earlier item's number stays behind.
    pos->setText(positions().hasRecord() || positions().isEditing() ? positions().text(QStringLiteral("pos"))
                                                                    : QString());
}

void Tfrmeversand_ex::showEvent(QShowEvent *event) {
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; skipping them leaves the focus where the user had it.
    if (!event->spontaneous()) m_first->setFocus();
    ItemWindow::showEvent(event);
}

} // namespace dvl::versand
