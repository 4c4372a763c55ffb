/*
 * Makes the line edits for the boxes of a declaration form and picks one of two sorts for each.
 * declarationEdits() returns callbacks that size and create an edit per field: counted fields go
 * through CountEdits::add(), which files them by field name so that show() can fill them from the
 * master row, the others come from the caller's `bound` function.
 */
#include "declaration/boxedits.h"

#include "db/table.h"
#include "ui/formsheet.h"

#include <QLineEdit>

namespace dvl::declaration {

int fieldEditWidth(const db::TableDef &table, const QString &field) {
    return ui::fieldEditWidth(table, field, {.padding = 10, .unsized = 10});
}

QLineEdit *CountEdits::add(QWidget *sheet, const QString &field, const QRect &geometry, const QFont &font) {
    auto *edit = new QLineEdit(sheet);
    edit->setObjectName(field);
    edit->setGeometry(geometry);
    edit->setFont(font);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, Qt::red);
    edit->setPalette(p);
    // The map only points to the edit, `sheet` owns it as Qt parent, so show() must not run once
    // the sheet is destroyed.
    m_edits.insert(field, edit);
    return edit;
}

void CountEdits::show(const db::Table &master) const {
    const bool row = master.isOpen() && master.hasRecord();
    for (auto it = m_edits.constBegin(); it != m_edits.constEnd(); ++it)
        it.value()->setText(row ? master.text(it.key()) : QString());
}

ui::FormEdits declarationEdits(const db::TableDef &table, QWidget *sheet, const QFont &font,
                               const QStringList &counted, CountEdits &countEdits,
                               std::function<QLineEdit *(const QString &field, const QRect &geometry)> bound,
                               QLineEdit **first) {
    // The callbacks hold references to `table` and `countEdits` and the pointer `first`, so these
    // must outlive them.
    return {
        .width = [&table](const QString &field) { return fieldEditWidth(table, field); },
        .make =
            [=, &countEdits](const QString &field, const QRect &geometry) {
                QLineEdit *edit = counted.contains(field) ? countEdits.add(sheet, field, geometry, font)
                                                          : bound(field, geometry);
                edit->setObjectName(field);
                // `*first` must be null beforehand, or no edit is recorded.
                if (!*first) *first = edit;
                return edit;
            },
    };
}

} // namespace dvl::declaration
