#pragma once

#include "declaration/carryovercolumns.h"
#include "module/positioneditor.h"
#include "text/germannumber.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace dvl::statisticdecl {

/// The item window: one item of the declaration on two pages, the main
/// sheet's boxes 8 to 32 and the continuation sheet's ten duty columns with
/// the carry-over and total rows of the four amounts carried from item to item.
class TfrmZollPos : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmZollPos(db::Table &positions, QWidget *parent = nullptr);

    /// Fills the carry-over row before the window shows: the sums of the four
    /// carried amounts over the items before this one.
    void prepare(const QVector<num::Units> &carryOver);

    /// Box 32 must hold a number to close; the row is stored either way.
    void done(int result) override;

    QTabWidget *PageControl1 = nullptr;
    QLineEdit *Z33_1 = nullptr;
    QLineEdit *Insgesamt = nullptr, *Zoll_Euro = nullptr, *Betrag_1 = nullptr, *Betrag_2 = nullptr;
    QLabel *Uebertrag1 = nullptr, *Uebertrag2 = nullptr, *Uebertrag3 = nullptr, *Uebertrag4 = nullptr;
    QLabel *Label81 = nullptr, *Label82 = nullptr, *Label83 = nullptr, *Label84 = nullptr;

private:
    QWidget *buildMain();
    QWidget *buildDuties();
    QLineEdit *editOn(QWidget *page, const QString &field, const QRect &geometry);

    module::CarryOverColumns m_columns;
    QLineEdit *m_firstEdit = nullptr;
};

} // namespace dvl::statisticdecl
