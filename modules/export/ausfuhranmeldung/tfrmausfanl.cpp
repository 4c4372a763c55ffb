/*
 * Builds the window for editing one goods item and keeps its box 44 in step with the armament-use
 * check box. The edits are made by a form builder over the positions table, which the base class
 * holds, so the code here mainly does layout and the state of a few controls. Showing the window
 * decides whether the box-44 panel is visible and whether its first two lines are enabled; only a
 * click on the check box changes data. The item number follows the table's current record through
 * a signal.
 */
#include "tfrmausfanl.h"

#include "ui/focusmark.h"
#include "ui/formsheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace dvl::ausfuhr {
namespace {

constexpr int lineHeight = 21;

void colourTitle(QLabel *label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::formTitleColor());
    label->setPalette(p);
}

} // namespace

TfrmAusfAnl::TfrmAusfAnl(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("TfrmAusfAnl"));
    setWindowTitle(QStringLiteral("Packstücke und Warenbezeichnung"));

    QLabel *heading = addLabel(QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), {12, 6, 400, 18});
    heading->setFont(ui::formFont(QStringLiteral("Arial"), 13, true));

    auto title = [&](const QString &text, int x, int y) {
        QLabel *label = addLabel(text, {x, y, 360, 16});
        colourTitle(label);
        return label;
    };
    ui::FormBuilder f = formBuilder({.measure = ui::wideFrameEdits, .editHeight = lineHeight});
    auto edit = [&](const QString &field, int x, int y, int chars) {
        return f.edit(field, {x, y}, ui::Chars{chars});
    };

    title(QStringLiteral("32 Positionsnr."), 560, 30);
    // The number is the list's to give: shown, never written from here.
    POS = f.itemNumber(QStringLiteral("POS"), {560, 48, f.width(ui::Chars{3}), lineHeight}, 3);

    title(QStringLiteral("31 Packstücke und Warenbezeichnung"), 12, 30);
    m_first = edit(QStringLiteral("F31_1"), 12, 48, 20);
    edit(QStringLiteral("F31_2"), 12, 48 + lineHeight, 41);
    for (int line = 3; line <= 9; ++line)
        edit(QStringLiteral("F31_%1").arg(line), 12, 48 + (line - 1) * lineHeight, 46);

    // A box has one edit, or two side by side when `second` is set; a null `second` is what the
    // loop tests. The chars values set the edits' widths and, through them, where the rows break.
    const struct {
        const char *title;
        const char *field;
        int chars;
        const char *second;
        int secondChars;
    } boxes[] = {{"33 Warennummer", "F33_1", 9, nullptr, 0},
                 {"34 Ursprungsland - Code", "F34_1", 3, "F34_2", 2},
                 {"35 Rohmasse (kg)", "F35_1", 12, nullptr, 0},
                 {"37 Verfahren", "F37_1", 4, "F37_2", 3},
                 {"38 Eigenmasse (kg)", "F38_1", 12, nullptr, 0},
                 {"40 Summarische Anmeldung / Vorpapier", "F40", 46, nullptr, 0},
                 {"41 Besondere Maßeinheit", "F41_1", 12, nullptr, 0},
                 {"46 Statistischer Wert", "F46_1", 15, nullptr, 0}};
    int y = 250;
    int x = 12;
    for (const auto &box : boxes) {
        const int w =
            f.width(ui::Chars{box.chars}) + (box.second ? f.width(ui::Chars{box.secondChars}) + 6 : 0);
        // Boxes flow from left to right and take at least 180, to leave room for the title. At
        // that width they start at 12, 204 and 396; a fourth at 588 would reach 768, past 748, and
        // so opens a new row 44 lower.
        if (x + qMax(w, 180) > 748) {
            x = 12;
            y += 44;
        }
        title(QString::fromUtf8(box.title), x, y);
        QLineEdit *first = edit(QString::fromLatin1(box.field), x, y + 17, box.chars);
        if (box.second)
            edit(QString::fromLatin1(box.second), first->geometry().right() + 6, y + 17, box.secondChars);
        x += qMax(w, 180) + 12;
    }

    Panel44 = new QGroupBox(form());
    // Placed from the last y of the loop, so a further row of boxes pushes the panel down, and the
    // window height set below follows it.
    Panel44->setObjectName(QStringLiteral("Panel44"));
    Panel44->setGeometry(12, y + 50, 736, 200);
    auto *caption =
        new QLabel(QStringLiteral("44 Besondere Vermerke / Vorgelegte Unterlagen/                    "
                                  "Bescheinugungen und Genehmigungen"),
                   Panel44);
    caption->setGeometry(6, 4, 724, 16);
    colourTitle(caption);
    ui::FormBuilder panel = f.on(Panel44);
    DBCheckBox1 = panel.check(
        QStringLiteral("F44_6"),
        QStringLiteral(
            "Ich habe keine Kenntnis über eine rüstungstechnische Verwendung im Sinne von §5c AWV."),
        {6, 22, 724, 20});
    ui::markFocus(DBCheckBox1);
    // All five lines are made alike, but just the first two are kept as members, because the check
    // box governs no others. They lie 30 apart, from y 44 to 164.
    QLineEdit *lines[5] = {};
    for (int line = 1; line <= 5; ++line)
        lines[line - 1] = panel.edit(QStringLiteral("F44_%1").arg(line),
                                     {6, 44 + (line - 1) * (lineHeight + 9)}, ui::Chars{45});
    setClientSizeCentred(760, Panel44->geometry().bottom() + 12);
    F44_1 = lines[0];
    F44_2 = lines[1];
    // clicked() is sent for a user's click and not for setChecked(). With toggled(), a state set
    // by code when another record is shown could empty that record's lines.
    connect(DBCheckBox1, &QCheckBox::clicked, this, &TfrmAusfAnl::DBCheckBox1Click);
    connect(&positions, &db::Table::recordChanged, this, &TfrmAusfAnl::showNumber);
    showNumber();
}

void TfrmAusfAnl::showNumber() {
    // An item being entered may not be a record yet but has a number already, hence the second
    // test. With neither, the field is blanked so no earlier number stays visible.
    POS->setText(positions().hasRecord() || positions().isEditing() ? positions().text(QStringLiteral("POS"))
                                                                    : QString());
}

void TfrmAusfAnl::showEvent(QShowEvent *event) {
    // A restore by the window system skips this, so the focus stays where the user left it.
    if (!event->spontaneous()) {
        // The first item's box 44 is the document's, on the first sheet.
        Panel44->setVisible(positions().value(QStringLiteral("POS")).toInt() != 1);
        // Showing an item never changes it: the box sets only the lines' state.
        setLinesEnabled(!DBCheckBox1->isChecked());
        m_first->setFocus();
    }
    ItemWindow::showEvent(event);
}

void TfrmAusfAnl::DBCheckBox1Click() {
    const bool checked = DBCheckBox1->isChecked();
    if (checked) {
        // Null strings go into the table and the edits are cleared as well, so both agree at once.
        // Unchecking later brings no text back.
        for (const QString &field : {QStringLiteral("F44_1"), QStringLiteral("F44_2")})
            positions().setValue(field, QString());
        F44_1->clear();
        F44_2->clear();
    }
    setLinesEnabled(!checked);
}

void TfrmAusfAnl::setLinesEnabled(bool enabled) {
    for (QLineEdit *line : {F44_1, F44_2}) {
        line->setEnabled(enabled);
        QPalette p = line->palette();
        // palette() is the window's own here, not the line's, so a disabled line blends into the
        // background around it.
        p.setColor(QPalette::Base, enabled ? QColor(Qt::white) : palette().color(QPalette::Window));
        line->setPalette(p);
    }
}

} // namespace dvl::ausfuhr
