#pragma once

#include "module/entrywindow.h"
#include "module/positioneditor.h"

#include <QVector>

class QLineEdit;
class QScrollArea;
class QTabWidget;

namespace dvl::ui {
class StatusHints;
}

namespace dvl::ata {

/// The entry window of the carnet ("A. T. A. Carnet"): the seven sheets of
/// the paper carnet as pages of button tabs, each in its own scroll box, all
/// bound to the one record; the goods list on "Rückseite" over the position
/// window, and the page advance box behind the tabs.
class Tfrmata : public module::EntryWindow {
    Q_OBJECT
public:
    explicit Tfrmata(module::ModuleContext &context, QWidget *parent = nullptr);

    enum Page { Hauptseite, Ausfuhr, Einfuhr, Wiederausfuhr, Wiedereinfuhr, Transit, Rueckseite };

    module::PositionEditor &items() { return *m_items; }
    /// The edit of a field on a page, nullptr when the page has none.
    QLineEdit *edit(Page page, const QString &field) const;
    QScrollArea *scrollBox(Page page) const { return m_scroll.value(page); }
    const ui::StatusHints &hints() const { return *m_hints; }

    QTabWidget *PageControl1 = nullptr;
    QLineEdit *Edit1 = nullptr; ///< the page advance box behind the tabs
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;

    /// Shows the page after `from` (after the last the first) with the focus in its first box.
    void nextPage(int from);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *addPage(const QString &caption, int height);
    /// Boxes A to C, on a voucher also D, E and the untitled box; returns the y below them.
    int addBoxes(QWidget *sheet, Page page, const QString &word, bool voucher);
    void buildMain(QWidget *page);
    void buildVoucher(Page page, QWidget *sheet);
    void buildReverse(QWidget *page);
    void scrollOnLeave(Page page, const QString &field, int position);

    module::PositionEditor *m_items = nullptr;
    ui::StatusHints *m_hints = nullptr;
    QVector<QScrollArea *> m_scroll;
    QVector<QWidget *> m_first; ///< the first box of each page
};

} // namespace dvl::ata
