/*
 * Lets the user choose which sheets to print and turns that choice into a checked range. The radio
 * buttons hold the choice and range() reads the edits that belong to it, so nothing typed is
 * stored elsewhere. Clicks and choose() both end in clicked(), which notes the first use and lets
 * updateEdits show or hide the edits.
 */
#include "declaration/sheetchoice.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace dvl::declaration {
namespace {

QLineEdit *sheetEdit(QWidget *parent, const QString &name, const QString &text) {
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setFixedWidth(44);
    return edit;
}

/// A sheet number as typed: a whole number from 1 on.
std::optional<int> sheetNumber(const QLineEdit *edit) {
    bool ok = false;
    // Empty text, "2a" and numbers too large for an int clear ok, so they are refused like 0.
    const int n = edit->text().trimmed().toInt(&ok);
    if (!ok || n < 1) return std::nullopt;
    return n;
}

} // namespace

SheetChoice::SheetChoice(EditVisibility visibility, QWidget *parent)
    : QGroupBox(parent), m_visibility(visibility) {
    setObjectName(QStringLiteral("RadioGroup1"));
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    const QString captions[] = {QStringLiteral("Alles"), QStringLiteral("Druck von Seite bis Seite :"),
                                QStringLiteral("Seite :")};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QRadioButton(captions[i], this);
        m_buttons[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        grid->addWidget(m_buttons[i], i, 0);
        // The signal comes from a click, not from setChecked, so checking the first button below
        // does not count as the first click.
        connect(m_buttons[i], &QRadioButton::clicked, this, &SheetChoice::clicked);
    }
    m_buttons[0]->setChecked(true);
    Edit2 = sheetEdit(this, QStringLiteral("Edit2"), QStringLiteral("1"));
    Edit3 = sheetEdit(this, QStringLiteral("Edit3"), QStringLiteral("1"));
    Edit4 = sheetEdit(this, QStringLiteral("Edit4"), QStringLiteral("1"));
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Edit3, 1, 2);
    grid->addWidget(Edit4, 2, 1);
    grid->setColumnStretch(3, 1);
    // Must follow the creation of the edits, since it writes to Edit2 and Edit3.
    setSheetCount(1);
    updateEdits();
}

void SheetChoice::setSheetCount(int sheets) {
    m_sheets = sheets;
    // Overwrites a range already typed; the single sheet in Edit4 is kept.
    Edit2->setText(QStringLiteral("1"));
    Edit3->setText(QString::number(sheets));
    setTitle(QStringLiteral("Mögliche Seiten 1 - %1. ").arg(sheets));
}

QRadioButton *SheetChoice::button(Choice choice) const {
    // The enumerators must keep the order in which the buttons are created, as their values index
    // the array.
    return m_buttons[int(choice)];
}

SheetChoice::Choice SheetChoice::choice() const {
    if (m_buttons[1]->isChecked()) return Choice::Range;
    if (m_buttons[2]->isChecked()) return Choice::Single;
    return Choice::All;
}

void SheetChoice::choose(Choice choice) {
    button(choice)->setChecked(true);
    // Called by hand because setChecked sends no clicked signal.
    clicked();
}

std::optional<SheetRange> SheetChoice::range() const {
    switch (choice()) {
    case Choice::All:
        return SheetRange{1, m_sheets};
    case Choice::Range: {
        const std::optional<int> first = sheetNumber(Edit2);
        const std::optional<int> last = sheetNumber(Edit3);
        // Only the order is checked, not the sheet count: 7 to 9 is accepted when there are three
        // sheets, and the caller decides where to stop. Equal numbers give one sheet.
        if (!first || !last || *last < *first) return std::nullopt;
        return SheetRange{*first, *last};
    }
    case Choice::Single:
        if (const std::optional<int> sheet = sheetNumber(Edit4)) return SheetRange{*sheet, *sheet};
        return std::nullopt;
    }
    return std::nullopt;
}

void SheetChoice::clicked() {
    // Never reset, so with UntilFirstClick the edits follow the choice for the rest of the group's
    // life.
    m_clicked = true;
    updateEdits();
}

void SheetChoice::updateEdits() {
    const bool all = m_visibility == EditVisibility::Always ||
                     (m_visibility == EditVisibility::UntilFirstClick && !m_clicked);
    const Choice c = choice();
    Edit2->setVisible(all || c == Choice::Range);
    Edit3->setVisible(all || c == Choice::Range);
    Edit4->setVisible(all || c == Choice::Single);
}

} // namespace dvl::declaration
