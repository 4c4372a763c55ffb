#pragma once

#include "grid/tdbgridplus.h"
#include "testenv.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

namespace dvltest {

/// Opens the editor of a grid cell as a user would (select it, press F2).
inline void openCellEditor(dvl::grid::TDBGridPlus *grid, int row, int column) {
    grid->setFocus();
    grid->setCurrentIndex(grid->gridModel()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
}

/// The cell editor now open (closed ones may still wait for deletion).
template <typename T> T *openEditor(dvl::grid::TDBGridPlus *grid) {
    for (T *editor : grid->viewport()->findChildren<T *>())
        if (editor->isVisible()) return editor;
    return nullptr;
}

/// Opens a text cell's editor and types over its text; the editor stays open.
/// Returns the editor, nullptr when none opened.
inline QLineEdit *typeIntoCell(dvl::grid::TDBGridPlus *grid, int row, int column, const QString &text) {
    openCellEditor(grid, row, column);
    QLineEdit *edit = openEditor<QLineEdit>(grid);
    if (!edit) return nullptr;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    return edit;
}

/// Handles the next modal window, which must be a T: fn gets it and the window
/// is closed afterwards whatever fn did, so a test never waits on it. *shown
/// tells whether such a window came.
template <typename T> void onNextWindow(bool *shown, std::function<void(T *)> fn) {
    *shown = false;
    onNextModal([shown, fn](QWidget *modal) {
        const auto closeWindow = qScopeGuard([modal] { modal->close(); });
        if (auto *window = qobject_cast<T *>(modal)) {
            *shown = true;
            fn(window);
        }
    });
}

} // namespace dvltest
