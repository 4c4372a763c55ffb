/*
 * Lays out the window for one goods row of the carnet and keeps its status bar up to date. The
 * constructor makes the status panels first, then the hints that write into the left one, then the
 * edits, each registered with its hint. The right panel joins a text taken from the entry window
 * with the number of the current row, and is rewritten whenever the position table reports a
 * changed record.
 */
#include "tfrmataex.h"

#include "atatable.h"
#include "module/entrywindow.h"
#include "ui/statushints.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStatusBar>

namespace dvl::ata {
namespace {

constexpr int lineHeight = 21;

} // namespace

Tfrmataex::Tfrmataex(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("frmataex"));
    setWindowTitle(QStringLiteral("A.T.A. Carnet - Position"));

    StatusBar1 = new QStatusBar(form());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The stretch factors 3 and 2 give the hint panel the larger share of the bar.
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(StatusBar1);
        StatusBar1->addWidget(m_panels[i], i == 0 ? 3 : 2);
    }
    auto *hints = new ui::StatusHints(this, [this](const QString &hint) { m_panels[0]->setText(hint); });

    const auto label = [&](const QString &text, const QRect &geometry) {
        QLabel *l = addLabel(text, geometry);
        l->setAutoFillBackground(true); // opaque, as the form's labels are
        return l;
    };
    ui::FormBuilder f = formBuilder({.measure = ui::wideFrameEdits, .editHeight = lineHeight});
    const auto field = [&](const QString &name, const QString &hint, int x, int y, int chars) {
        QLineEdit *e = f.edit(name, {x, y}, ui::Chars{chars});
        hints->add(e, hint);
        return e;
    };

    label(QStringLiteral("Nr. :"), {12, 14, 110, 16});
    nr = field(QStringLiteral("nr"), QStringLiteral("Positions-Nr. - (wird errechnet)"), 130, 12, 4);
    ui::showAsItemNumber(nr); // the list gives the number

    label(QStringLiteral("Stück-Zahl :"), {12, 40, 110, 16});
    m_first = field(QStringLiteral("zahl"), QStringLiteral("Stück-Zahl - (Anzahl)"), 130, 38, 3);
    label(QStringLiteral("Wert :"), {230, 40, 50, 16});
    field(QStringLiteral("wert"), QStringLiteral("Wert in DEM"), 290, 38, 10);
    label(QStringLiteral("DM"), {390, 40, 30, 16});
    label(QStringLiteral("Gewicht oder Menge"), {12, 66, 130, 16});
    field(QStringLiteral("meng"), QStringLiteral("Gewicht oder Menge"), 150, 64, 10);
    label(QStringLiteral("Ursprungsland :"), {260, 66, 110, 16});
    field(QStringLiteral("Ur"), QStringLiteral("Ursprungsland der Waren"), 375, 64, 2);

    auto *group = new QGroupBox(QStringLiteral("Bezeichnung:"), form());
    // The edits inside stand 24 apart from y = 20, so the tenth starts at 236 and ends at 257,
    // within the height of 264. More lines need a taller box.
    group->setGeometry(12, 94, f.width(ui::Chars{33}) + 24, 24 + 24 * 10);
    QStringList lines{QStringLiteral("bez")};
    lines += extraLines();
    ui::FormBuilder inGroup = f.on(group);
    for (int i = 0; i < lines.size(); ++i)
        hints->add(inGroup.edit(lines[i], {12, 20 + 24 * i}, ui::Chars{33}),
                   QStringLiteral("Bezeichnung der Waren"));
    // The group box sets the width unless its right edge lies left of 440. Bar and window height
    // follow from its bottom edge, so the geometry must be set in this order.
    const int width = qMax(group->geometry().right(), 440) + 12;
    StatusBar1->setGeometry(0, group->geometry().bottom() + 8, width, 22);
    setClientSizeCentred(width, StatusBar1->geometry().bottom() + 1);

    // The entry window's second panel, and the row's number.
    if (auto *entry = qobject_cast<module::EntryWindow *>(parent)) m_lead = entry->statusText(1);
    connect(&positions, &db::Table::recordChanged, this, &Tfrmataex::showNumber);
    // The first text is set by hand, as the signal reports only later changes.
    showNumber();
}

QString Tfrmataex::statusText(int panel) const {
    return panel >= 0 && panel < 2 ? m_panels[panel]->text() : QString();
}

// With the lead "X" and row number 3 the panel reads "X (3. Position)".
void Tfrmataex::showNumber() {
    const QString number = positions().text(QStringLiteral("nr"));
    m_panels[1]->setText(m_lead + QStringLiteral(" (") + number + QStringLiteral(". Position)"));
}

void Tfrmataex::showEvent(QShowEvent *event) {
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; they leave the focus where the user had it.
    if (!event->spontaneous()) m_first->setFocus();
    ItemWindow::showEvent(event);
}

} // namespace dvl::ata
